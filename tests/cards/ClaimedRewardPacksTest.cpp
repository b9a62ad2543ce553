// A claim holding several card-pack rewards, or made while packs of an earlier claim are still
// owed: every reward's four packs are opened, in order, each of its own rarity, also across a
// stop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardsFixture.h"
#include "SDKTemplate/PanelReward.h"
#include "cards/CardPack.h"
#include "cards/RewardPacks.h"
#include "platform/core/Objects.h"
#include "platform/storage/StoreOptions.h"
#include "services/PendingIapRewards.h"

using namespace platform;

namespace {

// One run of the game over the stores in a data directory, up to the services' start (or,
// with `firstFrameOnly`, before any frame has run).
struct GameRun : testkit::GameStart {
    explicit GameRun(const std::filesystem::path& dataDir, bool firstFrameOnly = false)
        : GameStart(dataDir, {.firstFrameOnly = firstFrameOnly}) {}
    int PacksBought() { return prefs.GetInt("CountCardBought", 0); }
};

// The kept rewards open the pop-up at its first frame; the claim pays them.
void Claim(GameRun& run) {
    PanelReward* popup = BuildPanelReward(*run.scene.dialogs->parrentAllDialog);
    run.engine.Step();
    ASSERT_FALSE(popup->Rewards().empty());
    popup->ClaimReward();
    EXPECT_FALSE(PendingIapRewards::Any());
}

// The rarity of the pack on the table, if any.
std::optional<ECardRarity> PackOnTable() {
    CardPack* pack = FindObjectOfType<CardPack>();
    if (!pack) return std::nullopt;
    EXPECT_TRUE(pack->isOpenCardPackInStore);
    return pack->rarityPack;
}

// Files the four cards of the pack on the table; its closing opens the next one owed.
void FileThePack(GameRun& run) {
    CardPack* pack = FindObjectOfType<CardPack>();
    ASSERT_NE(pack, nullptr);
    for (auto& card : pack->listPromoCard)
        if (card) card->CheckFullAllCards();
    run.engine.Advance(0.6);
}

// Files packs until none follows, noting each next pack's rarity.
std::vector<ECardRarity> FileToTheEnd(GameRun& run) {
    std::vector<ECardRarity> opened;
    for (int guard = 0; guard < 20; ++guard) {
        const int packs = run.scene.manager->PackNumber();
        FileThePack(run);
        if (run.scene.manager->PackNumber() == packs) break;
        opened.push_back(*PackOnTable());
    }
    return opened;
}

std::vector<OwedPackRun> OwedRuns() {
    std::optional<OwedRewardPacks> owed = RewardPacks::Owed();
    return owed ? owed->runs : std::vector<OwedPackRun>{};
}

OwedPackRun Owes(ECardRarity rarity, int packs) {
    return {static_cast<int>(rarity), packs};
}

constexpr ECardRarity kEpic = ECardRarity::Epic;
constexpr ECardRarity kRare = ECardRarity::Rare;

// Epic packs, a gem pouch and Rare packs, as two purchases before the claim leave them.
const std::vector<ItemRewardData> kTwoPackRewards = {{nullptr, 1, RewardItemType::Epic},
                                                     {nullptr, 50, RewardItemType::Currency},
                                                     {nullptr, 1, RewardItemType::Rare}};

// The rarities of the eight packs of that claim, in opening order.
std::vector<ECardRarity> EightPacks() {
    return {kEpic, kEpic, kEpic, kEpic, kRare, kRare, kRare, kRare};
}

}  // namespace

TEST(ClaimedRewardPacks, TwoCardPackRewardsOpenEightPacksInOrder) {
    TempDir dir{"tallyfold-services"};
    GameRun run(dir.path());
    PendingIapRewards::Add(kTwoPackRewards, "t-two");
    Claim(run);
    EXPECT_EQ(run.PacksBought(), 1);
    EXPECT_EQ(PackOnTable(), kEpic);
    EXPECT_EQ(run.scene.manager->CountCardFillInPack, 7);
    EXPECT_EQ(OwedRuns(), (std::vector{Owes(kEpic, 3), Owes(kRare, 4)}));
    EXPECT_EQ(RewardPacks::Owed()->packs, 7);

    std::vector<ECardRarity> opened{kEpic};
    for (ECardRarity r : FileToTheEnd(run)) opened.push_back(r);
    EXPECT_EQ(opened, EightPacks());
    EXPECT_EQ(run.PacksBought(), 8);
    EXPECT_EQ(run.scene.manager->CountCardFillInPack, 0);
    EXPECT_FALSE(run.prefs.HasKey(RewardPacks::kOwedKey));
    EXPECT_TRUE(run.scene.opening->_fillCardBox->activeSelf()) << "the chain ended on the box";
}

// A stop after any of the eight packs was opened: the next start opens the rest in order, the
// first of them at once.
TEST(ClaimedRewardPacks, AStopAnywhereInTheTwoRewardsOpensTheRestInOrder) {
    const std::vector<ECardRarity> all = EightPacks();
    for (int opened = 1; opened <= 8; ++opened) {
        SCOPED_TRACE(std::to_string(opened) + " packs opened before the stop");
        TempDir dir{"tallyfold-services"};
        {
            GameRun first(dir.path());
            PendingIapRewards::Add(kTwoPackRewards, "t-two");
            Claim(first);
            for (int p = 1; p < opened; ++p) FileThePack(first);
            EXPECT_EQ(first.PacksBought(), opened);
            EXPECT_EQ(PackOnTable(), all[static_cast<size_t>(opened - 1)]);
            std::optional<OwedRewardPacks> owed = RewardPacks::Owed();
            EXPECT_EQ(owed ? owed->packs : 0, 8 - opened);
        }  // stopped with a pack on the table

        GameRun next(dir.path());
        next.engine.Advance(0.2);
        std::vector<ECardRarity> rest;
        if (std::optional<ECardRarity> r = PackOnTable()) {
            rest.push_back(*r);
            for (ECardRarity more : FileToTheEnd(next)) rest.push_back(more);
        }
        EXPECT_EQ(rest, std::vector<ECardRarity>(all.begin() + opened, all.end()));
        EXPECT_EQ(next.PacksBought(), 8);
        EXPECT_FALSE(next.prefs.HasKey(RewardPacks::kOwedKey));
    }
}

// An earlier run claimed Epic packs and stopped with two still owed, a Rare reward kept for
// the pop-up. Claimed before the next start resumes the Epic packs, or while it opens the
// first of them, the Rare packs follow the two Epic ones.
TEST(ClaimedRewardPacks, AClaimAppendsToThePacksAnEarlierRunOwes) {
    for (bool claimFirst : {true, false}) {
        SCOPED_TRACE(claimFirst ? "claimed before the resume" : "claimed during the resume");
        TempDir dir{"tallyfold-services"};
        {
            GameRun first(dir.path());
            PendingIapRewards::Add({{nullptr, 1, RewardItemType::Epic}}, "t-epic");
            Claim(first);
            FileThePack(first);
            ASSERT_EQ(OwedRuns(), (std::vector{Owes(kEpic, 2)}));
            PendingIapRewards::Add({{nullptr, 1, RewardItemType::Rare}}, "t-rare");
        }
        GameRun next(dir.path(), claimFirst);
        ASSERT_EQ(next.PacksBought(), claimFirst ? 2 : 3);
        ASSERT_EQ(PackOnTable().has_value(), !claimFirst);
        Claim(next);
        EXPECT_EQ(PackOnTable(), kEpic);
        EXPECT_EQ(next.PacksBought(), 3);
        EXPECT_EQ(OwedRuns(), (std::vector{Owes(kEpic, 1), Owes(kRare, 4)}));
        next.engine.Advance(0.2);  // the start's resume, if still to come, opens nothing more
        EXPECT_EQ(next.PacksBought(), 3);
        EXPECT_EQ(FileToTheEnd(next), (std::vector{kEpic, kRare, kRare, kRare, kRare}));
        EXPECT_EQ(next.PacksBought(), 8);
        EXPECT_FALSE(next.prefs.HasKey(RewardPacks::kOwedKey));
    }
}

// The record of a single run keeps the form it always had, and that form is read as one run.
TEST(ClaimedRewardPacks, TheSingleRunFormIsWrittenAndRead) {
    TempDir dir{"tallyfold-services"};
    {
        GameRun first(dir.path());
        RewardPacks::Remember(kEpic, 3);
        EXPECT_EQ(first.prefs.GetString(RewardPacks::kOwedKey), "{\"rarityPack\":3,\"packs\":3}");
        first.prefs.SetString(RewardPacks::kOwedKey, "{\"rarityPack\":1,\"packs\":2}");
        EXPECT_EQ(OwedRuns(), (std::vector{Owes(kRare, 2)}));
    }
    GameRun next(dir.path());
    next.engine.Advance(0.2);
    ASSERT_EQ(PackOnTable(), kRare);
    EXPECT_EQ(FileToTheEnd(next), (std::vector{kRare}));
    EXPECT_EQ(next.PacksBought(), 2);
    EXPECT_FALSE(next.prefs.HasKey(RewardPacks::kOwedKey));
}

TEST(ClaimedRewardPacks, SeveralRunsAreStoredInOrderAndDamagedOnesKeptAside) {
    TempDir dir{"tallyfold-services"};
    PreferenceStore prefs(StoreOptions{.dataDir = dir.path()});
    PlayerPrefs::Scope scope(prefs);
    RewardPacks::Remember(
        {Owes(kEpic, 3), Owes(kRare, 0), Owes(ECardRarity::Legendary, 4), Owes(kRare, 4)});
    std::optional<OwedRewardPacks> owed = RewardPacks::Owed();
    ASSERT_TRUE(owed);
    EXPECT_EQ(owed->runs,
              (std::vector{Owes(kEpic, 3), Owes(ECardRarity::Legendary, 4), Owes(kRare, 4)}));
    EXPECT_EQ(owed->packs, 11);
    EXPECT_EQ(owed->rarityPack, static_cast<int>(kEpic));
    RewardPacks::Remember({Owes(kEpic, 0)});
    EXPECT_FALSE(prefs.HasKey(RewardPacks::kOwedKey));

    for (const char* stored :
         {"{\"rarityPack\":3,\"packs\":5,\"runs\":[{\"rarityPack\":3,\"packs\":1},"
          "{\"rarityPack\":9,\"packs\":4}]}",
          "{\"rarityPack\":3,\"packs\":1,\"runs\":[{\"rarityPack\":3,\"packs\":0}]}",
          "{\"runs\":[{\"rarityPack\":1,\"packs\":100000}]}",
          "{\"rarityPack\":3,\"packs\":2,\"runs\":[{\"rarityPack\":3,\"packs\":\"2\"}]}",
          "{\"rarityPack\":3,\"packs\":2,\"runs\":[{\"rarityPack\":3}]}"}) {
        SCOPED_TRACE(stored);
        prefs.SetString(RewardPacks::kOwedKey, stored);
        EXPECT_FALSE(RewardPacks::Owed());
        EXPECT_FALSE(prefs.HasKey(RewardPacks::kOwedKey));
        EXPECT_TRUE(prefs.KeptAside(RewardPacks::kOwedKey));
    }
}
