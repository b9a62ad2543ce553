#pragma once

#include "cards/CardDetail.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// The card screens' shared authored pieces, for other screens that show cards the same way.
// The owned-card tile (an ItemCardInforUI with a button), as a new template object.
platform::GameObject* BuildCardTileTemplate();
// The 3D card detail view under `parent`.
CardDetail* BuildCardDetailView(platform::Transform& parent);
