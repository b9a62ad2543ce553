#pragma once

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The home screen, the hub with one button per feature. Each handler logs its analytics event
// and opens its screen; most also hide the home screen. Showing it brings up the currency
// counters and the gift button, refreshes the quest preview and, on the first visit only,
// lifts the card-store button alone above a blocking overlay with a hint hand.
class HomeUI : public Brask::Dialog {
public:
    static constexpr const char* kOnShowBottom = "OnShowBottom";
    static constexpr const char* kOnShowHand = "OnShowHand";
    static constexpr const char* kPvpLockedToast =
        "You need to play the mini game 5 times to unlock PVP mode! ";
    static constexpr const char* kNoVideoToast = "No video available right now!";
    // Mini-game rounds to start before the battle opens.
    static constexpr int kPvpUnlockPlays = 5;

    platform::Ref<platform::Button> _btnClickShowInfo;  // bound to ShowInfoUser by the scene
    platform::Ref<platform::Button> _btnShop;
    platform::Ref<platform::Button> _btnCollect;  // the card store (buy pack)
    platform::Ref<platform::Button> _btnArena;
    platform::Ref<platform::Button> _btnSpin;
    platform::Ref<platform::Button> _btnQuest;
    platform::Ref<platform::Button> _btnPvp;  // bound to OnClickPvp by the scene
    platform::Ref<platform::Button> _btnRank;
    platform::Ref<platform::Button> _btnSetting;
    platform::Ref<platform::Button> _btnListCardCollection;
    platform::Ref<platform::Button> _btnSelectMode;
    platform::Ref<platform::GameObject> _bottom;
    platform::Ref<platform::GameObject> _objBlock;
    platform::Ref<platform::Transform> _tfCardStoreParent;
    platform::Ref<platform::GameObject> _handTutorialBuyPack;
    platform::Ref<platform::GameObject> _handTutorial;
    platform::Ref<platform::GameObject> _nativeAdsTf;
    platform::Ref<platform::GameObject> modelAnimalPreview;

    // 0 until the first-visit hint has been shown.
    static int OnShowBottom();
    static void SetOnShowBottom(int value);
    // 0 until the player first enters the battle from home.
    static int OnShowHand();
    static void SetOnShowHand(int value);

    // Hooks the handlers to the buttons that are set.
    void Awake() override;
    void Show(Action onShow) override;
    // The base Hide; the battle hand and the gift button hidden.
    void Hide(Action onHide) override;

    void ShowHandPVPTutorial();
    void ShowInfoUser();
    void SetNativeAds(bool enable);
    void UpdateQuestButton();

    void OnClickShop();
    void OnClickCollect();
    void OnClickArena() {}
    void OnClickSpin() {}
    void OnClickQuest();
    void OnClickRanking();
    void OnClickSetting();
    void ShowCardCollection();
    void OnClickSelectMode();
    // With fewer than five mini-game rounds started, the toast and nothing else; otherwise the
    // battle lobby with every other dialog hidden.
    void OnClickPvp();
    // The toast of the Spin button when no rewarded ad can be shown (bound by the scene).
    void ShowNoVideoToast();

private:
    void ShowFirstVisitHint();
    void RevealHint();
};

// The home screen, hidden, under the dialog root.
HomeUI* BuildHomeUI(platform::Transform& dialogRoot);
