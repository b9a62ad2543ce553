#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"

// The home screen's gift button: up to five gifts a day, each after a wait counted in seconds
// of the local day from the previous gift (listTime[i] before gift i + 1), then a wait until
// midnight. Locked until the runner has reached level 2. The state lives in the preference
// store and is recomputed from the clock by every refresh (shown, resumed, countdown end,
// gift), so time spent hidden or paused is caught up.
class GiftBoxBtnCtrl : public Brask::Dialog {
public:
    static constexpr const char* kCountReceiveKey = "count_watch_ads";
    static constexpr const char* kTimeAdsRewardKey = "time_adsReward";
    static constexpr const char* kFirstActiveKey = "first_active";
    static constexpr const char* kDaySaveGiftBoxKey = "day_save_gift_box";
    static constexpr int kGiftsPerDay = 5;
    static constexpr int kFirstActivationWait = 300;
    static constexpr int kSecondsPerDay = 86400;
    static constexpr const char* kReadyText = "Receive";
    static constexpr const char* kLockedText = "Gift Box";
    static constexpr const char* kReadyState = "Idle";

    // Scene values.
    platform::Ref<platform::Button> m_BtnAdsReward;
    platform::Ref<platform::Text> m_TimeFreeSpinTxt;
    std::vector<int> listTime;  // at least five waits, in seconds
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::GameObject> fx;  // shown while a gift is ready

    float currTime = 0;  // seconds left on the countdown
    float timeCd = 1;    // seconds to the next tick; 1 again at every refresh
    bool isCoolDown = false;

    // Saved state, read and written at every access.
    static int CountReceive();  // gifts taken today
    static void SetCountReceive(int value);
    static int TimeAdsReward();  // second of the day the current wait counts from
    static void SetTimeAdsReward(int value);
    static int FirstActiveWhenDoneMiniGame();
    static void SetFirstActiveWhenDoneMiniGame(int value);
    static int DaySaveGiftBox();  // year * 10000 + month * 100 + day of the last refresh
    static void SetDaySaveGiftBox(int value);

    // Attaches the tap: the gift popup, then "giftbox_click".
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The refresh: a new day restarts the count, then the look (locked, waiting, ready, done
    // for the day) and the countdown are recomputed from the clock.
    void UpdateCountReceive();
    // One frame of the countdown: a tick a second, the label, a refresh at zero.
    void UpdateTimeCountDown();
    // Counts a gift taken now and starts the next wait.
    void ReceiveGift();
    // The wait after the gift being taken: listTime[CountReceive + 1], within the table.
    int GetNextTime() const;
    void CheckNotify() {}

    // listTime[index] within the table (0 for an empty table).
    int WaitAt(int index) const;

    static int SecondOfDay(const platform::DateTime& time);
    static int DayStamp(const platform::DateTime& time);
    // "hh:mm:ss" of whole hours (not capped at 24), minutes and seconds.
    static std::string TimeText(float seconds);
    static bool IsZeroTime(float seconds);

private:
    void SetLocked();
    void ResetAnimation();
};

// The authored waits of the gift button (assets/gift_box.json): "listTime", at least five
// waits above 0 seconds.
struct GiftBoxData {
    static constexpr const char* kFile = "gift_box.json";

    std::vector<int> listTime;

    static GiftBoxData Parse(const nlohmann::json& document, std::string_view file);
    static GiftBoxData Load(std::string_view file = kFile);
};

// The gift button as authored, hidden under the dialog root: the button "GiftBox"
// with its label, animator and ready effect, and the waits of assets/gift_box.json.
GiftBoxBtnCtrl* BuildGiftBoxBtnCtrl(platform::Transform& dialogRoot);
