#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ECardRarity.h"
#include "data/EMiniGame.h"
#include "data/TableFault.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "shell/QuestCounters.h"
#include "shell/QuestData.h"
#include "shell/Sprite2.h"

// The quest table: the quests in designer order with their icons, the progress rules and the
// claimed-quest list. Nothing of a quest's progress is saved: every list is evaluated afresh
// from the player's counters, and the only saved quest state is the text "quest_complete" of
// the claimed ids ("5,7,12", in claim order). The table rows themselves are never evaluated;
// every operation works on copies.
//
// Progress rules (name tests look for lower-cased enumeration names in the lower-cased name,
// trying the members in value order):
//   0  packs bought in the store's current collection
//   1  owned cards of the first rarity named (Common ... Ultimate); 0 without one
//   2  battles finished when the name has "pvp", else the named mini-game's level - 1
//   3  1 once the login-day count reaches the name's last word, else 0
//   4  1 once the mini-games started reach the named game's unlock threshold; without a
//      game name, 1 for "pvp" once more than 3 were started
class SO_QuestData : public platform::Object {
public:
    static constexpr const char* kFile = "quests.json";
    static constexpr const char* kResourcePath = "SO/QuestData";
    static constexpr int kQuestTypeCount = 5;

    SO_QuestData() = default;
    SO_QuestData(std::vector<Sprite2> iconQuests,
                 std::vector<platform::Ref<platform::Sprite>> iconRewards,
                 std::vector<QuestData> questData);

    // The table itself.
    const std::vector<QuestData>& QuestDatas() const { return _questData; }
    // Copies of the rows, in table order, without the claimed ones; not evaluated. Rereads
    // "quest_complete".
    std::vector<QuestData> QuestDatasUnClaim();
    // Evaluates every record in place, then orders them by progress ratio (single
    // precision), highest first; ties keep their order.
    void SortData(std::vector<QuestData>& list) const;
    // Sets the second record's progress to the first's rule value capped at its target, and
    // its done flag.
    // Callers pass the same record twice.
    void SetQuestData(const QuestData& questData, QuestData& refQuestData) const;
    // Some record has reached its target (meaningful on an evaluated list).
    static bool HaveDoneQuest(const std::vector<QuestData>& list);
    // HaveDoneQuest on the unevaluated unclaimed copies.
    bool HaveDoneQuestt();
    // The first record short of its target, or the empty record.
    static QuestData GetHighestProgressQuest(const std::vector<QuestData>& list);
    // The icon pair of a quest type and the reward icon of a reward type; empty or null
    // outside the tables.
    Sprite2 GetIconQuest(int type) const;
    platform::Sprite* GetIconReward(int type) const;
    static int GetMinValue(int value, int minValue) { return value < minValue ? value : minValue; }

    // The rule's value before the cap.
    int ProgressValue(const QuestData& questData) const;
    // Null: the game's counters.
    void SetCounters(const QuestCounters* counters) { counters_ = counters; }

    // Appends a claimed id to "quest_complete" (alone when the text is empty, else after a ",").
    static void AddQuestComplete(int id);
    // The claimed ids as last read by QuestDatasUnClaim.
    const std::vector<std::string>& ListIDComplete() const { return _listIDComplete; }

    static constexpr const char* kSheet = "Main Quest";
    // The fields of columns A to G of the sheet; E is not read, F names the reward's kind.
    static constexpr const char* kColumns[7] = {"Id", "QuestName",  "TypeQuest",  "TargetProgress",
                                                "",   "TypeReward", "QuestReward"};

    // The designer's import: empties the table, then fills it from the sheet "Main Quest" of
    // the workbook (by default the data folder's KQ31.xlsx), a quest per row after the first
    // up to the last that holds a value; the reward is gold when F has "coin", else gems. A
    // cell that does not hold what its field needs, or a blank row, is logged as an error
    // naming the cell and its row is skipped. False when the workbook or its sheet could not
    // be read (the table stays empty).
    // Built in the importers library (importers/), which the game does not link.
    bool Setup();
    bool Setup(const std::filesystem::path& workbook);
    // The quest file's text with these quests, its icon tables taken from `existingText`
    // (the file as it is), in the form kept in assets/.
    static std::string TableText(std::string_view existingText,
                                 const std::vector<QuestData>& quests);

    // What the rules read in a name.
    static std::optional<ECardRarity> RarityInName(std::string_view questName);
    static std::optional<EMiniGame> MiniGameInName(std::string_view questName);
    static bool HasPvpInName(std::string_view questName);
    // The last blank-separated word as a decimal integer (optional sign).
    static std::optional<int> LastWordNumber(std::string_view questName);

    // The table of assets/quests.json: an icon pair per quest type, the two reward icons and
    // the quests. Each quest is checked against its rule (a name its rule can read, a target
    // its rule can reach, a known reward type, a positive reward, a unique id); a failure
    // throws AssetError naming the file and the row.
    static std::unique_ptr<SO_QuestData> Parse(const nlohmann::json& document,
                                               std::string_view file);
    static std::unique_ptr<SO_QuestData> Load(std::string_view file = kFile);
    // What breaks a quest's rule (the first fault found), read from the file or the workbook.
    static std::optional<TableFault> Check(const std::vector<QuestData>& quests);
    // The game's table: the player-data root's quest table, or when the scene set none, the
    // table loaded at kResourcePath (from kFile), which is then set there.
    static SO_QuestData* Current();

private:
    // The claimed ids of "quest_complete". A damaged list is kept aside and stored again as
    // its ids that read, or, with none, as the quests done now.
    std::vector<std::string> ClaimedIds() const;
    const QuestCounters& Counters() const {
        return counters_ ? *counters_ : QuestCounters::Stored();
    }

    std::vector<Sprite2> _iconQuests;
    std::vector<platform::Ref<platform::Sprite>> _iconRewards;
    std::vector<QuestData> _questData;
    std::vector<std::string> _listIDComplete;
    const QuestCounters* counters_ = nullptr;
};
