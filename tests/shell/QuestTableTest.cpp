/*
 * Checks how quest rows turn into progress, how claimed quests are filtered and sorted, and which
 * rows the loader refuses. A row's TypeQuest picks the rule, and for most rules words in its
 * QuestName pick the counter or threshold to read. The fixture writes those counters through the
 * game's own data services into a preference store it owns, and the table reads them back when a
 * quest is evaluated. Counters therefore have to be in place before evaluation, and cases that
 * share a fixture must clear the store between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/AssetFiles.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "shell/SO_QuestData.h"

using platform::GameObject;
using platform::PlayerPrefs;

namespace {

// Leaves CurrentProgress and QuestDone at their defaults, so any progress a test sees was put
// there by evaluation.
QuestData Quest(int id, int type, const std::string& name, int target, int reward = 10,
                int rewardType = 0) {
    QuestData q;
    q.Id = id;
    q.TypeQuest = type;
    q.QuestName = name;
    q.TargetProgress = target;
    q.QuestReward = reward;
    q.TypeReward = rewardType;
    return q;
}

// The player data root with its card service, the mini-game progress, and a table built in
// the test; the rules read the real preference keys.
class QuestTableTest : public ::testing::Test {
public:
    // Members are built in this order and destroyed in reverse: the store must outlive the scope
    // that points PlayerPrefs at it, and both are in place before the engine and the services.
    // They are public because the case lambdas reach them through a QuestTableTest reference,
    // which protected access would not allow from a test body.
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    platform::Engine engine;
    GameObject* root = GameObject::Create("DataManager");
    CardDataManager* cards =
        GameObject::Create("Cards", &root->transform())->AddComponent<CardDataManager>();
    DataManager* data = root->AddComponent<DataManager>();
    DataMiniGameManager* minigames =
        GameObject::Create("DataMiniGameManager")->AddComponent<DataMiniGameManager>();

    // Adds to the cards already unlocked, so calls for different rarities build up. IDs start at
    // 100 times the rarity value plus one: value 2 with a count of 2 gives 300 and 301. A second
    // call for the same rarity would repeat the IDs, and more than 100 cards would run into the
    // next rarity's range.
    void OwnCards(ECardRarity rarity, int count) {
        auto owned = cards->GetListCardUnlock();
        for (int i = 0; i < count; ++i) {
            CardDataSO card;
            card.ID = std::to_string(100 * (static_cast<int>(rarity) + 1) + i);
            card.Rarity = static_cast<int>(rarity);
            owned.push_back(card);
        }
        cards->SaveToPlayerPrefs(owned);
    }
    // Saves a complete list without reading the one already stored, unlike OwnCards. IDs cycle
    // through 0 to 9, so 12 packs hold IDs 0 and 1 twice.
    void BuyPacks(int count) {
        std::vector<ItemPackShopData> bought(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) bought[static_cast<size_t>(i)].ID = i % 10;
        cards->SaveListCardBoughtItemShop(bought);
    }
    // Evaluates one row through a table that holds nothing else. The same copy is passed as both
    // arguments of SetQuestData, so the result lands in it and the caller's row stays as it was.
    QuestData Evaluated(const QuestData& q) {
        SO_QuestData table({}, {}, {q});
        QuestData copy = q;
        table.SetQuestData(copy, copy);
        return copy;
    }
};

TEST_F(QuestTableTest, RulesReadTheirCountersByName) {
    struct Case {
        const char* what;
        QuestData quest;
        std::function<void(QuestTableTest&)> arrange;
        int current;
        bool done;
    };
    // Progress is capped at the target, and the quest is done once it gets there: 12 packs against
    // 10 read as 10. Level rules count levels cleared, one less than the stored level, so level 6
    // gives 5. Login and unlock rules yield only 0 or 1, because they compare a counter with a
    // threshold. A name or type that no rule understands gives 0 and does not fail.
    const std::vector<Case> cases = {
        {"packs: none bought", Quest(1, 0, "Buy 3 card packs", 3), [](auto&) {}, 0, false},
        {"packs: two of three", Quest(1, 0, "Buy 3 card packs", 3), [](auto& t) { t.BuyPacks(2); },
         2, false},
        {"packs: 12 against 10 is capped and finished", Quest(1, 0, "Buy 10 card packs", 10),
         [](auto& t) { t.BuyPacks(12); }, 10, true},
        {"packs: the next collection counts afresh", Quest(1, 0, "Buy 3 card packs", 3),
         [](auto& t) {
             // The purchases come before the theme change, so all five belong to the earlier
             // collection and the result is 0, not the capped 3.
             t.BuyPacks(5);
             t.data->SetThemeSelected(1);
         },
         0, false},
        {"cards: owned of the named rarity only", Quest(2, 1, "Collect 3 Rare cards", 3),
         [](auto& t) {
             // Six cards in total would be capped to 3 and finish the quest, so a result of 2
             // shows that the common ones are left out.
             t.OwnCards(ECardRarity::Rare, 2);
             t.OwnCards(ECardRarity::Common, 4);
         },
         2, false},
        {"cards: common and epic in one name count common",
         Quest(2, 1, "Collect 2 common or epic cards", 2),
         [](auto& t) {
             // Counting epic cards, or both rarities together, would reach the target of 2. Only a
             // count of the common card alone gives 1.
             t.OwnCards(ECardRarity::Epic, 2);
             t.OwnCards(ECardRarity::Common, 1);
         },
         1, false},
        {"cards: names are matched in any case", Quest(2, 1, "Own a LEGENDARY card", 1),
         [](auto& t) { t.OwnCards(ECardRarity::Legendary, 1); }, 1, true},
        {"cards: no rarity named gives 0", Quest(2, 1, "Collect 2 cards", 2),
         [](auto& t) { t.OwnCards(ECardRarity::Common, 5); }, 0, false},
        {"level: runner at level 1 gives 0", Quest(3, 2, "Clear 3 CardEvolution levels", 3),
         [](auto&) { DataMiniGameManager::SetCardEvolutionLevel(1); }, 0, false},
        {"level: memory pairs at level 6 gives 5", Quest(3, 2, "Clear 5 matchpair levels", 5),
         [](auto&) { DataMiniGameManager::SetMemCardLevel(6); }, 5, true},
        {"level: the picture puzzle reads its own level", Quest(3, 2, "Clear JigsawPuzzles", 4),
         [](auto&) {
             // The second level is a decoy: reading it would give 8, capped to 4, while the right
             // one gives 3 - 1 = 2.
             DataMiniGameManager::SetCombineCardLevel(3);
             DataMiniGameManager::SetSortCardLevel(9);
         },
         2, false},
        {"pvp: battles finished", Quest(4, 2, "Finish 3 PVP battles", 3),
         [](auto& t) { t.data->SetCountPlayPVP(2); }, 2, false},
        {"pvp before the mini-game name", Quest(4, 2, "PVP after SortPuzzle", 3),
         [](auto& t) {
             // Three battles finish the quest, whereas the game's level 2 would give only 1, so
             // pvp takes precedence here. Unlock quests decide the other way: with both in the
             // name, four rounds would be enough for pvp but the result is still 0, because the
             // game's threshold applies.
             t.data->SetCountPlayPVP(3);
             DataMiniGameManager::SetSortCardLevel(2);
         },
         3, true},
        {"level rule without pvp or a game gives 0", Quest(4, 2, "Play a lot", 3),
         [](auto& t) { t.data->SetCountPlayPVP(3); }, 0, false},
        {"login: day 7, six counted", Quest(5, 3, "Log in on day 7", 1),
         [](auto& t) { t.data->SetLoginDay(6); }, 0, false},
        {"login: day 7, seven counted", Quest(5, 3, "Log in on day 7", 1),
         [](auto& t) { t.data->SetLoginDay(7); }, 1, true},
        {"login: a last word that is no number gives 0", Quest(5, 3, "Log in on day seven", 1),
         [](auto& t) { t.data->SetLoginDay(30); }, 0, false},
        {"unlock: a game's threshold not reached", Quest(6, 4, "Unlock MatchPair", 1),
         [](auto& t) { t.data->SetCountPlayMiniGame(6); }, 0, false},
        {"unlock: a game's threshold reached", Quest(6, 4, "Unlock MatchPair", 1),
         [](auto& t) { t.data->SetCountPlayMiniGame(7); }, 1, true},
        {"unlock: pvp needs more than three rounds", Quest(6, 4, "Unlock PVP", 1),
         [](auto& t) { t.data->SetCountPlayMiniGame(3); }, 0, false},
        {"unlock: pvp after four rounds", Quest(6, 4, "Unlock PVP", 1),
         [](auto& t) { t.data->SetCountPlayMiniGame(4); }, 1, true},
        {"unlock: pvp with a game name follows the game",
         Quest(6, 4, "Unlock PVP and SortPuzzle", 1),
         [](auto& t) { t.data->SetCountPlayMiniGame(4); }, 0, false},
        {"unknown rule gives 0", Quest(7, 9, "Buy 3 card packs", 3), [](auto& t) { t.BuyPacks(3); },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the counters left by the previous case have to go before
        // this one arranges its own.
        PlayerPrefs::DeleteAll();
        c.arrange(*this);
        QuestData q = Evaluated(c.quest);
        EXPECT_EQ(q.CurrentProgress, c.current);
        EXPECT_EQ(q.QuestDone, c.done);
    }
}

TEST_F(QuestTableTest, ClaimedIdsLeaveTheUnclaimedList) {
    // The IDs 3, 5 and 33 overlap as text on purpose. Claims must be matched as whole entries: a
    // plain substring search for 3 would also hit a stored "33" and hide a quest that was never
    // claimed.
    SO_QuestData table({}, {}, {Quest(3, 0, "a", 1), Quest(5, 0, "b", 1), Quest(33, 0, "c", 1)});
    struct Case {
        const char* stored;
        std::vector<int> left;
    };
    const std::vector<Case> cases = {
        {"", {3, 5, 33}}, {"3", {5, 33}}, {"3,3", {5, 33}}, {"5,33", {3}}, {"33", {3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written straight to the key so that a repeated claim such as "3,3" can be tried. One
        // table serves all cases, which requires the claims to be read afresh on each
        // QuestDatasUnClaim call.
        PlayerPrefs::SetString("quest_complete", c.stored);
        std::vector<int> ids;
        for (const QuestData& q : table.QuestDatasUnClaim()) ids.push_back(q.Id);
        EXPECT_EQ(ids, c.left);
    }
}

TEST_F(QuestTableTest, ClaimsAppendInClaimOrder) {
    SO_QuestData::AddQuestComplete(5);
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "5");
    SO_QuestData::AddQuestComplete(7);
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "5,7");
    SO_QuestData::AddQuestComplete(12);
    // Read through the data manager this time, to show that it sees the same stored list as the
    // preference key.
    EXPECT_EQ(data->QuestComplete(), "5,7,12");
}

TEST_F(QuestTableTest, SortingPutsTheNearestFirstAndFinishedBeforeAll) {
    SO_QuestData table({}, {},
                       {Quest(1, 0, "Buy 10 card packs", 10), Quest(2, 2, "Win 2 pvp", 2),
                        Quest(3, 3, "Log in on day 1", 1)});
    // The counters are set after the table is built, so progress has to be worked out when the
    // list is requested or sorted, not at construction.
    BuyPacks(3);
    data->SetCountPlayPVP(1);
    data->SetLoginDay(1);
    std::vector<QuestData> list = table.QuestDatasUnClaim();
    // Unfinished quests are ordered by their share of the target, not by the raw count: 1 of 2 is
    // 0.5 and beats 3 of 10 at 0.3, although 3 is the larger count.
    table.SortData(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id, 3);  // finished
    EXPECT_EQ(list[1].Id, 2);  // 1 of 2
    EXPECT_EQ(list[2].Id, 1);  // 3 of 10
    EXPECT_TRUE(SO_QuestData::HaveDoneQuest(list));
    // Finished quests are passed over here, so the answer is Id 2 even though Id 3 leads the
    // sorted list.
    EXPECT_EQ(SO_QuestData::GetHighestProgressQuest(list).Id, 2);
    // The table rows themselves stay unevaluated.
    EXPECT_EQ(table.QuestDatas()[2].CurrentProgress, 0);
    // Row 2 is the quest with Id 3, which is finished in the list above. Evaluation works on
    // copies and must not write back into the table.
    EXPECT_FALSE(table.QuestDatas()[2].QuestDone);
}

TEST_F(QuestTableTest, HighestProgressOfAFinishedOrEmptyListIsTheEmptyRecord) {
    QuestData done = Quest(4, 3, "Log in on day 1", 1);
    done.CurrentProgress = 1;
    done.QuestDone = true;
    // A list of only finished quests gives the same default record as an empty list, so a caller
    // cannot tell the two apart by this result. HaveDoneQuest can.
    EXPECT_EQ(SO_QuestData::GetHighestProgressQuest({done}), QuestData{});
    EXPECT_EQ(SO_QuestData::GetHighestProgressQuest({}), QuestData{});
    EXPECT_FALSE(SO_QuestData::HaveDoneQuest({}));
}

TEST(QuestNames, LastWordNumbers) {
    EXPECT_EQ(SO_QuestData::LastWordNumber("Log in on day 7"), 7);
    EXPECT_EQ(SO_QuestData::LastWordNumber("12"), 12);
    EXPECT_EQ(SO_QuestData::LastWordNumber("day +3"), 3);
    EXPECT_EQ(SO_QuestData::LastWordNumber("day -3"), -3);
    // The whole text after the last space has to be a number with at most one sign. A trailing
    // space leaves an empty last word, and 99999999999 does not fit a 32-bit int, so both give no
    // value instead of a partial or wrapped one.
    EXPECT_EQ(SO_QuestData::LastWordNumber("day 7 "), std::nullopt);
    EXPECT_EQ(SO_QuestData::LastWordNumber("day 7x"), std::nullopt);
    EXPECT_EQ(SO_QuestData::LastWordNumber("day +-3"), std::nullopt);
    EXPECT_EQ(SO_QuestData::LastWordNumber("day 99999999999"), std::nullopt);
}

// The authored table covers every rule and every name its rules read.
TEST_F(QuestTableTest, AuthoredTableCoversEveryRule) {
    auto table = SO_QuestData::Load();
    const auto& quests = table->QuestDatas();
    // A lower bound, so quests can be added without touching this test.
    EXPECT_GE(quests.size(), 18u);
    std::set<int> types, rarities, games, rewards;
    bool pvpBattles = false, pvpUnlock = false;
    for (const QuestData& q : quests) {
        types.insert(q.TypeQuest);
        rewards.insert(q.TypeReward);
        // The optional is dereferenced directly, which relies on each card row naming a rarity.
        // The broken-rows test checks that Parse enforces this rule.
        if (q.TypeQuest == 1)
            rarities.insert(static_cast<int>(*SO_QuestData::RarityInName(q.QuestName)));
        // Rows with pvp in the name are kept out because they need not name a mini-game, and the
        // optional could then be empty.
        if (q.TypeQuest == 2 && !SO_QuestData::HasPvpInName(q.QuestName))
            games.insert(static_cast<int>(*SO_QuestData::MiniGameInName(q.QuestName)));
        if (q.TypeQuest == 2 && SO_QuestData::HasPvpInName(q.QuestName)) pvpBattles = true;
        if (q.TypeQuest == 4 && SO_QuestData::HasPvpInName(q.QuestName)) pvpUnlock = true;
    }
    // The sets are compared for equality, so an unexpected extra value fails the test just as a
    // missing one does.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(games, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(rewards, (std::set<int>{0, 1}));
    EXPECT_TRUE(pvpBattles);
    EXPECT_TRUE(pvpUnlock);
    EXPECT_NE(table->GetIconQuest(4).Sprite_2, nullptr);
    EXPECT_NE(table->GetIconReward(1), nullptr);
    // Reward types are 0 and 1 only. An index past them must give null and not read beyond the
    // icons.
    EXPECT_EQ(table->GetIconReward(2), nullptr);
}

TEST_F(QuestTableTest, BrokenRowsFailNamingTheFileAndTheRow) {
    // Holds five quest icon pairs and two reward icons, matching the five quest types and two
    // reward types, so that the icon section gives Parse nothing to reject and the failure comes
    // from the row under test.
    const std::string icons =
        R"("iconQuests":[{"normal":"a","done":"b"},{"normal":"a","done":"b"},{"normal":"a","done":"b"},)"
        R"({"normal":"a","done":"b"},{"normal":"a","done":"b"}],"iconRewards":["g","m"],)";
    // A valid first row puts the broken one at index 1, which proves that the message reports the
    // real position. Its Id of 1 also serves the duplicate case.
    const std::string good =
        R"({"Id":1,"QuestName":"Buy 3 card packs","TypeQuest":0,"TargetProgress":3,"TypeReward":0,"QuestReward":5})";
    struct Case {
        std::string row;
        std::string message;
    };
    // Each row breaks a single rule, so the expected message does not depend on the order of the
    // checks. The login row, for example, keeps the required target of 1 and is wrong only in its
    // name. A missing field is reported by its path, without the Id.
    const std::vector<Case> cases = {
        {R"({"Id":2,"QuestName":"Collect 2 cards","TypeQuest":1,"TargetProgress":2,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): a card quest's name names no rarity"},
        {R"({"Id":2,"QuestName":"Log in on day seven","TypeQuest":3,"TargetProgress":1,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): a login quest's name does not end with a day count"},
        {R"({"Id":2,"QuestName":"Unlock MatchPair","TypeQuest":4,"TargetProgress":2,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): TargetProgress 2: a login or unlock quest needs 1"},
        {R"({"Id":2,"QuestName":"Play","TypeQuest":2,"TargetProgress":2,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): a progress quest's name has neither \"pvp\" nor a mini-game "
         "name"},
        {R"({"Id":1,"QuestName":"Buy 5 card packs","TypeQuest":0,"TargetProgress":5,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 1): Id 1 is used twice"},
        {R"({"Id":2,"QuestName":"Buy 5 card packs","TypeQuest":0,"TargetProgress":0,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): TargetProgress 0 is below 1"},
        {R"({"Id":2,"QuestName":"Buy 5 card packs","TypeQuest":0,"TargetProgress":5,"TypeReward":2,"QuestReward":5})",
         "q.json: quests[1] (Id 2): TypeReward 2 is neither 0 (gold) nor 1 (gems)"},
        {R"({"Id":2,"QuestName":"Buy 5 card packs","TypeQuest":5,"TargetProgress":5,"TypeReward":0,"QuestReward":5})",
         "q.json: quests[1] (Id 2): TypeQuest 5 is outside 0 to 4"},
        {R"({"Id":2,"QuestName":"Buy 5 card packs","TypeQuest":0,"TargetProgress":5,"TypeReward":0})",
         "q.json: quests[1].QuestReward: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Parsed outside the try block, so a slip in the JSON text itself surfaces as a different
        // exception and is not mistaken for a refused row.
        auto document =
            nlohmann::json::parse("{" + icons + R"("quests":[)" + good + "," + c.row + "]}");
        try {
            // Has to throw AssetError. If it returns, the next line records a failure, and any
            // other exception type escapes the handler and fails the test as well.
            SO_QuestData::Parse(document, "q.json");
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            // The full text is compared, so the file name, row index and Id are all part of what
            // the loader must report.
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
