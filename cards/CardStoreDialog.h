#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The card store: six rarity rows of ten packs. A registered dialog that only shows so far.
class CardStoreDialog : public Brask::Dialog {};

// The dialog, hidden, under the dialog root.
CardStoreDialog* BuildCardStoreDialog(platform::Transform& dialogRoot);
