/*
 * Runs one round of the gift popup, from opening to payout. Show resets the boxes and the timer;
 * ClickShow draws the tier, counts the gift and starts Reveal; closing, claim-all or the timer
 * then ends the round. isUpdateTime marks that a pick was made and gates a second pick, the
 * countdown and the payment on closing, so Show must clear it. idChosen and the two arrays of
 * other boxes carry the result into the coroutines. The ways out all bring back the home button
 * and the preview model.
 */
#include "shell/GiftBoxPanel.h"

#include <utility>

#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/HomeScreenParts.h"

using Brask::DialogManager;
using platform::Ref;
using platform::WaitForSeconds;

int GiftBoxPanel::TierOfDraw(int r) {
    if (r <= 6) return 0;
    if (r <= 9) return 1;
    return 2;
}

// Others(1) gives {0, 2}. The n < 2 test keeps the write inside the array even for a value outside
// 0 to 2, which would match nothing.
std::array<int, 2> GiftBoxPanel::Others(int taken) {
    std::array<int, 2> out{};
    size_t n = 0;
    for (int i = 0; i < 3 && n < 2; ++i)
        if (i != taken) out[n++] = i;
    return out;
}

void GiftBoxPanel::Awake() {
    if (m_CloseBtn) m_CloseBtn->onClick.AddListener(this, &GiftBoxPanel::ClosePopup);
    if (m_BgBtn) m_BgBtn->onClick.AddListener(this, &GiftBoxPanel::ClosePopup);
    for (int i = 0; i < static_cast<int>(boxItems.size()); ++i) {
        BoxItem* box = boxItems[static_cast<size_t>(i)].get();
        if (!box || !box->clickBtn) continue;
        // The listener holds a Ref and its own copy of i, so a tap does nothing once the panel is
        // gone and each box reports its own index.
        Ref<GiftBoxPanel> self(this);
        box->clickBtn->onClick.AddListener([self, i] {
            if (self) self->ClickShow(i);
        });
    }
    if (m_ClaimAllBtn) m_ClaimAllBtn->onClick.AddListener(this, &GiftBoxPanel::ClaimAll);
}

void GiftBoxPanel::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    // A new number for each showing lets an ad callback left over from an earlier one be told
    // apart and dropped.
    ++showing_;
    GiftBoxBtnCtrl* button = DialogManager::Get<GiftBoxBtnCtrl>();
    const int t = button ? button->GetNextTime() : 0;
    // Cleared before UpdateTime, or a pick left from the last showing would be claimed again when
    // the wait is zero.
    isUpdateTime = false;
    // Keeps UpdateTime from restoring the home screen in the middle of Show, which still hides the
    // button and model below; the check at the end does it instead.
    inShow_ = true;
    UpdateTime(static_cast<float>(t));
    inShow_ = false;
    currTime = static_cast<float>(t);
    DialogManager::Hide<GiftBoxBtnCtrl>();
    for (const Ref<BoxItem>& box : boxItems)
        if (box) box->Init();
    isUpdateTime = false;
    SetButtonsInteractable(true);
    if (m_ClaimAllBtn) m_ClaimAllBtn->SetInteractable(true);
    if (m_ChooseGiftTxt) m_ChooseGiftTxt->SetActive(true);
    if (m_ClaimAllBtn) m_ClaimAllBtn->gameObject().SetActive(false);
    SetHomePreviewModelShown(false);
    // A showing with no wait to count closes at once.
    if (!gameObject().activeSelf()) RestoreHome();
}

void GiftBoxPanel::Update() {
    if (!isUpdateTime) return;
    currTime -= platform::Time::deltaTime();
    UpdateTime(currTime);
}

void GiftBoxPanel::UpdateTime(float seconds) {
    if (m_TimeTxt) m_TimeTxt->SetText(GiftBoxBtnCtrl::TimeText(seconds));
    if (!GiftBoxBtnCtrl::IsZeroTime(seconds)) return;
    // A popup that closes itself still pays the gift picked in this showing, and leaves the
    // home screen as its close button does.
    if (isUpdateTime) {
        if (BoxItem* picked = boxItems[static_cast<size_t>(idChosen)].get()) picked->Claim();
    }
    Hide(nullptr);
    if (!inShow_) RestoreHome();
}

void GiftBoxPanel::RestoreHome() {
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    SetHomePreviewModelShown(true);
}

void GiftBoxPanel::ClickShow(int id) {
    if (isUpdateTime || id < 0 || id >= static_cast<int>(boxItems.size())) return;
    // The upper bound is not drawn, which gives the 1 to 10 that TierOfDraw expects.
    const int r = platform::Random::Range(1, 11);
    const int tier = TierOfDraw(r);
    typeRand = tier;
    idChosen = id;
    // The gift counted and the picked gift paid are one commit; its claim shows it arriving.
    platform::StoreTransaction pick;
    if (GiftBoxBtnCtrl* button = DialogManager::Get<GiftBoxBtnCtrl>()) button->ReceiveGift();
    isUpdateTime = true;
    // Both arrays must be set before Reveal starts. Picking box 1 with tier 0 gives boxes {0, 2}
    // and tiers {1, 2}.
    otherIds_ = Others(id);
    otherTiers_ = Others(tier);
    // Comes before Pay because Reveal is where the picked box receives its tier; Pay is given
    // none.
    StartCoroutine(Reveal());
    if (BoxItem* picked = boxItems[static_cast<size_t>(idChosen)].get()) picked->Pay();
}

platform::Routine GiftBoxPanel::Reveal() {
    if (m_CloseBtn) m_CloseBtn->SetInteractable(false);
    if (BoxItem* picked = boxItems[static_cast<size_t>(idChosen)].get())
        picked->Open(typeRand, true);
    if (m_ChooseGiftTxt) m_ChooseGiftTxt->SetActive(false);
    co_await WaitForSeconds{2};
    const int b = platform::Random::Range(0, 2);
    // The box order stays and only the tiers swap: with {1, 2}, a coin of 0 opens tier 2 first,
    // then tier 1.
    if (b != 1) std::swap(otherTiers_[0], otherTiers_[1]);
    if (BoxItem* box = boxItems[static_cast<size_t>(otherIds_[0])].get())
        box->Open(otherTiers_[0], false);
    co_await WaitForSeconds{0.6};
    if (BoxItem* box = boxItems[static_cast<size_t>(otherIds_[1])].get())
        box->Open(otherTiers_[1], false);
    co_await WaitForSeconds{1};
    if (m_ClaimAllBtn) m_ClaimAllBtn->gameObject().SetActive(true);
    if (m_CloseBtn) m_CloseBtn->SetInteractable(true);
}

void GiftBoxPanel::ClosePopup() {
    StartCoroutine(CloseRoutine());
}

platform::Routine GiftBoxPanel::ScaleOut() {
    platform::Transform& t = transform();
    platform::tweens::Scale(t, 1.1f, 0.2f).SetEase(platform::Ease::Linear);
    co_await WaitForSeconds{0.2};
    // The waits match the tween times, so this one starts from 1.1 and leaves the panel at scale 1
    // for its next showing.
    platform::tweens::Scale(t, 1.0f, 0.1f).SetEase(platform::Ease::Linear);
    co_await WaitForSeconds{0.1};
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    Hide(nullptr);
    SetHomePreviewModelShown(true);
}

platform::Routine GiftBoxPanel::CloseRoutine() {
    // Off first, so that another tap cannot start a second close and claim.
    SetButtonsInteractable(false);
    if (isUpdateTime) {
        if (BoxItem* picked = boxItems[static_cast<size_t>(idChosen)].get()) picked->Claim();
        co_await WaitForSeconds{0.65};
        AudioManager::Instance()->PlayOneShot("CoinsAdd", 1, 1);
        co_await WaitForSeconds{0.35};
    }
    co_await ScaleOut();
}

void GiftBoxPanel::ClaimAll() {
    if (GameGlobalManager::isNoAds()) {
        ClaimReward();
        return;
    }
    Ref<GiftBoxPanel> self(this);
    const int showing = showing_;
    // Pays only the showing that asked, and only while it is still open.
    GameGlobalManager::ShowRewardAdsProxy(
        kClaimAllPlacement,
        [self, showing] {
            if (self && self->showing_ == showing && self->gameObject().activeInHierarchy())
                self->ClaimReward();
        },
        nullptr, nullptr);
}

void GiftBoxPanel::ClaimReward() {
    StartCoroutine(ClaimRewardRoutine());
}

platform::Routine GiftBoxPanel::ClaimRewardRoutine() {
    SetButtonsInteractable(false);
    if (m_ClaimAllBtn) m_ClaimAllBtn->SetInteractable(false);
    {
        // The inner block ends the transaction before the first wait, so it does not stay open
        // across frames.
        platform::StoreTransaction claim;  // the three gifts: one commit
        for (int id : {idChosen, otherIds_[0], otherIds_[1]})
            if (BoxItem* box = boxItems[static_cast<size_t>(id)].get()) box->Claim();
    }
    co_await WaitForSeconds{0.65};
    AudioManager::Instance()->PlayOneShot("CoinsAdd", 1, 1);
    co_await WaitForSeconds{1.35};
    co_await ScaleOut();
}

void GiftBoxPanel::SetButtonsInteractable(bool value) {
    if (m_CloseBtn) m_CloseBtn->SetInteractable(value);
    if (m_BgBtn) m_BgBtn->SetInteractable(value);
}
