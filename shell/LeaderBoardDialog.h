#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// An empty dialog kept in the scene; nothing opens it.
class LeaderBoardDialog : public Brask::Dialog {};

// The dialog, hidden and empty, under the dialog root.
LeaderBoardDialog* BuildLeaderBoardDialog(platform::Transform& dialogRoot);
