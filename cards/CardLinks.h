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
// the shell's counters, audio, camera and tutorial below; the home screen, the 3D home model
// and the mini-game hub stand above and are reached through the home hooks (HomeHooks).
struct CardLinks {
    using Action = std::function<void()>;

    // The game manager's flag that the card store returns to the home screen.
    static bool IsBackHome();
    static void SetBackHome(bool value);
    // The tutorial phase is running (the player has not opened the mini-game hub yet).
    static bool IsTutorialInProgress();
    // The gold and gem counters shown or hidden, over the other dialogs.
    static void ShowGold();
    static void ShowGem();
    static void HideGem();
    // The gold counter's coin stream to a world position; without the counter the end
    // callback runs in the next frame.
    static void FillCoin(platform::Vector3 target, Action onCoin, Action onEnd);
    // Gold added through the counter, which is shown.
    static void AddGold(int amount);
    // Gems added through the counter after `delay`; without it the balance is stored.
    static void AddGem(int amount, float delay);
    // Gems already stored, counted up on the counter after `delay` when it is there.
    static void ShowGemAdded(int amount, float delay);
    // Gems stored at once, with no counter.
    static void StoreGem(int amount);
    // The gem counter's icon, where flying gems land.
    static platform::Transform* GemIcon();
    // The home screen, other dialogs hidden when asked.
    static void ShowHome(bool hideAll);
    // The gift-box button shown or hidden.
    static void ShowGiftBoxButton(bool shown);
    // The mini-game hub, and the start of its first game.
    static void ShowMiniGames();
    static void GotoFirstMiniGame();
    static void FillToShelf(platform::Transform& card, const CardDataSO& cardData, Action onLanded);

    // Sounds through the audio manager.
    static void PlayOneShot(std::string_view clip, float volume = 1, float pitch = 1);
    static void PlayEffect(platform::AudioClip* clip, float volume = 1);
    static void PlayBattle(std::string_view clip);
    // CameraManager and its controller.
    static platform::Transform* PackSpawnPoint();
    static platform::Camera* UiCamera();
    static void SetCameraToMain();
    static void TweenCameraToMain();
    // The 3D home table with the shelf shown or hidden.
    static void ShowHomeModel(bool shown);
    // The card service and the player-data root of the scene.
    static CardDataManager* Cards();
    static DataManager* Data();
};
