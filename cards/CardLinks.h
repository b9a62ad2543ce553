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

// What the card screens use of the rest of the game, in one place. Sound, the camera rig and
// the home model go straight to their managers. The HUD counters, the home screen, the
// start-up flags, the gift-box button, the mini-game hub and the shelf go through hooks that
// the game scene (or a test) installs for the current engine; an unset hook has the plain
// behaviour given with it.
struct CardLinks {
    using Action = std::function<void()>;

    // GameManager.isBackHome. Unset: a value of this engine, true at first.
    std::function<bool()> isBackHome;
    std::function<void(bool)> setBackHome;
    // TutorialManager.isTutorialProgeress. Unset: the stored flag "TutorialProgress" is 1.
    std::function<bool()> isTutorialInProgress;
    // Show<GoldUI>(false), Show<GemUI>(false), Hide<GemUI>(). Unset: nothing.
    Action showGold, showGem, hideGem;
    // GoldUI.OnFillCoin: the coin stream to a world position with its per-coin and end
    // callbacks. Unset: no coins; the end callback runs in the next frame.
    std::function<void(platform::Vector3 target, Action onCoin, Action onEnd)> fillCoin;
    // GoldUI.AddGold2(amount, 0, false, none). Unset: the balance is stored, never below 0.
    std::function<void(int amount)> addGold;
    // GemUI.AddGem(amount, delay). Unset: the balance is stored, never below 0.
    std::function<void(int amount, float delay)> addGem;
    // GemUI.GetPosIcon(). Unset: none.
    std::function<platform::Transform*()> gemIcon;
    // Show<HomeUI>(hideAll). Unset: nothing.
    std::function<void(bool hideAll)> showHome;
    // Show<GiftBoxBtnCtrl>(false) and Hide<GiftBoxBtnCtrl>(). Unset: nothing.
    std::function<void(bool shown)> showGiftBoxButton;
    // Show<MiniGameDialog>(false), and its GotoMiniGame(CardEvolution). Unset: nothing.
    Action showMiniGames, gotoFirstMiniGame;
    // FillCardCtrl.FillToShelf: the card flies onto the shelf, its object is destroyed, then
    // `onLanded` runs. Unset: the flight of the shelf ends at kShelfPosition.
    std::function<void(platform::Transform& card, const CardDataSO& cardData, Action onLanded)>
        fillToShelf;

    // Where a filed card lands while the shelf has no slots of its own.
    static constexpr platform::Vector3 kShelfPosition{120, 10, -15};

    static CardLinks& Current();

    static bool IsBackHome();
    static void SetBackHome(bool value);
    static bool IsTutorialInProgress();
    static void ShowGold();
    static void ShowGem();
    static void HideGem();
    static void FillCoin(platform::Vector3 target, Action onCoin, Action onEnd);
    static void AddGold(int amount);
    static void AddGem(int amount, float delay);
    static platform::Transform* GemIcon();
    static void ShowHome(bool hideAll);
    static void ShowGiftBoxButton(bool shown);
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
    // The card service and the player-data root of the scene (found, or null).
    static CardDataManager* Cards();
    static DataManager* Data();

private:
    bool backHome_ = true;
};
