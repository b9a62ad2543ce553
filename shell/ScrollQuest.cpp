/*
 * Feeds the recycling list from evaluated copies of the unclaimed quests. InitData fills two
 * copies, _listDataUnClaim and _listData; the list reads the second through GetItemCount and
 * SetCell, and RemoveData takes a claimed record out of both. ClaimAll refreshes first, then its
 * coroutine claims through the active rows, pays the finished records still in _listData, and
 * rebuilds.
 */
#include "shell/ScrollQuest.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "framework/kit/dialog/DialogManager.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/ui/ScrollRect.h"
#include "shell/HudCounters.h"
#include "shell/ItemQuest.h"
#include "shell/QuestDialog.h"

using platform::Ref;

void ScrollQuest::InitData(SO_QuestData* table) {
    _questData = table;
    _listDataUnClaim = table ? table->QuestDatasUnClaim() : std::vector<::QuestData>{};
    _dataLength = static_cast<int>(_listDataUnClaim.size());
    _listData.clear();
    // Has to run before the copy and before HaveDoneQuest below: QuestDatasUnClaim hands out
    // unevaluated records, and SortData is what fills in their progress and done flags.
    if (table) table->SortData(_listDataUnClaim);
    _listData = _listDataUnClaim;
    if (QuestDialog* screen = Brask::DialogManager::Get<QuestDialog>())
        screen->SetSpriteClaim(SO_QuestData::HaveDoneQuest(_listData));
    if (recyclingList) recyclingList->Initialize(*this);
    _listItemQuest.clear();
}

int ScrollQuest::GetItemCount() {
    return static_cast<int>(_listData.size());
}

void ScrollQuest::SetCell(platform::RectTransform& cell, int index) {
    if (index < 0 || index >= GetItemCount()) return;
    if (auto* row = cell.GetComponent<ItemQuest>())
        row->InitItem(_listData[static_cast<size_t>(index)], index, this);
}

void ScrollQuest::Refresh() {
    InitData(SO_QuestData::Current());
}

void ScrollQuest::Refresh2() {
    if (CanRefresh) Refresh();
}

void ScrollQuest::RemoveData(const ::QuestData& record) {
    auto unclaimed = std::find(_listDataUnClaim.begin(), _listDataUnClaim.end(), record);
    if (unclaimed != _listDataUnClaim.end()) _listDataUnClaim.erase(unclaimed);
    auto shown = std::find(_listData.begin(), _listData.end(), record);
    if (shown != _listData.end()) _listData.erase(shown);
}

void ScrollQuest::RemoveData(int index) {
    if (index < 0) return;
    const auto i = static_cast<std::ptrdiff_t>(index);
    // The index is checked against each list's own size, so a list that is too short is left
    // alone.
    if (index < static_cast<int>(_listDataUnClaim.size()))
        _listDataUnClaim.erase(_listDataUnClaim.begin() + i);
    if (index < static_cast<int>(_listData.size())) _listData.erase(_listData.begin() + i);
}

void ScrollQuest::ClaimAll(std::function<void()> onDone) {
    if (!SO_QuestData::HaveDoneQuest(_listDataUnClaim)) {
        if (onDone) onDone();
        return;
    }
    Refresh();
    StartCoroutine(ClaimAllRoutine(std::move(onDone)));
}

void ScrollQuest::GetReward(const ::QuestData& record) {
    // Type 0 pays gold; any other value pays gems.
    if (record.TypeReward == 0)
        HudCounters::AddGold(record.QuestReward, 1);
    else
        HudCounters::AddGem(record.QuestReward, 1);
}

std::vector<ItemQuest*> ScrollQuest::ActiveRows() const {
    std::vector<ItemQuest*> rows;
    platform::RecyclingVerticalList* list = recyclingList.get();
    if (!list) return rows;
    // A scroll rect assigned on the list wins; otherwise the one on the list's own object is used.
    platform::ScrollRect* scroll =
        list->scrollRect ? list->scrollRect.get() : list->GetComponent<platform::ScrollRect>();
    platform::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return rows;
    for (int i = 0; i < content->childCount(); ++i) {
        platform::GameObject& go = content->GetChild(i)->gameObject();
        if (!go.activeInHierarchy()) continue;
        if (auto* row = go.GetComponent<ItemQuest>()) rows.push_back(row);
    }
    return rows;
}

platform::Routine ScrollQuest::ClaimAllRoutine(std::function<void()> onDone) {
    co_await platform::WaitForSeconds{kClaimStep};
    _listItemQuest.clear();
    for (ItemQuest* row : ActiveRows()) _listItemQuest.emplace_back(row);
    // The loop walks a copy because InitData clears _listItemQuest, and a refresh can come during
    // the waits below.
    const std::vector<Ref<ItemQuest>> rows = _listItemQuest;
    for (const Ref<ItemQuest>& row : rows) {
        if (!row || !row->QuestDone()) continue;
        row->ClaimReward(false);
        co_await platform::WaitForSeconds{kClaimStep};
    }
    co_await platform::WaitForSeconds{kClaimSettle};
    // Counting down keeps the remaining indexes valid after an erase: three records are visited as
    // 2, 1, 0, and an empty list skips the loop. The size is tested again because RemoveData
    // shortens the list.
    for (size_t i = _listData.size(); i-- > 0;) {
        if (i >= _listData.size()) continue;
        const ::QuestData record = _listData[i];
        if (!record.QuestDone) continue;
        {
            // The transaction's scope spans both the claimed id and its payment, and closes before
            // the lists change.
            platform::StoreTransaction claim;
            SO_QuestData::AddQuestComplete(record.Id);
            GetReward(record);
        }
        RemoveData(record);
    }
    Refresh();
    if (onDone) onDone();
}
