/*
 * Fills the battle lobby each time it opens and routes its two buttons. Show reads the saved
 * score, the player's rank data and the generated top list afresh, so a finished match is
 * reflected on the next opening. Both exits pass through Leave, which logs the click and hides the
 * lobby before the next screen is opened.
 */
#include "battle/LeaderBoardPVPDialog.h"

#include "battle/FindOpponentsPVPDialog.h"
#include "battle/RankPanel.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "data/TrackingData.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/HomeHooks.h"
#include "shell/PowerGroup.h"

// Meant to run once per dialog: a second call would add the listeners again and each tap would act
// twice.
void LeaderBoardPVPDialog::Wire() {
    if (_btnMatch) _btnMatch->onClick.AddListener([this] { OnClickMatch(); });
    if (_btnBack) _btnBack->onClick.AddListener([this] { OnClickBack(); });
}

void LeaderBoardPVPDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    std::string name = MyRankData::PlayerName();
    if (_bgRankItemUIPlayer)
        _bgRankItemUIPlayer->SetupData(
            nullptr, PowerGroup::AvatarSprite(MyRankData::avrtar()), name.empty() ? "You" : name,
            std::to_string(DataManager::Instance()->ScorePVP()), 0, false);
    if (_sttPlayer) _sttPlayer->SetText(std::to_string(MyRankData::sttRank()));
    const auto& top = RankPanel::listTopRank();
    // The shorter of the two lists sets the limit: with 3 rows and 2 entries, the third row keeps
    // what it showed before.
    for (size_t i = 0; i < _topRank.size() && i < top.size(); ++i)
        if (_topRank[i])
            _topRank[i]->SetupData(nullptr, PowerGroup::AvatarSprite(top[i].avartar), top[i].name,
                                   std::to_string(top[i].rankPoint), 0, false);
}

namespace {

void Leave(LeaderBoardPVPDialog& lobby, const char* uiName) {
    GameGlobalManager::LogEventProxy("pvp_match_screen_click",
                                     {TrackingData::UiNameParamName, uiName});
    lobby.Hide(nullptr);
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
}

}  // namespace

void LeaderBoardPVPDialog::OnClickMatch() {
    Leave(*this, "match");
    Brask::DialogManager::Show<FindOpponentsPVPDialog>(true);
}

void LeaderBoardPVPDialog::OnClickBack() {
    Leave(*this, "back");
    Brask::RunHook(HomeHooks::Current().showHome, true);
}
