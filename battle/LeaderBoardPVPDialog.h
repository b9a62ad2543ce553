#pragma once

#include <vector>

#include "battle/BGRankItemUI.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The battle lobby: the player's card (avatar, name, power, rank number) and the top three of
// the generated leaderboard, with Match (to the opponent search) and Back (home).
class LeaderBoardPVPDialog : public Brask::Dialog {
public:
    platform::Ref<platform::Button> _btnMatch;
    platform::Ref<platform::Button> _btnBack;
    std::vector<platform::Ref<BGRankItemUI>> _topRank;
    platform::Ref<BGRankItemUI> _bgRankItemUIPlayer;
    platform::Ref<platform::Text> _sttPlayer;

    void Show(Action onShow) override;
    void OnClickMatch();
    void OnClickBack();

    void Wire();
};

// The dialog, hidden, under the dialog root.
LeaderBoardPVPDialog* BuildLeaderBoardPVPDialog(platform::Transform& dialogRoot);
