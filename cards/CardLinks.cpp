#include "cards/CardLinks.h"

#include <algorithm>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "minigames/GameCollectionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "shell/AudioManager.h"
#include "shell/CameraManager.h"

namespace tweens = platform::tweens;

namespace {

ResData* Currencies() {
    DataManager* data = CardLinks::Data();
    return data ? data->resData.get() : platform::FindObjectOfType<ResData>();
}

}  // namespace

void CardLinks::FlyToShelfPosition(platform::Transform& card, Action onLanded) {
    platform::Ref<platform::Transform> self = &card;
    tweens::Scale(card, card.localScale() * 3.0f, 1).SetEase(platform::Ease::Linear);
    tweens::Jump(card, CardLinks::kShelfPosition, 100, 1, 1.25f)
        .SetEase(platform::Ease::InQuart)
        .OnComplete([self, onLanded = std::move(onLanded)] {
            if (self) platform::Destroy(&self->gameObject());
            if (onLanded) onLanded();
        });
}

CardLinks& CardLinks::Current() {
    return platform::Engine::Current().Extension<CardLinks>();
}

bool CardLinks::IsBackHome() {
    CardLinks& l = Current();
    return l.isBackHome ? l.isBackHome() : l.backHome_;
}

void CardLinks::SetBackHome(bool value) {
    CardLinks& l = Current();
    if (l.setBackHome)
        l.setBackHome(value);
    else
        l.backHome_ = value;
}

bool CardLinks::IsTutorialInProgress() {
    CardLinks& l = Current();
    if (l.isTutorialInProgress) return l.isTutorialInProgress();
    return platform::PlayerPrefs::GetInt("TutorialProgress", 1) == 1;
}

void CardLinks::ShowGold() {
    if (auto& f = Current().showGold) f();
}

void CardLinks::ShowGem() {
    if (auto& f = Current().showGem) f();
}

void CardLinks::HideGem() {
    if (auto& f = Current().hideGem) f();
}

void CardLinks::FillCoin(platform::Vector3 target, Action onCoin, Action onEnd) {
    CardLinks& l = Current();
    if (l.fillCoin) {
        l.fillCoin(target, std::move(onCoin), std::move(onEnd));
        return;
    }
    if (onEnd) tweens::DelayedCall(0, std::move(onEnd));
}

void CardLinks::AddGold(int amount) {
    CardLinks& l = Current();
    if (l.addGold) {
        l.addGold(amount);
        return;
    }
    if (ResData* res = Currencies()) {
        res->SetGold(res->Gold() + amount);
        if (res->Gold() <= 0) res->SetGold(0);
    }
}

void CardLinks::AddGem(int amount, float delay) {
    CardLinks& l = Current();
    if (l.addGem) {
        l.addGem(amount, delay);
        return;
    }
    if (ResData* res = Currencies()) {
        res->SetGem(res->Gem() + amount);
        if (res->Gem() <= 0) res->SetGem(0);
    }
}

platform::Transform* CardLinks::GemIcon() {
    auto& f = Current().gemIcon;
    return f ? f() : nullptr;
}

void CardLinks::ShowHome(bool hideAll) {
    if (auto& f = Current().showHome) f(hideAll);
}

void CardLinks::ShowGiftBoxButton(bool shown) {
    if (auto& f = Current().showGiftBoxButton) f(shown);
}

void CardLinks::ShowMiniGames() {
    if (auto& f = Current().showMiniGames) f();
}

void CardLinks::GotoFirstMiniGame() {
    if (auto& f = Current().gotoFirstMiniGame) f();
}

void CardLinks::FillToShelf(platform::Transform& card, const CardDataSO& cardData,
                            Action onLanded) {
    CardLinks& l = Current();
    if (l.fillToShelf) {
        l.fillToShelf(card, cardData, std::move(onLanded));
        return;
    }
    FlyToShelfPosition(card, std::move(onLanded));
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
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
}

void CardLinks::TweenCameraToMain() {
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->TweenCameraToMain();
}

void CardLinks::ShowHomeModel(bool shown) {
    if (platform::GameObject* model = GameCollectionManager::Instance()->homeModel.get())
        model->SetActive(shown);
}

CardDataManager* CardLinks::Cards() {
    return platform::FindObjectOfType<CardDataManager>();
}

DataManager* CardLinks::Data() {
    return DataManager::Instance();
}
