#pragma once

#include <array>

#include "battle/DataUser.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Transform.h"

// The generated leaderboard, a registered dialog. This holds its top three, made anew at every
// launch; the dialog's screen is built on top of it.
class RankPanel : public Brask::Dialog {
public:
    // The top three of the current run (empty rows until InitListTopRank has run).
    static std::array<DataUser, 3>& listTopRank();

    // Replaces the top three with new rows and stores a new player rank number: with a drawn
    // from [9000, 10000), row i gets a random name and flag, stt i + 1, an avatar id from
    // [1, 32) and a - i * (a draw from [125 i, 500)) points; then "stt_rank" := a draw from
    // [3000, 5000). Draws come from the engine's generator in that order.
    static void InitListTopRank();
};

// The dialog, hidden, under the dialog root.
RankPanel* BuildRankPanel(platform::Transform& dialogRoot);
