/*
 * Checks what PlayerPrefsUtils writes into a preference store and what it reads back. The fixture
 * places a fresh store behind the static PlayerPrefs calls, so a test can write through the
 * helpers and inspect the raw entry, or plant a raw entry and read it through the helpers. Values
 * go in as JSON text, except booleans, which are integers, and lists are wrapped in an object with
 * a "list" field. Reading an absent or unreadable entry gives the default, and unreadable text is
 * moved aside.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using Brask::Save::PlayerPrefsUtils;
using platform::JsonField;
using platform::PlayerPrefs;

namespace {

// The stored form is the enumerator's position, so Unique is 2 and Epic is 3. Reordering the names
// would change the meaning of texts already stored.
enum class Rarity { Common, Rare, Unique, Epic };

struct PackRecord {
    int ID = 0;
    Rarity rarityCard = Rarity::Common;
    int numberStar = 1;
    bool isSpecial = false;
    int price = 500;  // not saved
    // This tuple decides what is saved and in which order the fields appear in the text. A member
    // left out of it, such as price, is neither written nor read.
    static constexpr auto jsonFields = std::tuple{JsonField{"ID", &PackRecord::ID},
                                                  JsonField{"rarityCard", &PackRecord::rarityCard},
                                                  JsonField{"numberStar", &PackRecord::numberStar},
                                                  JsonField{"isSpecial", &PackRecord::isSpecial}};
    // Leaves price out, so a record still equals its saved and reloaded self although price has
    // gone back to 500.
    friend bool operator==(const PackRecord& a, const PackRecord& b) {
        return a.ID == b.ID && a.rarityCard == b.rarityCard && a.numberStar == b.numberStar &&
               a.isSpecial == b.isSpecial;
    }
};

struct Named {
    std::string name;
    int score = 0;
    // GetDictionary takes its keys from this text, so two records with the same name collide
    // there.
    std::string ToString() const { return name; }
    static constexpr auto jsonFields =
        std::tuple{JsonField{"name", &Named::name}, JsonField{"score", &Named::score}};
};

class PlayerPrefsUtilsTest : public ::testing::Test {
protected:
    // Must stand before scope, which is built from it; members are destroyed in reverse order, so
    // the scope ends while the store still exists.
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
};

}  // namespace

TEST_F(PlayerPrefsUtilsTest, ListOfRecordsIsStoredByteExactlyWithoutTheUnsavedField) {
    // The prices 0 and 900 both differ from the default of 500, so a price that leaked into the
    // text would show after reading.
    std::vector<PackRecord> packs{{0, Rarity::Common, 1, true, 0},
                                  {7, Rarity::Epic, 3, false, 900}};
    PlayerPrefsUtils::SetList("pack_buy_0", packs);
    EXPECT_EQ(store.GetString("pack_buy_0"),
              R"({"list":[{"ID":0,"rarityCard":0,"numberStar":1,"isSpecial":true},)"
              R"({"ID":7,"rarityCard":3,"numberStar":3,"isSpecial":false}]})");
    std::vector<PackRecord> back = PlayerPrefsUtils::GetList<PackRecord>("pack_buy_0");
    EXPECT_EQ(back, packs);
    EXPECT_EQ(back[1].price, 500) << "the unsaved field keeps its default";
}

TEST_F(PlayerPrefsUtilsTest, ListsOnAbsentKeysAndEmptyLists) {
    std::vector<PackRecord> absent = PlayerPrefsUtils::GetList<PackRecord>("none");
    EXPECT_TRUE(absent.empty());
    absent.push_back({});
    EXPECT_FALSE(store.HasKey("none")) << "changing the returned list stores nothing";

    std::vector<int> fallback{4, 5};
    std::vector<int> got = PlayerPrefsUtils::GetList<int>("none", fallback);
    EXPECT_EQ(got, fallback);
    // The fallback comes back as a copy with its own storage, so changing the result leaves the
    // caller's list alone.
    EXPECT_NE(got.data(), fallback.data());

    PlayerPrefsUtils::SetList<int>("empty", {});
    EXPECT_EQ(store.GetString("empty"), R"({"list":[]})");
    EXPECT_TRUE(PlayerPrefsUtils::GetList<int>("empty").empty());
}

TEST_F(PlayerPrefsUtilsTest, BooleansAreIntegerEntriesAndOnlyOneIsTrue) {
    PlayerPrefsUtils::SetBool("on", true);
    PlayerPrefsUtils::SetBool("off", false);
    EXPECT_EQ(store.GetInt("on", -1), 1);
    EXPECT_EQ(store.GetInt("off", -1), 0);
    struct Case {
        int stored;
        bool expected;
    };
    // Each stored number is read with both defaults. 2 and -1 are false even when the default is
    // true, because the default counts for absent keys and not for odd values.
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        store.SetInt("b", c.stored);
        EXPECT_EQ(PlayerPrefsUtils::GetBool("b"), c.expected) << c.stored;
        EXPECT_EQ(PlayerPrefsUtils::GetBool("b", true), c.expected) << c.stored;
    }
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("absent"));
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("absent", true));
}

TEST_F(PlayerPrefsUtilsTest, EngineValueTypesHaveTheirStoredForms) {
    // Whole floats keep a ".0" in the text, and 0.1f is written as 0.1 rather than with the digits
    // of its nearest binary value. The reads below must still give back exactly the same float.
    PlayerPrefsUtils::SetVector2("v2", {1.5f, -2.0f});
    PlayerPrefsUtils::SetVector3("v3", {1, 2, 3});
    PlayerPrefsUtils::SetVector4("v4", {0.1f, 0, 0, 1});
    PlayerPrefsUtils::SetColor("c", {1, 0.5f, 0, 1});
    PlayerPrefsUtils::SetQuaternion("q", {0, 0, 0, 1});
    EXPECT_EQ(store.GetString("v2"), R"({"x":1.5,"y":-2.0})");
    EXPECT_EQ(store.GetString("v3"), R"({"x":1.0,"y":2.0,"z":3.0})");
    EXPECT_EQ(store.GetString("v4"), R"({"x":0.1,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_EQ(store.GetString("c"), R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})");
    EXPECT_EQ(store.GetString("q"), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");

    platform::Vector2 v2 = PlayerPrefsUtils::GetVector2("v2");
    EXPECT_EQ(v2.x, 1.5f);
    EXPECT_EQ(v2.y, -2.0f);
    EXPECT_EQ(PlayerPrefsUtils::GetVector4("v4").x, 0.1f);
    EXPECT_EQ(PlayerPrefsUtils::GetColor("c").g, 0.5f);
}

TEST_F(PlayerPrefsUtilsTest, DefaultsOfAbsentKeys) {
    EXPECT_EQ(PlayerPrefsUtils::GetVector3("none"), platform::Vector3::zero());
    EXPECT_EQ(PlayerPrefsUtils::GetVector3("none", {1, 2, 3}), platform::Vector3(1, 2, 3));
    platform::Color c = PlayerPrefsUtils::GetColor("none");
    // The default colour has zero alpha, so it is fully transparent and not opaque black.
    EXPECT_EQ(c.a, 0.0f);
    platform::Quaternion q = PlayerPrefsUtils::GetQuaternion("none");
    // The default rotation is the identity, with w at 1; four zeros would not be a rotation.
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(PlayerPrefsUtils::GetEnum<Rarity>("none"), Rarity::Common);
    EXPECT_EQ(PlayerPrefsUtils::GetEnum("none", Rarity::Epic), Rarity::Epic);
    EXPECT_FALSE(store.HasKey("none")) << "reads write nothing";
}

TEST_F(PlayerPrefsUtilsTest, ObjectsAndEnumsAreTheirJsonText) {
    PlayerPrefsUtils::SetObject("rec", PackRecord{3, Rarity::Rare, 2, true, 1});
    EXPECT_EQ(store.GetString("rec"), R"({"ID":3,"rarityCard":1,"numberStar":2,"isSpecial":true})");
    // The expected record leaves out the price, which the comparison doesn't look at.
    EXPECT_EQ(PlayerPrefsUtils::GetObject<PackRecord>("rec"),
              (PackRecord{3, Rarity::Rare, 2, true}));
    PlayerPrefsUtils::SetEnum("r", Rarity::Unique);
    EXPECT_EQ(store.GetString("r"), "2");
    EXPECT_EQ(PlayerPrefsUtils::GetEnum<Rarity>("r"), Rarity::Unique);
    // A string is stored as JSON too, with outer quotes and its inner quote escaped, so the raw
    // entry differs from the value.
    PlayerPrefsUtils::Set<std::string>("s", "a\"b");
    EXPECT_EQ(store.GetString("s"), R"("a\"b")");
    EXPECT_EQ(PlayerPrefsUtils::Get<std::string>("s", ""), "a\"b");
}

TEST_F(PlayerPrefsUtilsTest, UnreadableStoredTextIsKeptAsideOnceAndGivesTheDefault) {
    store.SetString("rec", "{not json");
    // This is valid JSON, but ID is a text where the record has an int.
    store.SetString("shape", R"({"ID":"3","rarity":1})");
    platform::LogCapture log;
    PackRecord fallback{9, Rarity::Epic, 5, true};
    EXPECT_EQ(PlayerPrefsUtils::GetObject("rec", fallback), fallback);
    // The first read logs one entry that names the key. The second read below finds the key absent
    // and adds no further entry.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Count("'rec'"), 1);
    // Kept aside before a write replaces it; the key then reads as absent.
    EXPECT_FALSE(store.HasKey("rec"));
    EXPECT_TRUE(store.KeptAside("rec"));
    EXPECT_EQ(PlayerPrefsUtils::GetObject("rec", fallback), fallback);
    EXPECT_EQ(log.Entries().size(), 1u);
    // A field of the wrong type makes the whole value unreadable, never half a guess.
    EXPECT_EQ(PlayerPrefsUtils::GetObject("shape", fallback), fallback);
    EXPECT_TRUE(store.KeptAside("shape"));
    store.SetInt("list", 3);  // an entry of another type reads as absent
    EXPECT_TRUE(PlayerPrefsUtils::GetList<int>("list").empty());
    EXPECT_TRUE(store.KeptAside("list"));
    // Of a list, the items that read stand.
    store.SetString("ints", R"({"list":[1,"two",3,4.5,5]})");
    // "two" and 4.5 don't read as int and drop out; 1, 3 and 5 keep their order. The full text is
    // kept aside even though part of it was usable.
    EXPECT_EQ(PlayerPrefsUtils::GetList<int>("ints"), (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(store.KeptAside("ints"));
}

TEST_F(PlayerPrefsUtilsTest, DictionariesKeepOnlyTheValuesAndRebuildKeysFromTheirText) {
    // The map keys differ from the names on purpose: "first" holds "ann", so a key that survived
    // would be noticed.
    std::map<std::string, Named> players{{"first", {"ann", 3}}, {"second", {"bob", 4}}};
    PlayerPrefsUtils::SetDictionary("players", players);
    EXPECT_EQ(store.GetString("players"),
              R"({"list":[{"name":"ann","score":3},{"name":"bob","score":4}]})");
    std::map<std::string, Named> back = PlayerPrefsUtils::GetDictionary<Named>("players");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.count("first"), 0u) << "the passed keys are lost";
    EXPECT_EQ(back.at("ann").score, 3);
    EXPECT_EQ(back.at("bob").score, 4);

    // Stored as a list, because a list and a dictionary share the same text form and a list can
    // hold equal names.
    PlayerPrefsUtils::SetList<Named>("dupes", {{"x", 1}, {"x", 2}});
    std::map<std::string, Named> dupes = PlayerPrefsUtils::GetDictionary<Named>("dupes");
    ASSERT_EQ(dupes.size(), 1u);
    EXPECT_EQ(dupes.at("x").score, 1) << "the first of equal text forms is kept";
}
