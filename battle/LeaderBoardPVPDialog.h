#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The battle lobby. A registered dialog that only shows so far.
class LeaderBoardPVPDialog : public Brask::Dialog {};

// The dialog, hidden, under the dialog root.
LeaderBoardPVPDialog* BuildLeaderBoardPVPDialog(platform::Transform& dialogRoot);
