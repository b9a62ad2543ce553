/*
 * Drives the HUD of one round from its hidden start to a possible skip. InitMiniGame puts the bar
 * and the skip button away, darkens the veil and schedules ShowProgressBar and ShowSkipBtn to
 * bring them in. The dialog stores no pointer to the round: a tap on Skip looks it up in the
 * collection manager, and so does the callback after a rewarded ad.
 */
#include "minigames/GameplayMiniGameDialog.h"

#include "framework/kit/utils/TimeUtils.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/NoAdsFlag.h"
#include "platform/core/Log.h"
#include "platform/tween/UiTweens.h"
#include "services/GameGlobalManager.h"

using namespace platform;

namespace {

// The round that Skip would end: none once it has ended (its reward screen is on the way).
IGameState* RunningRound() {
    GameCollectionManager* host = GameCollectionManager::Instance();
    IGameState* game = host ? host->currentGame.get() : nullptr;
    return game && !GameCollectionManager::RoundOver(*game) ? game : nullptr;
}

void EndCurrentRoundAsSkipped() {
    // The non-empty callback matters: MemorizeCardController::EndGame takes a callback as a skip
    // and nullptr as a win.
    if (IGameState* game = RunningRound()) game->EndGame([] { Debug::Log("skip_level"); });
}

}  // namespace

void GameplayMiniGameDialog::Awake() {
    if (buttonSkip) buttonSkip->onClick.AddListener([this] { OnClickSkips(); });
}

void GameplayMiniGameDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    SetTableMaterial(0);
}

void GameplayMiniGameDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    SetTableMaterial(1);
}

void GameplayMiniGameDialog::SetTableMaterial(size_t index) {
    // With no mesh, or a list too short for the index, the table keeps the material it has.
    if (tableMesh && index < materials.size() && materials[index])
        tableMesh->SetSharedMaterial(materials[index].get());
}

void GameplayMiniGameDialog::InitMiniGame(int totalTime, float delay) {
    if (progressBar) {
        Transform& bar = progressBar->transform();
        // Zero scale and y -1000 are also where the bar's show animation starts, so it appears
        // without a jump.
        bar.SetLocalScale({0, 0, 0});
        bar.SetLocalPosition({0, -1000, 0});
    }
    if (buttonSkip) buttonSkip->gameObject().SetActive(false);
    if (imgBackground) imgBackground->SetColor({0, 0, 0, 125.0f / 255.0f});
    if (progressBar) progressBar->InitProcess(totalTime, delay);
    Brask::Utils::TimeUtils::Schedule(*this, 1, [this] { ShowProgressBar(); });
    Brask::Utils::TimeUtils::Schedule(*this, 5, [this] { ShowSkipBtn(); });
}

void GameplayMiniGameDialog::ShowProgressBar() {
    if (progressBar) progressBar->ShowAnim();
    // Called 1 s into the round, the fade waits 1.25 s and lasts 0.25 s, so the veil is clear at
    // 2.5 s.
    if (imgBackground) tweens::Fade(*imgBackground, 0, 0.25f).SetEase(Ease::Linear).SetDelay(1.25f);
}

void GameplayMiniGameDialog::ShowSkipBtn() {
    if (buttonSkip) buttonSkip->gameObject().SetActive(true);
}

void GameplayMiniGameDialog::OnClickSkips() {
    // Nothing to skip once the round has ended: no ad either.
    if (!RunningRound()) return;
    if (BoughtNoAds()) {
        EndCurrentRoundAsSkipped();
        return;
    }
    // The round is looked up again when the reward arrives, because it may have ended while the ad
    // was up.
    GameGlobalManager::ShowRewardAdsProxy(
        "scene_minigame_skip_level", [] { EndCurrentRoundAsSkipped(); },
        [] { Debug::Log("Ads no ready"); }, [] { Debug::Log("Ads failed"); });
}

void GameplayMiniGameDialog::EndMiniGame() {
    if (progressBar) progressBar->onStart = false;
}

int GameplayMiniGameDialog::GetStarLevel() const {
    return progressBar ? progressBar->GetStarLevel() : 0;
}
