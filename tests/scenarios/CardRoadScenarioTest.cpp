#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/PackPurchase.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;
using tallyfold::ScreenReport;

namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

struct LoggedEvent {
    std::string name;
    Params params;
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

void PrintTo(const LoggedEvent& e, std::ostream* os) {
    *os << e.name << "{";
    for (const auto& [k, v] : e.params) *os << k << "=" << v << ";";
    *os << "}";
}

// The analytics events of the data directory's log, without the service's own parameter.
std::vector<LoggedEvent> ReadEvents(const std::filesystem::path& dataDir) {
    std::vector<LoggedEvent> out;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["kind"] != "event") continue;
        LoggedEvent e{record["name"].get<std::string>(), {}};
        for (const auto& p : record["params"]) {
            std::string name = p[0].get<std::string>();
            if (name == "first_opened_day") continue;
            e.params.emplace_back(name, p[1].is_string() ? p[1].get<std::string>() : p[1].dump());
        }
        out.push_back(std::move(e));
    }
    return out;
}

// What the player's stores hold when a screen is printed.
struct Step {
    ScreenReport screen;
    int gold = 0;
    int gems = 0;
    int packsBought = 0;
    std::vector<std::pair<int, int>> bought;  // (rarity, pack) of collection 1
    std::vector<std::string> collection;      // card IDs owned
    std::vector<LoggedEvent> events;          // logged since the previous printed screen
};

std::vector<std::pair<int, int>> BoughtPacks() {
    std::vector<std::pair<int, int>> out;
    auto doc = nlohmann::json::parse(
        platform::PlayerPrefs::GetString("C_SaveListDataItemPacks0", "{\"list\":[]}"));
    for (const auto& p : doc["list"])
        out.emplace_back(p["rarityCard"].get<int>(), p["ID"].get<int>());
    return out;
}

std::vector<std::string> OwnedCards() {
    std::vector<std::string> out;
    auto doc = nlohmann::json::parse(
        platform::PlayerPrefs::GetString("C_ListCardsUnlock", "{\"items\":[]}"));
    for (const auto& c : doc["items"]) out.push_back(c["ID"].get<std::string>());
    std::sort(out.begin(), out.end());
    return out;
}

// Records a Step at every printed screen.
void Record(ScenarioRunner& run, std::vector<Step>& steps) {
    auto seen = std::make_shared<size_t>(0);
    run.onScreen = [&run, &steps, seen](const ScreenReport& screen) {
        Step s;
        s.screen = screen;
        s.gold = platform::PlayerPrefs::GetInt("Gold", 10);
        s.gems = platform::PlayerPrefs::GetInt("Gem", 0);
        s.packsBought = platform::PlayerPrefs::GetInt("CountCardBought", 0);
        s.bought = BoughtPacks();
        s.collection = OwnedCards();
        auto all = ReadEvents(run.dataDir());
        s.events.assign(all.begin() + static_cast<long>(std::min(*seen, all.size())), all.end());
        *seen = all.size();
        steps.push_back(std::move(s));
    };
}

// The tappable cards and packs (the shelf's sections are tappable too).
std::vector<std::string> Tappables(const ScreenReport& screen) {
    std::vector<std::string> out;
    for (const std::string& t : screen.tappables)
        if (t.rfind("Card ", 0) == 0 || t.rfind("Pack", 0) == 0) out.push_back(t);
    return out;
}

const std::string* Shelf(const ScreenReport& screen, const std::string& section) {
    for (const std::string& t : screen.tappables)
        if (t.rfind(section + ":", 0) == 0) return &t;
    return nullptr;
}

const Params kPack{{"pack_id", "common_001_coll01"}, {"type", "gold"}};

}  // namespace

// A fresh install buys Common pack 1 with its 10 gold, tears it open, reveals and files the
// four cards and leaves for the mini-games.
TEST(CardRoadScenario, AFreshInstallBuysOpensAndFilesItsFirstPack) {
    ScenarioRunner run;
    std::vector<Step> steps;
    Record(run, steps);
    auto r = run.Run({
        "wait 2",
        "screen",  // 0 home
        "tap BuyPack",
        "screen",  // 1 store
        "tap Common 1",
        "screen",  // 2 coins flying
        "wait 2",
        "screen",  // 3 opening screen
        "drag 0.5 0.4 0.5 0.7",
        "wait 3",
        "screen",  // 4 dealt
        "tap Card 1",
        "tap Card 2",
        "tap Card 3",
        "tap Card 4",  //
        "wait 1",
        "screen",  // 5 revealed
        "tap Card 1",
        "wait 1.5",
        "tap Card 2",
        "wait 1.5",  //
        "tap Card 3",
        "wait 1.5",
        "tap Card 4",
        "wait 2",
        "screen",  // 6 filed
        "tap MiniGame",
        "screen",  // 7 hub
    });
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 8u) << r.output;
    EXPECT_EQ(r.log.find("[error]"), std::string::npos) << r.log;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;

    // 0: home, 10 gold, nothing bought.
    EXPECT_NE(steps[0].screen.FindDialog("HomeUI"), nullptr);
    EXPECT_EQ(steps[0].gold, 10);
    EXPECT_TRUE(steps[0].bought.empty());

    // 1: the store, Common 1 at 10 gold.
    const auto* store = steps[1].screen.FindDialog("CardStoreDialog");
    ASSERT_NE(store, nullptr) << steps[1].screen.Text();
    EXPECT_TRUE(steps[1].screen.HasLabel("COLLECTION 01"));
    EXPECT_TRUE(steps[1].screen.HasLabel("10 gold"));
    ASSERT_NE(steps[1].screen.FindButton("Buy Common 1"), nullptr);
    EXPECT_TRUE(steps[1].screen.FindButton("Buy Common 1")->interactable);
    EXPECT_FALSE(steps[1].screen.FindButton("Buy Common special")->interactable);
    EXPECT_NE(steps[1].screen.FindButton("Rare row locked"), nullptr);
    EXPECT_EQ(steps[1].events,
              (std::vector<LoggedEvent>{{"home_screen_click", {{"ui_name", "buy_pack"}}},
                                        {"card_store_screen_show", {}}}));

    // 2: the gold is taken at the tap; the pack is not recorded yet.
    EXPECT_EQ(steps[2].gold, 0);
    EXPECT_TRUE(steps[2].bought.empty());
    EXPECT_EQ(steps[2].packsBought, 0);
    EXPECT_EQ(steps[2].events, (std::vector<LoggedEvent>{{"card_store_buy_pack", kPack},
                                                         {"card_store_buy_pack_success", kPack}}));

    // 3: the coins landed: the pack is recorded, counted and on screen; its cards are owned.
    EXPECT_EQ(steps[3].screen.DialogNames(),
              (std::vector<std::string>{"GiftBoxBtnCtrl", "IngameCardBoxDialog"}));
    EXPECT_NE(steps[3].screen.FindButton("MiniGame"), nullptr);
    EXPECT_EQ(steps[3].screen.FindButton("CardStore"), nullptr);
    EXPECT_EQ(Tappables(steps[3].screen),
              std::vector<std::string>{"Pack: a card pack; drag down to tear it open"});
    EXPECT_EQ(steps[3].bought, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(steps[3].packsBought, 1);
    EXPECT_EQ(steps[3].collection, (std::vector<std::string>{"1", "16", "2", "3"}));
    EXPECT_EQ(steps[3].gold, 0);
    EXPECT_EQ(
        steps[3].events,
        (std::vector<LoggedEvent>{
            {"resource_change",
             {{"currency_type", "gold"},
              {"change_type", "decrease"},
              {"value", "10"},
              {"reason", "buy_pack_card"}}},
            {"card_store_screen_hide", {{"time_duration", "1"}, {"is_click_buy_pack", "True"}}},
            {"card_open_screen_show", {{"pack_id", "common_001_coll01"}}}}));

    // 4: torn open and dealt: four cards face down.
    EXPECT_EQ(Tappables(steps[4].screen),
              (std::vector<std::string>{"Card 1: face down", "Card 2: face down",
                                        "Card 3: face down", "Card 4: face down"}));
    EXPECT_TRUE(steps[4].events.empty());

    // 5: all four revealed, all new; the fill-all button is offered.
    const auto& revealed = Tappables(steps[5].screen);
    ASSERT_EQ(revealed.size(), 4u);
    std::vector<std::string> names;
    for (const std::string& t : revealed) {
        EXPECT_NE(t.find(", new"), std::string::npos) << t;
        names.push_back(t.substr(t.find(": ") + 2, t.find(',') - t.find(": ") - 2));
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Acorn Scout", "Puddle Sprite", "Rivet Knight",
                                               "Tin Squire"}));
    EXPECT_NE(steps[5].screen.FindButton("FillAll"), nullptr);
    EXPECT_EQ(steps[5].events,
              std::vector<LoggedEvent>(4, {"card_open_screen_click", {{"ui_name", "open_card"}}}));

    // 6: filed: the cards are on the shelf and the box says so; no gems for new cards.
    EXPECT_TRUE(Tappables(steps[6].screen).empty());
    const std::string* rare = Shelf(steps[6].screen, "RareShelf");
    ASSERT_NE(rare, nullptr) << steps[6].screen.Text();
    EXPECT_NE(rare->find("Rivet Knight"), std::string::npos) << *rare;
    const std::string* common = Shelf(steps[6].screen, "CommonShelf");
    ASSERT_NE(common, nullptr);
    for (const char* name : {"Tin Squire", "Acorn Scout", "Puddle Sprite"})
        EXPECT_NE(common->find(name), std::string::npos) << *common;
    // Exactly one slot per owned card.
    EXPECT_NE(common->find(" collection 1: 3 owned; the slots show "), std::string::npos)
        << *common;
    EXPECT_NE(rare->find(" collection 1: 1 owned; the slots show Rivet Knight (owned)"),
              std::string::npos)
        << *rare;
    EXPECT_TRUE(steps[6].screen.HasLabel("Your cards are on the shelf"));
    EXPECT_EQ(steps[6].screen.FindButton("FillAll"), nullptr);
    EXPECT_EQ(steps[6].events, std::vector<LoggedEvent>(
                                   4, {"card_open_screen_click", {{"ui_name", "fill_one_card"}}}));
    EXPECT_EQ(steps[6].collection.size(), 4u);
    EXPECT_EQ(steps[6].packsBought, 1);

    // 7: the mini-game hub, which launches the first game, the runner, at once.
    ASSERT_EQ(steps[7].events.size(), 3u);
    EXPECT_EQ(steps[7].events[0],
              (LoggedEvent{"card_open_screen_click", {{"ui_name", "minigame"}}}));
    EXPECT_EQ(steps[7].events[1].name, "card_open_screen_hide");
    EXPECT_EQ(steps[7].events[2],
              (LoggedEvent{"minigame_select",
                           {{"game_mode", "cardevolution"}, {"total_num_play", "0"}}}));
}

// The program stops while the coins fly; the next start records the pack and opens it.
TEST(CardRoadScenario, AStopDuringTheCoinStreamIsCompletedAtTheNextStart) {
    ScenarioRunner run;
    auto first = run.Run({"wait 2", "tap BuyPack", "tap Common 1", "quit"});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    {
        platform::StoreOptions options;
        options.dataDir = run.dataDir();
        platform::PreferenceStore store(options);
        EXPECT_EQ(store.GetInt("Gold", 10), 0);
        EXPECT_FALSE(store.HasKey("C_SaveListDataItemPacks0"));
        EXPECT_TRUE(store.HasKey(PackPurchase::kPendingKey));
    }
    const size_t before = ReadEvents(run.dataDir()).size();

    std::vector<Step> steps;
    Record(run, steps);
    auto next = run.Run({"wait 2", "screen", "state", "drag 0.5 0.4 0.5 0.7", "wait 3", "screen"});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].screen.DialogNames(),
              (std::vector<std::string>{"GiftBoxBtnCtrl", "IngameCardBoxDialog"}));
    EXPECT_EQ(Tappables(steps[0].screen),
              std::vector<std::string>{"Pack: a card pack; drag down to tear it open"});
    EXPECT_EQ(steps[0].gold, 0);
    EXPECT_EQ(steps[0].bought, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(steps[0].packsBought, 1);
    EXPECT_TRUE(next.Printed("  packs_bought 1\n"));
    auto events = ReadEvents(run.dataDir());
    std::vector<LoggedEvent> spent;
    for (size_t i = before; i < events.size(); ++i)
        if (events[i].name == "resource_change") spent.push_back(events[i]);
    EXPECT_EQ(spent, (std::vector<LoggedEvent>{{"resource_change",
                                                {{"currency_type", "gold"},
                                                 {"change_type", "decrease"},
                                                 {"value", "10"},
                                                 {"reason", "buy_pack_card"}}}}));
    EXPECT_EQ(Tappables(steps[1].screen).size(), 4u) << steps[1].screen.Text();

    // And a third start has nothing left to complete.
    steps.clear();
    auto third = run.Run({"wait 2", "screen", "state"});
    EXPECT_TRUE(third.Printed("  packs_bought 1\n"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].bought.size(), 1u);
}

namespace {

// The number a shelf section gives for its cards ("...: 3 (a, b, c)"), 0 for "none" and -1
// when the section is not on screen.
int ShelfCount(const ScreenReport& screen, const std::string& section) {
    const std::string* text = Shelf(screen, section);
    if (!text) return -1;
    const size_t colon = text->rfind(": ");
    if (colon == std::string::npos || text->compare(colon + 2, 4, "none") == 0) return 0;
    return std::stoi(text->substr(colon + 2));
}

// Stores values in the data directory as an earlier run would have.
void StoreBefore(const ScenarioRunner& run, const std::vector<std::pair<const char*, int>>& ints,
                 const std::vector<std::pair<const char*, std::string>>& texts = {}) {
    platform::StoreOptions options;
    options.dataDir = run.dataDir();
    platform::PreferenceStore store(options);
    for (auto [key, value] : ints) store.SetInt(key, value);
    for (const auto& [key, value] : texts) store.SetString(key, value);
}

// A collection holding two Common cards of the first pack, as the store keeps it.
const char* const kOwnsCards1And2 =
    R"({"items":[{"ID":"1","NameID":"tin_squire","Class":0,"NameCard":"Tin Squire",)"
    R"("Description":"","Rarity":0,"Star":1,"ATK":7,"HP":20,"TypeAttack":0,"rareItem":false,)"
    R"("shinyBadge":false,"themeCard":1},{"ID":"2","NameID":"puddle_sprite","Class":1,)"
    R"("NameCard":"Puddle Sprite","Description":"","Rarity":0,"Star":1,"ATK":10,"HP":18,)"
    R"("TypeAttack":1,"rareItem":false,"shinyBadge":false,"themeCard":1}]})";

}  // namespace

// The shelf shows exactly the owned cards of each rarity: after the first pack is filed, and
// again after a restart.
TEST(CardRoadScenario, TheShelfCountsTheOwnedCardsAfterFilingAndAfterARestart) {
    ScenarioRunner run;
    auto first = run.Run({
        "wait 2",
        "tap BuyPack",
        "tap Common 1",
        "wait 2",
        "drag 0.5 0.4 0.5 0.7",
        "wait 3",
        "tap Card 1",
        "tap Card 2",
        "tap Card 3",
        "tap Card 4",
        "wait 1",
        "tap FillAll",
        "wait 3",
        "screen",
    });
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_EQ(first.Count("not tapped"), 0) << first.output;
    const ScreenReport& filed = first.lastScreen();
    EXPECT_TRUE(filed.HasLabel("Your cards are on the shelf")) << filed.Text();
    EXPECT_EQ(ShelfCount(filed, "CommonShelf"), 3) << filed.Text();
    EXPECT_EQ(ShelfCount(filed, "RareShelf"), 1) << filed.Text();
    EXPECT_EQ(ShelfCount(filed, "UniqueShelf"), 0) << filed.Text();

    auto again = run.Run("wait 2\nscreen\n");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    const ScreenReport& home = again.lastScreen();
    EXPECT_EQ(ShelfCount(home, "CommonShelf"), 3) << home.Text();
    EXPECT_EQ(ShelfCount(home, "RareShelf"), 1) << home.Text();
    EXPECT_EQ(ShelfCount(home, "EpicShelf"), 0) << home.Text();
}

// With two rounds played the opening screen offers the store: a second pack bought while the
// first one's cards are still unfiled clears them (their duplicates paid once), and only the
// new pack's cards count towards the box.
TEST(CardRoadScenario, ASecondPackBoughtBeforeFilingTheFirstTakesTheTableAlone) {
    ScenarioRunner run;
    // Cards 1 and 2 of the first pack are owned already: two duplicates.
    StoreBefore(run, {{"Gold", 25}, {"CountPlayMiniGame", 2}},
                {{"C_ListCardsUnlock", kOwnsCards1And2}});
    std::vector<Step> steps;
    Record(run, steps);
    auto r = run.Run({
        "wait 2",
        "tap BuyPack",
        "tap Common 1",
        "wait 2",
        "drag 0.5 0.4 0.5 0.7",
        "wait 3",
        "tap Card 1",
        "tap Card 2",
        "tap Card 3",
        "tap Card 4",
        "wait 1",
        "screen",  // 0 the first pack revealed, unfiled
        "tap CardStore",
        "tap Common 2",
        "wait 2",
        "screen",  // 1 the second pack on the table
        "drag 0.5 0.4 0.5 0.7",
        "wait 3",
        "screen",  // 2 dealt
        "tap Card 1",
        "tap Card 2",
        "tap Card 3",
        "tap Card 4",
        "wait 1",
        "tap Card 1",
        "wait 1.5",
        "tap Card 2",
        "wait 1.5",
        "tap Card 3",
        "wait 2",
        "screen",  // 3 three filed
        "tap Card 4",
        "wait 2",
        "screen",  // 4 four filed
    });
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 5u) << r.output;
    EXPECT_EQ(r.Count("not tapped"), 0) << r.output;

    auto duplicatesPaid = [&] {
        int n = 0;
        for (const Step& s : steps)
            for (const LoggedEvent& e : s.events)
                if (e.name == "resource_change" &&
                    std::find(e.params.begin(), e.params.end(),
                              std::pair<std::string, std::string>{
                                  "reason", "open_card_duplicate"}) != e.params.end())
                    ++n;
        return n;
    };
    int duplicates = 0;
    for (const std::string& t : Tappables(steps[0].screen))
        if (t.find(", duplicate") != std::string::npos) ++duplicates;
    EXPECT_EQ(duplicates, 2) << steps[0].screen.Text();
    ASSERT_NE(steps[0].screen.FindButton("CardStore"), nullptr) << steps[0].screen.Text();

    // The duplicates were paid with the pack's record, 5 gems each, once; the earlier cards
    // are gone.
    EXPECT_EQ(Tappables(steps[1].screen),
              std::vector<std::string>{"Pack: a card pack; drag down to tear it open"})
        << steps[1].screen.Text();
    EXPECT_EQ(steps[1].screen.FindButton("FillAll"), nullptr);
    EXPECT_EQ(steps[0].gems, 10);
    EXPECT_EQ(steps[1].gems, 10);
    EXPECT_EQ(Tappables(steps[2].screen),
              (std::vector<std::string>{"Card 1: face down", "Card 2: face down",
                                        "Card 3: face down", "Card 4: face down"}))
        << steps[2].screen.Text();

    // The box comes after the fourth card of the new pack, not before.
    EXPECT_FALSE(steps[3].screen.HasLabel("Your cards are on the shelf")) << steps[3].screen.Text();
    EXPECT_EQ(Tappables(steps[3].screen).size(), 1u) << steps[3].screen.Text();
    EXPECT_TRUE(steps[4].screen.HasLabel("Your cards are on the shelf")) << steps[4].screen.Text();
    EXPECT_TRUE(Tappables(steps[4].screen).empty());
    EXPECT_EQ(duplicatesPaid(), 2);
    EXPECT_EQ(steps[4].gems, 10);
    EXPECT_EQ(steps[4].collection.size(), 8u);
    EXPECT_EQ(steps[4].packsBought, 2);
}

// A player who owns two cards of the pack quits with its cards dealt face down, before any is
// revealed or filed: the duplicates' gems were paid in the commit that recorded the pack, so
// the next start has them, logged once, and the pack's cards are recorded once.
TEST(CardRoadScenario, AQuitBeforeTheCardsAreRevealedLosesNoDuplicateGems) {
    ScenarioRunner run;
    StoreBefore(run, {{"Gold", 25}, {"CountPlayMiniGame", 2}},
                {{"C_ListCardsUnlock", kOwnsCards1And2}});
    std::vector<Step> steps;
    Record(run, steps);
    auto r = run.Run({"wait 2", "tap BuyPack", "tap Common 1", "wait 2", "drag 0.5 0.4 0.5 0.7",
                      "wait 3", "screen", "quit"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 1u) << r.output;
    EXPECT_EQ(Tappables(steps[0].screen),
              (std::vector<std::string>{"Card 1: face down", "Card 2: face down",
                                        "Card 3: face down", "Card 4: face down"}))
        << steps[0].screen.Text();

    r = run.Run({"wait 3", "screen", "quit"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_EQ(steps.size(), 2u) << r.output;
    EXPECT_EQ(steps[1].gems, 10);
    EXPECT_EQ(steps[1].collection, (std::vector<std::string>{"1", "16", "2", "3"}));
    EXPECT_EQ(steps[1].packsBought, 1);
    int paid = 0;
    for (const LoggedEvent& e : ReadEvents(run.dataDir()))
        if (e.name == "resource_change" &&
            std::find(e.params.begin(), e.params.end(),
                      std::pair<std::string, std::string>{"reason", "open_card_duplicate"}) !=
                e.params.end())
            ++paid;
    EXPECT_EQ(paid, 2);
}
