#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The shelf screen of the collection. A registered dialog that only shows so far.
class ShelfsDialog : public Brask::Dialog {};

// The dialog, hidden, under the dialog root.
ShelfsDialog* BuildShelfsDialog(platform::Transform& dialogRoot);
