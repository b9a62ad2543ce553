/*
 * Binds a list cell to a quest and carries out its claim. InitItem resets everything an earlier
 * quest left on the cell, because the list reuses its rows. A claim runs from ClaimReward through
 * GetReward, which pays at once, to OnActionClaim, which removes the quest from the list's data
 * and starts the delayed slide. The list's CanRefresh flag is off while the claimed row waits.
 */
#include "shell/ItemQuest.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/TrackingData.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/HudCounters.h"
#include "shell/ScrollQuest.h"
#include "ui/SpawnImageBuilder.h"

using platform::Ref;
using platform::Vector3;

void ItemQuest::Start() {
    if (_btnCollect) _btnCollect->onClick.AddListener(this, &ItemQuest::ClickClaimReward);
}

void ItemQuest::InitItem(const QuestData& record, int index, ScrollQuest* list) {
    _questData = record;
    _scrollQuest = list;
    Vector3 p = transform().localPosition();
    // A row that was claimed has slid 800 to the left, so x goes back to 0 while the list's own y
    // and z are kept.
    transform().SetLocalPosition({0, p.y, p.z});
    _index = index;
    _currentDone = record.QuestDone;
    if (!_soQuestData) _soQuestData = SO_QuestData::Current();

    const bool done = _currentDone;
    _iconQuests = _soQuestData ? _soQuestData->GetIconQuest(record.TypeQuest) : Sprite2{};
    if (_iconQuest) _iconQuest->SetSprite(done ? _iconQuests.Sprite_2 : _iconQuests.Sprite_1);
    if (_bgQuest) _bgQuest->SetSprite(done ? _bgQuests.Sprite_2 : _bgQuests.Sprite_1);

    if (_objReward[0]) _objReward[0]->SetActive(true);
    if (_objReward[1]) _objReward[1]->SetActive(false);
    if (_vfxClaim) _vfxClaim->SetActive(done);
    if (_iconReward && _soQuestData)
        _iconReward->SetSprite(_soQuestData->GetIconReward(record.TypeReward));

    if (_textQuest) _textQuest->SetText(record.QuestName);
    if (_textReward) _textReward->SetText("x" + std::to_string(record.QuestReward));
    if (_textCurrentProgress) _textCurrentProgress->SetText(std::to_string(record.CurrentProgress));

    gameObject().SetName("Quest_index_" + std::to_string(index));

    // A slide left from the previous quest would drag the newly bound row away. Killing it with
    // false stops it where it is, without jumping to its end.
    _twMoveLeft.Kill(false);
    _twMoveLeft = {};
    _claim = false;

    UpdateProgress();
    UpdateButtonStatus(done);
}

void ItemQuest::ClickClaimReward() {
    GameGlobalManager::LogEventProxy(TrackingData::QuestScreenClickEventName,
                                     {TrackingData::UiNameParamName, "claim"});
    ClaimReward(true);
}

// The flag lets a second call for the same binding return before anything is paid; InitItem clears
// it for the next quest. The transaction lives until the end of the function, so it spans both the
// claim record and the payment.
void ItemQuest::ClaimReward(bool refresh) {
    if (_claim) return;
    _claim = true;
    platform::StoreTransaction claim;  // the quest marked claimed and its reward: one commit
    SO_QuestData::AddQuestComplete(_questData.Id);
    if (_btnCollect) _btnCollect->SetInteractable(false);
    GetReward();
    OnActionClaim(refresh);
}

void ItemQuest::GetReward() {
    // Reward type 0 is gold and every other value is paid as gems.
    const bool gold = _questData.TypeReward == 0;
    if (gold)
        HudCounters::AddGold(_questData.QuestReward, 1);
    else
        HudCounters::AddGem(_questData.QuestReward, 1);
    platform::Transform* icon = gold ? HudCounters::GoldIcon() : HudCounters::GemIcon();
    // The reward is already paid here; without a counter icon to fly to, only the flying images
    // are skipped.
    if (!icon) return;
    SpawnImageBuilder()
        .SetIndexIcon(_questData.TypeReward)
        .SetStartTransform(_iconReward ? &_iconReward->transform() : &transform())
        .SetEndPoint(icon)
        .SetTimeDestroyed(5)
        .BuildWithTransform();
}

void ItemQuest::OnActionClaim(bool refresh) {
    if (_bgQuest) _bgQuest->SetSprite(_bgQuests.Sprite_1);
    if (_objReward[0]) _objReward[0]->SetActive(false);
    if (_objReward[1]) _objReward[1]->SetActive(true);
    ScrollQuest* list = _scrollQuest.get();
    if (list) {
        // CanRefresh goes off before the quest leaves the data, and ItemMoveLeft turns it on again
        // only when asked to refresh.
        list->CanRefresh = false;
        list->RemoveData(_questData);
    }
    // The slide ends 1.65 s from now (1.5 + 0.15), and the list may be gone by then, so the
    // callback holds a Ref and tests it.
    Ref<ScrollQuest> target(list);
    ItemMoveLeft(
        kSlideDelay,
        [target] {
            if (target) target->Refresh2();
        },
        refresh);
}

// The label rides along the bar with the fill: 3 of 4 gives 0.75 and x = 0.75 * 425 = 318.75.
// Progress of 7 of 5 is capped at 1, and a target of 0 leaves the bar empty instead of dividing by
// zero.
void ItemQuest::UpdateProgress() {
    float fill = 0;
    if (_questData.TargetProgress != 0)
        fill = std::min(static_cast<float>(_questData.CurrentProgress) /
                            static_cast<float>(_questData.TargetProgress),
                        1.0f);
    if (_imgProgress) _imgProgress->SetFillAmount(fill);
    if (_textCurrentProgress)
        _textCurrentProgress->transform().SetLocalPosition({fill * _maxProgress, 0, 0});
}

void ItemQuest::UpdateButtonStatus(bool value) {
    if (_btnCollect) _btnCollect->SetInteractable(value);
}

// The end position is taken from the row's x at the time of the call, before the delay: from 0 it
// is -800.
void ItemQuest::ItemMoveLeft(float delay, std::function<void()> onDone, bool refresh) {
    const float x = transform().localPosition().x - kSlideDistance;
    Ref<ScrollQuest> list = _scrollQuest;
    _twMoveLeft = platform::tweens::LocalMoveX(transform(), x, kSlideTime)
                      .SetEase(platform::Ease::Linear)
                      .SetDelay(delay)
                      .OnStart([list, refresh] {
                          if (refresh && list) list->CanRefresh = true;
                      })
                      .OnComplete(std::move(onDone));
}

void ItemQuest::SetPosY() {
    const Vector3 p = transform().localPosition();
    transform().SetLocalPosition({0, static_cast<float>((_index % 9) + 1) * 160.4351f, p.z});
}

void ItemQuest::ItemMoveUp(std::function<void()> onDone) {
    --_index;
    const float y = static_cast<float>(_index % 9) * -160.4351f;
    platform::tweens::LocalMoveY(transform(), y, 0.25f)
        .SetEase(platform::Ease::Linear)
        .OnComplete(std::move(onDone));
}

platform::Routine ItemQuest::IE_Delay(float delay, std::function<void()> onDone) {
    co_await platform::WaitForSeconds{delay};
    if (onDone) onDone();
}
