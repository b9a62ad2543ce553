/*
 * Forwards the card screens' requests to the shell's managers, dialogs and home hooks, holding no
 * state of its own. Calls on the game, audio, camera and shelf managers need those instances to
 * exist. The counter calls differ in what they do without their dialog: some open it, some fall
 * back to the stored balance and some do nothing.
 */
#include "cards/CardLinks.h"

#include <algorithm>

#include "cards/FillCardCtrl.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Objects.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"
#include "shell/GameManager.h"
#include "shell/GemUI.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/GoldUI.h"
#include "shell/HomeHooks.h"
#include "shell/TutorialManager.h"

using Brask::DialogManager;
namespace tweens = platform::tweens;

bool CardLinks::IsBackHome() {
    return GameManager::Instance()->isBackHome;
}

void CardLinks::SetBackHome(bool value) {
    GameManager::Instance()->isBackHome = value;
}

bool CardLinks::IsTutorialInProgress() {
    return TutorialManager::isTutorialProgeress();
}

void CardLinks::ShowGold() {
    DialogManager::Show<GoldUI>(false);
}

void CardLinks::ShowGem() {
    DialogManager::Show<GemUI>(false);
}

void CardLinks::HideGem() {
    DialogManager::Hide<GemUI>();
}

// Only one branch takes the callbacks, so moving them is sound. Without the counter onCoin is
// dropped, as no coins fly, while onEnd still runs so that a caller waiting for it can go on.
void CardLinks::FillCoin(platform::Vector3 target, Action onCoin, Action onEnd) {
    if (auto* gold = DialogManager::Get<GoldUI>()) {
        gold->OnFillCoin(target, std::move(onCoin), std::move(onEnd));
        return;
    }
    if (onEnd) tweens::DelayedCall(0, std::move(onEnd));
}

void CardLinks::AddGold(int amount) {
    // Show, unlike the Get used for gems, opens the counter when it is not there. If no counter
    // comes back, no gold is added.
    if (auto* gold = DialogManager::Show<GoldUI>(false)) gold->AddGold2(amount, 0, false, nullptr);
}

void CardLinks::AddGem(int amount, float delay) {
    // Either the counter or StoreGem handles the amount, never both, so the gems are not credited
    // twice. The delay has no meaning on the stored path.
    if (auto* gem = DialogManager::Get<GemUI>()) {
        gem->AddGem(amount, delay);
        return;
    }
    StoreGem(amount);
}

void CardLinks::ShowGemAdded(int amount, float delay) {
    // Meant for an amount that is already in the balance; using AddGem for it would credit it
    // again. Without the counter there is nothing to animate.
    if (auto* gem = DialogManager::Get<GemUI>()) gem->ShowAdded(amount, delay);
}

void CardLinks::StoreGem(int amount) {
    DataManager* data = Data();
    // The balance is held at zero or above: 5 gems with an amount of -8 would give -3 and are
    // stored as 0. Without player data the call does nothing.
    if (ResData* res = data ? data->resData.get() : nullptr)
        res->SetGem(std::max(0, res->Gem() + amount));
}

platform::Transform* CardLinks::GemIcon() {
    auto* gem = DialogManager::Get<GemUI>();
    // Null while there is no gem counter, so callers need another target for flying gems.
    return gem ? gem->GetPosIcon() : nullptr;
}

void CardLinks::ShowHome(bool hideAll) {
    Brask::RunHook(HomeHooks::Current().showHome, hideAll);
}

void CardLinks::ShowGiftBoxButton(bool shown) {
    if (shown)
        DialogManager::Show<GiftBoxBtnCtrl>(false);
    else
        DialogManager::Hide<GiftBoxBtnCtrl>();
}

void CardLinks::ShowMiniGames() {
    Brask::RunHook(HomeHooks::Current().showMiniGames);
}

void CardLinks::GotoFirstMiniGame() {
    Brask::RunHook(HomeHooks::Current().gotoFirstMiniGame);
}

void CardLinks::FillToShelf(platform::Transform& card, const CardDataSO& cardData,
                            Action onLanded) {
    // The slot may be filled later than this call returns; work that depends on the landing
    // belongs in onLanded.
    FillCardCtrl::Instance()->FillToShelf(card, cardData, std::move(onLanded));
}

void CardLinks::PlayOneShot(std::string_view clip, float volume, float pitch) {
    AudioManager::Instance()->PlayOneShot(clip, volume, pitch);
}

void CardLinks::PlayEffect(platform::AudioClip* clip, float volume) {
    AudioManager::Instance()->PlayEffect(clip, volume);
}

void CardLinks::PlayBattle(std::string_view clip) {
    AudioManager::Instance()->PlayBattle(clip);
}

platform::Transform* CardLinks::PackSpawnPoint() {
    return CameraManager::Instance()->GetPointSpawnCardPack();
}

platform::Camera* CardLinks::UiCamera() {
    return CameraManager::Instance()->camUI.get();
}

void CardLinks::SetCameraToMain() {
    // The camera manager must exist, but its controller may be unset, in which case the call does
    // nothing.
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
}

void CardLinks::TweenCameraToMain() {
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->TweenCameraToMain();
}

void CardLinks::ShowHomeModel(bool shown) {
    Brask::RunHook(HomeHooks::Current().showHomeModel, shown);
}

CardDataManager* CardLinks::Cards() {
    DataManager* data = Data();
    // The data root's own service comes first; the scene search is the fallback when the root or
    // its reference is missing, and may itself give null.
    if (data && data->cardData) return data->cardData.get();
    return platform::FindObjectOfType<CardDataManager>();
}

DataManager* CardLinks::Data() {
    return DataManager::Instance();
}
