/*
 * Decides from the wall clock and a few saved numbers whether the daily gift can be taken, and
 * shows the answer on a button. The paths meet in UpdateCountReceive, which enabling, resuming, a
 * finished countdown and a taken gift all call; it sets the button's look and currTime anew from
 * the store. Between refreshes Update merely ticks the label down. ReceiveGift raises the count
 * and moves the start of the wait before it refreshes. The last part reads and checks the table of
 * waits.
 */
#include "shell/GiftBoxBtnCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/AssetJson.h"
#include "data/DataMiniGameManager.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
#include "shell/GiftBoxPanel.h"

using platform::PlayerPrefs;

namespace {

// "00" formatting of a whole number: at least two digits, the sign in front.
std::string TwoDigits(int value) {
    char buffer[16];
    // The sign is written apart so that the padding counts digits only: -5 gives "-05", where a
    // plain %02d would give "-5".
    std::snprintf(buffer, sizeof buffer, "%s%02d", value < 0 ? "-" : "", std::abs(value));
    return buffer;
}

struct Hms {
    int h, m, s;
};

// Each part is floored after the larger ones are taken off: 3725.9 gives 1, 2 and 5, and the
// fraction is dropped.
Hms Split(float seconds) {
    const float h = std::floor(seconds / 3600.0f);
    const float m = std::floor((seconds - 3600.0f * h) / 60.0f);
    const float s = std::floor(seconds - 3600.0f * h - 60.0f * m);
    return {static_cast<int>(h), static_cast<int>(m), static_cast<int>(s)};
}

}  // namespace

int GiftBoxBtnCtrl::CountReceive() {
    return PlayerPrefs::GetInt(kCountReceiveKey, 0);
}
void GiftBoxBtnCtrl::SetCountReceive(int value) {
    PlayerPrefs::SetInt(kCountReceiveKey, value);
}
int GiftBoxBtnCtrl::TimeAdsReward() {
    return PlayerPrefs::GetInt(kTimeAdsRewardKey, 0);
}
void GiftBoxBtnCtrl::SetTimeAdsReward(int value) {
    PlayerPrefs::SetInt(kTimeAdsRewardKey, value);
}
int GiftBoxBtnCtrl::FirstActiveWhenDoneMiniGame() {
    return PlayerPrefs::GetInt(kFirstActiveKey, 0);
}
void GiftBoxBtnCtrl::SetFirstActiveWhenDoneMiniGame(int value) {
    PlayerPrefs::SetInt(kFirstActiveKey, value);
}
int GiftBoxBtnCtrl::DaySaveGiftBox() {
    return PlayerPrefs::GetInt(kDaySaveGiftBoxKey, 0);
}
void GiftBoxBtnCtrl::SetDaySaveGiftBox(int value) {
    PlayerPrefs::SetInt(kDaySaveGiftBoxKey, value);
}

int GiftBoxBtnCtrl::SecondOfDay(const platform::DateTime& time) {
    return time.Hour() * 3600 + time.Minute() * 60 + time.Second();
}

// Year, month and day sit in falling decimal places, so a later day has the larger number even
// across a month or year change, and a plain > compares days.
int GiftBoxBtnCtrl::DayStamp(const platform::DateTime& time) {
    return time.Year() * 10000 + time.Month() * 100 + time.Day();
}

std::string GiftBoxBtnCtrl::TimeText(float seconds) {
    const Hms t = Split(seconds);
    return TwoDigits(t.h) + ":" + TwoDigits(t.m) + ":" + TwoDigits(t.s);
}

// True from 0 up to but not including 1 second, the span that TimeText shows as 00:00:00.
bool GiftBoxBtnCtrl::IsZeroTime(float seconds) {
    const Hms t = Split(seconds);
    return t.h == 0 && t.m == 0 && t.s == 0;
}

// Clamping makes the last wait serve for higher indexes: with five entries, index 5 reads
// listTime[4].
int GiftBoxBtnCtrl::WaitAt(int index) const {
    if (listTime.empty()) return 0;
    const int last = static_cast<int>(listTime.size()) - 1;
    return listTime[static_cast<size_t>(std::clamp(index, 0, last))];
}

void GiftBoxBtnCtrl::Awake() {
    if (!m_BtnAdsReward) return;
    m_BtnAdsReward->onClick.AddListener([] {
        Brask::DialogManager::Show<GiftBoxPanel>(false);
        GameGlobalManager::LogEventProxy(TrackingData::GiftBoxClickEventName);
    });
}

void GiftBoxBtnCtrl::OnEnable() {
    UpdateCountReceive();
}

void GiftBoxBtnCtrl::OnApplicationPause(bool paused) {
    if (!paused) UpdateCountReceive();
}

// Ticks only a locked button. isCoolDown is false below runner level 2, so the locked label is not
// overwritten by a time.
void GiftBoxBtnCtrl::Update() {
    const bool interactable = m_BtnAdsReward && m_BtnAdsReward->interactable();
    if (!interactable && isCoolDown) UpdateTimeCountDown();
}

void GiftBoxBtnCtrl::SetLocked() {
    if (m_BtnAdsReward) m_BtnAdsReward->SetInteractable(false);
    ResetAnimation();
    if (fx) fx->SetActive(false);
}

// Returns to the controller's default state from its start, so the ready animation does not keep
// running on a locked button.
void GiftBoxBtnCtrl::ResetAnimation() {
    if (!anim || !anim->controller()) return;
    if (const platform::AnimatorState* state = anim->controller()->DefaultState())
        anim->Play(state->name, 0, 0);
}

void GiftBoxBtnCtrl::UpdateCountReceive() {
    platform::StoreTransaction refresh;  // the day, the count and the wait together
    const platform::DateTime now = platform::Clock::Now();
    const int second = SecondOfDay(now);
    const int today = DayStamp(now);
    // Only a later day resets. The first wait then starts at this refresh, not at midnight, and
    // the new count must be stored before the branches below read it.
    if (today > DaySaveGiftBox()) {
        SetCountReceive(0);
        SetTimeAdsReward(second);
        currTime = static_cast<float>(WaitAt(0));
    }
    SetDaySaveGiftBox(today);
    // The countdown's seconds are counted from this refresh.
    timeCd = 1;

    const int runnerLevel = DataMiniGameManager::CardEvolutionLevel();
    if (CountReceive() > kGiftsPerDay - 1) {
        SetLocked();
        // After the fifth gift the countdown runs to midnight: at 23:00:00 second is 82800, which
        // leaves 3600.
        currTime = static_cast<float>(kSecondsPerDay - second);
    } else if (runnerLevel < 2) {
        SetLocked();
    } else {
        // A wait of 600 seconds that started at second 36000 has 350 left at second 36250; zero or
        // less means ready.
        const int remaining = TimeAdsReward() + WaitAt(CountReceive()) - second;
        currTime = static_cast<float>(remaining);
        if (remaining > 0) {
            SetLocked();
        } else {
            if (m_BtnAdsReward) m_BtnAdsReward->SetInteractable(true);
            if (m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(kReadyText);
            if (anim) anim->Play(kReadyState);
            if (fx) fx->SetActive(true);
        }
    }

    if (runnerLevel < 2) {
        isCoolDown = false;
        if (m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(kLockedText);
        return;
    }
    isCoolDown = true;
    // The saved flag makes this a one-time step, taken at the first refresh that finds level 2 and
    // no gift counted.
    if (runnerLevel == 2 && CountReceive() == 0 && FirstActiveWhenDoneMiniGame() == 0) {
        SetTimeAdsReward(second);
        currTime = static_cast<float>(kFirstActivationWait);
        SetFirstActiveWhenDoneMiniGame(1);
    }
    // A button that waits shows its wait at once, not the last look until the first tick.
    const bool ready = m_BtnAdsReward && m_BtnAdsReward->interactable();
    if (!ready && m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(TimeText(currTime));
}

// Does at most one tick a call. After a 2.5 second frame from timeCd 1, the rest is -0.5, so the
// next frame ticks again until the lag is used up.
void GiftBoxBtnCtrl::UpdateTimeCountDown() {
    timeCd -= platform::Time::deltaTime();
    if (timeCd >= 0) return;
    // The part of the frame past the tick counts toward the next one, so the ticks keep to
    // the clock.
    timeCd += 1;
    currTime -= 1;
    if (m_TimeFreeSpinTxt) m_TimeFreeSpinTxt->SetText(TimeText(currTime));
    // currTime starts as a whole number and falls by 1, so it meets zero exactly. The refresh then
    // asks the clock, and may set a new wait instead of unlocking the button.
    if (IsZeroTime(currTime)) UpdateCountReceive();
}

void GiftBoxBtnCtrl::ReceiveGift() {
    // The count and the new start belong together: a count saved without its start would measure
    // the next wait from the previous gift.
    platform::StoreTransaction receive;
    const int second = SecondOfDay(platform::Clock::Now());
    SetCountReceive(CountReceive() + 1);
    if (CountReceive() > kGiftsPerDay - 1)
        currTime = static_cast<float>(kSecondsPerDay - second);
    else
        currTime = static_cast<float>(WaitAt(CountReceive()));
    // Must come before the refresh, which measures the wait from this second; with the old start,
    // the next gift could look ready at once.
    SetTimeAdsReward(second);
    UpdateCountReceive();
}

// The popup calls this as it opens, before the gift is counted, hence the + 1: at count 1 it gives
// listTime[2], the wait that ReceiveGift starts when the count becomes 2.
int GiftBoxBtnCtrl::GetNextTime() const {
    return WaitAt(CountReceive() + 1);
}

GiftBoxData GiftBoxData::Parse(const nlohmann::json& document, std::string_view file) {
    GiftBoxData data;
    const auto& waits = AssetJson::Array(document, "listTime", file, "");
    if (waits.size() < static_cast<size_t>(GiftBoxBtnCtrl::kGiftsPerDay))
        AssetJson::Fail(file, "listTime", "needs at least five waits");
    for (size_t i = 0; i < waits.size(); ++i) {
        const std::string where = "listTime[" + std::to_string(i) + "]";
        if (!waits[i].is_number_integer()) AssetJson::Fail(file, where, "not a whole number");
        // Read as 64 bits so that the range check sees the value before it is narrowed to int.
        const auto v = waits[i].get<std::int64_t>();
        // A second of the day never passes 86399 and a new day restarts the waits, so a wait of a
        // whole day could not run out.
        if (v <= 0 || v >= GiftBoxBtnCtrl::kSecondsPerDay)
            AssetJson::Fail(file, where, "not a wait of 1 to 86399 seconds");
        data.listTime.push_back(static_cast<int>(v));
    }
    return data;
}

GiftBoxData GiftBoxData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
