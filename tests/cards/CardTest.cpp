/*
 * Checks how a card takes its values from a data record, how Init behaves through base and
 * subclass, and how the new-card mark is kept in the prefs. Card is meant to be subclassed, so
 * small subclasses stand in for the real cards and count their Init calls. Init has to run before
 * the mark is used, because the mark's key is built from the card's id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "cards/Card.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

namespace {

// A subclass that declares its own Init in a slot of its own, as the pack and battle cards do.
class SlotCard : public Card {
public:
    // A new virtual function that hides the base's Init. If it overrode the base's, the call
    // through Card& in the slot test below would raise ownInits.
    virtual void Init(const CardDataSO& record) {
        Card::Init(record);
        ++ownInits;
    }
    int ownInits = 0;
};

// Refines the subclass's Init; the base's stays untouched.
class RefinedSlotCard : public SlotCard {
public:
    void Init(const CardDataSO& record) override {
        SlotCard::Init(record);
        ++refinedInits;
    }
    int refinedInits = 0;
};

// The trait asks whether code outside the class could construct a Card, so it can be false while
// subclasses are still built.
static_assert(!std::is_default_constructible_v<Card>, "only subclasses are placed on objects");

// Builds a record from the values the tests vary and fixes the rest. The id is text, as in the
// data, and Init turns it into a number.
CardDataSO Record(std::string id, int rarity, int star, int atk, int hp) {
    CardDataSO record;
    record.ID = std::move(id);
    record.NameID = "lich_hollow";
    record.Class = 6;
    record.NameCard = "Lich of the Hollow Crown";
    record.Description = "Rules a kingdom of bones.";
    record.Rarity = rarity;
    record.Star = star;
    record.ATK = atk;
    record.HP = hp;
    record.TypeAttack = 1;
    record.rareItem = true;
    record.shinyBadge = true;
    record.themeCard = 2;
    return record;
}

class CardTest : public ::testing::Test {
protected:
    template <class T>
    T* Make() {
        return platform::GameObject::Create("Card")->AddComponent<T>();
    }

    platform::Engine engine;
    platform::PreferenceStore store;
    // Directs PlayerPrefs to the in-memory store. It is declared after the store so that it is
    // destroyed first and never refers to a store that is gone.
    platform::PlayerPrefs::Scope scope{store};
};

}  // namespace

TEST_F(CardTest, InitCopiesTheRecordsValuesUnscaled) {
    SlotCard* card = Make<SlotCard>();
    EXPECT_EQ(card->CardRarity(), ECardRarity::Common);  // defaults before Init
    EXPECT_EQ(card->Id(), 0);

    CardDataSO record = Record("17", 4, 3, 10, 24);
    card->Init(record);
    EXPECT_EQ(card->Id(), 17);
    EXPECT_EQ(card->CardName(), "Lich of the Hollow Crown");
    EXPECT_EQ(card->CardIcon(), nullptr);
    // The record holds plain numbers that the card returns as enums: class 6 reads as Death and
    // rarity 4 as Legendary.
    EXPECT_EQ(card->CardClass(), ECardClass::Death);
    EXPECT_EQ(card->CardRarity(), ECardRarity::Legendary);
    EXPECT_TRUE(card->RareItem());
    EXPECT_TRUE(card->ShinyBadge());
    EXPECT_EQ(card->Star(), 3);
    EXPECT_EQ(card->Atk(), 10);  // the base value, not the Legendary 3-star one
    EXPECT_EQ(card->Hp(), 24);
    EXPECT_EQ(card->Description(), "Rules a kingdom of bones.");
    EXPECT_EQ(card->GetCardData(), record);
    EXPECT_EQ(card->GetCardData().NameID, "lich_hollow");  // read through the record
}

TEST_F(CardTest, InitReadsAMissingOrMalformedIdAsZero) {
    SlotCard* card = Make<SlotCard>();
    card->Init(Record("", 0, 1, 5, 5));
    EXPECT_EQ(card->Id(), 0);

    // Capturing starts after the empty id, so the count covers only "12b". That id is refused as a
    // whole and not read as 12.
    platform::LogCapture log;
    card->Init(Record("12b", 0, 1, 5, 5));
    EXPECT_EQ(card->Id(), 0);
    EXPECT_EQ(log.Count("is not a decimal integer"), 1);
}

// A call through the base runs only the base Init; a call through the subclass runs the
// subclass's, which runs the base's first.
TEST_F(CardTest, TheSubclassesInitHasASlotOfItsOwn) {
    RefinedSlotCard* card = Make<RefinedSlotCard>();
    Card& asBase = *card;
    SlotCard& asSubclass = *card;

    asBase.Init(Record("3", 1, 2, 7, 9));
    EXPECT_EQ(card->Id(), 3);
    EXPECT_EQ(card->ownInits, 0);
    EXPECT_EQ(card->refinedInits, 0);

    // Virtual dispatch starts at SlotCard's Init and reaches the refined one, which calls
    // SlotCard's in turn, so each counter goes up once.
    asSubclass.Init(Record("4", 2, 2, 7, 9));
    EXPECT_EQ(card->Id(), 4);
    EXPECT_EQ(card->ownInits, 1);
    EXPECT_EQ(card->refinedInits, 1);
}

TEST_F(CardTest, NewCardMarkDefaultsToTrueAndIsSharedByTheId) {
    SlotCard* first = Make<SlotCard>();
    first->Init(Record("17", 1, 1, 5, 5));
    EXPECT_TRUE(first->isNewCard());
    EXPECT_EQ(Card::IsNewCardKey(17), "isNewCard17");

    first->SetisNewCard(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store.GetInt("isNewCard17", -1), 0);
    EXPECT_EQ(store.SaveCount(), 0);  // not flushed by itself

    SlotCard* other = Make<SlotCard>();
    other->Init(Record("17", 5, 4, 5, 5));  // another rarity, the same id
    EXPECT_FALSE(other->isNewCard());
    other->Init(Record("18", 1, 1, 5, 5));
    EXPECT_TRUE(other->isNewCard());

    // Changed behind the card's back: isNewCard reads the store on each call and keeps no copy of
    // its own.
    store.SetInt("isNewCard18", 2);  // only 1 reads as new
    EXPECT_FALSE(other->isNewCard());
    other->SetisNewCard(true);
    EXPECT_EQ(store.GetInt("isNewCard18"), 1);
}

TEST_F(CardTest, NewCardMarkSurvivesARestartOnceFlushed) {
    TempDir folder{"card"};
    ASSERT_FALSE(folder.path().empty());
    const std::filesystem::path& dir = folder.path();
    {
        // Each block is one run with its own store over the same folder. The first store is
        // destroyed before the second is opened, so only what reached the disk can carry the mark
        // over.
        platform::StoreOptions options;
        options.dataDir = dir;
        platform::PreferenceStore disk(options);
        platform::PlayerPrefs::Scope onDisk{disk};
        SlotCard* card = Make<SlotCard>();
        card->Init(Record("17", 3, 1, 5, 5));
        card->SetisNewCard(false);
        // Needed because SetisNewCard does not flush. Save acts on the store of the innermost
        // scope, here the one on disk and not the fixture's.
        platform::PlayerPrefs::Save();
    }
    {
        platform::StoreOptions options;
        options.dataDir = dir;
        platform::PreferenceStore disk(options);
        platform::PlayerPrefs::Scope onDisk{disk};
        SlotCard* card = Make<SlotCard>();
        card->Init(Record("17", 0, 1, 5, 5));
        EXPECT_FALSE(card->isNewCard());
    }
}

TEST_F(CardTest, ACopyOfTheObjectKeepsTheCardsValues) {
    SlotCard* card = Make<SlotCard>();
    card->Init(Record("21", 2, 5, 8, 13));
    // Init is not called on the copy, so its id, values and record must come from the cloned
    // object.
    auto* copy = platform::Instantiate(*card);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Id(), 21);
    EXPECT_EQ(copy->Atk(), 8);
    EXPECT_EQ(copy->GetCardData(), card->GetCardData());
}
