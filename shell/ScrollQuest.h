#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "shell/QuestData.h"
#include "shell/SO_QuestData.h"

class ItemQuest;

// The quest list: the evaluated unclaimed quests, nearest to completion first, as the data
// source of the screen's recycling list (one ItemQuest per visible row).
class ScrollQuest : public platform::Behaviour, public platform::IRecyclingListDataSource {
public:
    static constexpr float kClaimStep = 0.15f;
    static constexpr float kClaimSettle = 1.5f;

    platform::Ref<platform::RecyclingVerticalList> recyclingList;
    // Whether the end of a row's slide-out rebuilds the list.
    bool CanRefresh = false;

    // Evaluates and sorts the unclaimed quests of `table`, sets the quest screen's claim-all
    // look, and rebuilds the list.
    void InitData(SO_QuestData* table);
    int GetItemCount() override;
    void SetCell(platform::RectTransform& cell, int index) override;
    // Fills the list from the player-data root's quest table; Refresh2 does so only while
    // CanRefresh is set.
    void Refresh();
    void Refresh2();
    // Removes the first equal record from the evaluated list, then from the shown list.
    void RemoveData(const ::QuestData& record);
    void RemoveData(int index);
    // Claims every finished quest: the shown rows one by one (0.15 s apart, with icons),
    // then, 1.5 s later, the finished quests without a row (paid without icons), then
    // rebuilds the list and calls onDone. With nothing finished, onDone at once.
    void ClaimAll(std::function<void()> onDone);
    // Pays a quest's reward through the HUD counters, without icons.
    static void GetReward(const ::QuestData& record);

    const std::vector<::QuestData>& QuestData() const { return _listData; }
    const std::vector<::QuestData>& ListDataUnClaim() const { return _listDataUnClaim; }
    int DataLength() const { return _dataLength; }

private:
    platform::Routine ClaimAllRoutine(std::function<void()> onDone);
    std::vector<ItemQuest*> ActiveRows() const;

    platform::Ref<SO_QuestData> _questData;
    int _dataLength = 0;
    std::vector<::QuestData> _listData;
    std::vector<platform::Ref<ItemQuest>> _listItemQuest;
    std::vector<::QuestData> _listDataUnClaim;
};
