#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The shop of in-app purchases and gem-priced items. A registered dialog that only shows so far.
class ShopDialog : public Brask::Dialog {};

// The dialog, hidden, under the dialog root.
ShopDialog* BuildShopDialog(platform::Transform& dialogRoot);
