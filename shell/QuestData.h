#pragma once

#include <string>

// One quest: a row of the quest table, or a copy of it evaluated against the player's
// counters. A plain value; two records are equal when all their fields are.
struct QuestData {
    int Id = 0;          // unique in the table; written to "quest_complete" when claimed
    int TypeQuest = 0;   // progress rule 0 to 4; also the index of the quest's icon pair
    int TypeReward = 0;  // 0 gold, any other value gems; also the reward icon index
    int QuestReward = 0;
    std::string QuestName;    // shown on the row; the progress rules read it too
    int CurrentProgress = 0;  // computed, never above TargetProgress
    int TargetProgress = 0;
    bool QuestDone = false;  // CurrentProgress == TargetProgress

    friend bool operator==(const QuestData&, const QuestData&) = default;
};
