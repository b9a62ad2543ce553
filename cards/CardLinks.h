#pragma once

#include <functional>
#include <string_view>

#include "data/CardDataSO.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/world/Camera.h"

class CardDataManager;
class DataManager;

// What the card screens use of the rest of the game, in one place. The calls go straight to
// the shell's managers and screens, the collection shelf and the mini-game hub, except the
// hub's start of the first game, which goes through a hook that the game scene (or a test)
// installs for the current engine until the hub has its games.
struct CardLinks {
    using Action = std::function<void()>;

    // MiniGameDialog.GotoMiniGame(CardEvolution). Unset: nothing.
    Action gotoFirstMiniGame;

    static CardLinks& Current();

    // GameManager.isBackHome.
    static bool IsBackHome();
    static void SetBackHome(bool value);
    // TutorialManager.isTutorialProgeress.
    static bool IsTutorialInProgress();
    // Show<GoldUI>(false), Show<GemUI>(false), Hide<GemUI>().
    static void ShowGold();
    static void ShowGem();
    static void HideGem();
    // GoldUI.OnFillCoin: the coin stream to a world position; without the counter the end
    // callback runs in the next frame.
    static void FillCoin(platform::Vector3 target, Action onCoin, Action onEnd);
    // Show<GoldUI>(false).AddGold2(amount, 0, false, none).
    static void AddGold(int amount);
    // GemUI.AddGem(amount, delay), the counter shown; without it the balance is stored.
    static void AddGem(int amount, float delay);
    // GemUI.GetPosIcon().
    static platform::Transform* GemIcon();
    // Show<HomeUI>(hideAll).
    static void ShowHome(bool hideAll);
    // Show<GiftBoxBtnCtrl>(false) and Hide<GiftBoxBtnCtrl>().
    static void ShowGiftBoxButton(bool shown);
    // Show<MiniGameDialog>(false), then (hook) its first game.
    static void ShowMiniGames();
    static void GotoFirstMiniGame();
    static void FillToShelf(platform::Transform& card, const CardDataSO& cardData, Action onLanded);
    // The flight of an unset fillToShelf: the shelf's scale, jump and timing, to
    // kShelfPosition; then the card's object is destroyed and `onLanded` runs.
    static void FlyToShelfPosition(platform::Transform& card, Action onLanded);

    // AudioManager: PlayOneShot, PlayEffect, PlayBattle.
    static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
    static void PlayEffect(platform::AudioClip* clip, float volume = 1);
    static void PlayBattle(std::string_view clip);
    // CameraManager and its controller.
    static platform::Transform* PackSpawnPoint();
    static platform::Camera* UiCamera();
    static void SetCameraToMain();
    static void TweenCameraToMain();
    // GameCollectionManager.homeModel.
    static void ShowHomeModel(bool shown);
    // The card service and the player-data root of the scene.
    static CardDataManager* Cards();
    static DataManager* Data();
};
