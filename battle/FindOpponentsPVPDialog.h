#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The opponent search before a battle. A registered dialog that only shows so far.
class FindOpponentsPVPDialog : public Brask::Dialog {};

// The dialog, hidden, under the dialog root.
FindOpponentsPVPDialog* BuildFindOpponentsPVPDialog(platform::Transform& dialogRoot);
