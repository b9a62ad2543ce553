/*
 * Checks how missing cards are unlocked in the album by watching ads, from one tap to runs on
 * different days. A tap on an empty cell opens the watch panel, unless the daily limit of the
 * card's group is reached and a message appears instead. Each watched ad raises a stored count for
 * that card, and the last one needed hands over the card and raises the group's daily counter.
 * Without an ads manager the reward comes at once, which the simpler tests rely on; later ones
 * register a fake manager or restart the game on one data directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionTestBase.h"
#include "CollectionWorld.h"
#include "cards/ShowCardDialog.h"
#include "cards/WatchAdsPanel.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "services/FakeAds.h"
#include "services/GameGlobalManager.h"
#include "services/IAdsManager.h"

using namespace platform;
using collectiontest::CollectionWorld;

namespace {

// Rarities 0, 1 and 2 share this cap. The same text is expected both as a toast and from
// LimitMessage.
const std::string kCommonCap =
    "Common cards, Rare card and Unique cards openings via ads have been limited : 3 cards / "
    "day!";
const std::string kEpicCap = "Epic cards openings via ads have been limited : 2 cards / day!";
const std::string kLegendCap = "Legend cards openings via ads have been limited : 1 cards / day!";

// What the player sees of the album's ad unlocks.
struct AlbumView {
    CollectionWorld* world = nullptr;

    ShowCardDialog& album() { return *world->album; }
    WatchAdsPanel& panel() { return *world->album->watchAdsPanel; }
    void Open() {
        Brask::DialogManager::Show<ShowCardDialog>(true);
        album().FillData();
        Engine::Current().Step();
    }
    // The album cell of a table card.
    ItemCardInfor& CellOf(int id) {
        const CardDataSO& card = world->TableRow(id);
        // A cell's index counts the cards of the same rarity and theme that come before this one,
        // so cards of another theme are skipped without raising k. With two such cards ahead, k is
        // 2.
        int k = 0;
        for (const CardDataSO* row : world->cards->GetAllCardWithRariry(card.Rarity)) {
            if (row->themeCard != card.themeCard) continue;
            if (row->ID == card.ID) break;
            ++k;
        }
        return *world->Cell(card.Rarity, k);
    }
    // Gives tile for a card that is shown, else the text of the empty cell, such as + with no ad
    // watched or 1/3 in progress.
    std::string CellStatus(int id) {
        ItemCardInfor& cell = CellOf(id);
        if (CollectionWorld::Shows(cell.itemCard)) return "tile";
        return cell.emptyCard->statusTxt->text();
    }
    void TapCell(int id) { CellOf(id).emptyCard->clickBtn->onClick.Invoke(); }
    void TapWatchAd() { panel()._btnGetAds->onClick.Invoke(); }
    bool PanelShown() { return panel().gameObject().activeSelf(); }
    std::string Toast() {
        // The current dialog may be absent or of another type; the cast then gives null and the
        // result is an empty text.
        auto* toast = dynamic_cast<NotificationDialog*>(world->manager->currentDialog.get());
        return toast ? toast->messageText->text() : "";
    }
    // Unlocks a missing card with as many watched ads as it needs.
    void Unlock(int id) {
        TapCell(id);
        // One ad for rarities 0 to 2, two for 3 and three for 4. The panel stays open between the
        // ads, so one tap on the cell is enough.
        for (int i = 0; i < WatchAdsPanel::GetRequire(world->TableRow(id).Rarity); ++i)
            TapWatchAd();
    }
};

class AdUnlockTest : public CollectionTest {
protected:
    void SetUp() override {
        // The base has to run first: world must exist before the view borrows it.
        CollectionTest::SetUp();
        view.world = world.get();
        view.Open();
    }
    // Adds n to the first id of the rarity, which relies on the ids of one rarity following each
    // other.
    int Id(int rarity, int n = 0) { return world->FirstId(rarity, 1) + n; }
    bool Owned(int id) {
        for (const CardDataSO& c : world->cards->GetListCardUnlock())
            if (c.ID == std::to_string(id)) return true;
        return false;
    }

    AlbumView view;
};

TEST_F(AdUnlockTest, ACommonCardUnlocksAfterOneAd) {
    // The second common card, hence the tile name Common 02 below.
    const int id = Id(0, 1);
    view.TapCell(id);
    ASSERT_TRUE(view.PanelShown());
    EXPECT_EQ(view.panel().nameText->text(), "Card " + std::to_string(id));
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "0/1");
    EXPECT_EQ(view.panel()._itemCardInforUI->attackText->text(), "?");
    view.TapWatchAd();  // no ads manager: the reward comes at once
    EXPECT_FALSE(view.PanelShown());
    EXPECT_EQ(AudioRecorder::Current().PlayCount("pack_buy"), 1);
    EXPECT_TRUE(Owned(id));
    EXPECT_EQ(view.CellStatus(id), "tile");
    EXPECT_EQ(view.CellOf(id).itemCard->gameObject().name(), "Common 02");
    EXPECT_EQ(view.CellOf(id).itemCard->_nameText->text(), "Card " + std::to_string(id));
    EXPECT_TRUE(view.album().fxUnlock->isPlaying());
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 1);
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock(std::to_string(id)), 1);
    // The section's count changes at the next fill.
    EXPECT_EQ(world->Section(0).countCard->text(), "0");
    view.album().FillData();
    EXPECT_EQ(world->Section(0).countCard->text(), "1");
}

TEST_F(AdUnlockTest, ALegendaryCardNeedsThreeAdsAndKeepsItsProgressWhenTheCellReopens) {
    const int id = Id(4);
    view.TapCell(id);
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "0/3");
    view.TapWatchAd();
    EXPECT_TRUE(view.PanelShown());
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "1/3");
    EXPECT_EQ(view.CellStatus(id), "1/3");
    view.panel()._btnClose->onClick.Invoke();
    EXPECT_FALSE(view.PanelShown());
    // The count is kept per card in storage, so closing the panel loses no progress.
    view.TapCell(id);
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "1/3");
    view.TapWatchAd();
    view.TapWatchAd();
    EXPECT_TRUE(Owned(id));
    EXPECT_EQ(ShowCardDialog::CountUnlockLegend(), 1);
    EXPECT_EQ(view.CellStatus(id), "tile");
}

TEST_F(AdUnlockTest, ThreeUnlocksOfTheCommonGroupCapItForTheDayWhileEpicStillOpens) {
    // One card from each of rarities 0, 1 and 2: they raise the same counter, so a further card of
    // each is refused afterwards.
    view.Unlock(Id(0, 0));
    view.Unlock(Id(1, 0));
    view.Unlock(Id(2, 0));
    EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 3);
    for (int rarity : {0, 1, 2}) {
        view.TapCell(Id(rarity, 1));
        EXPECT_FALSE(view.PanelShown()) << "rarity " << rarity;
        EXPECT_EQ(view.Toast(), kCommonCap);
    }
    view.TapCell(Id(3, 0));
    EXPECT_TRUE(view.PanelShown());
}

TEST_F(AdUnlockTest, TheEpicCapIsTestedWhenThePanelOpensOnly) {
    // One below the epic cap of 2. The panel opens, its two ads complete the unlock and raise the
    // counter to 2, and only the next card is refused.
    ShowCardDialog::SetCountUnlockEpic(1);
    view.TapCell(Id(3, 0));
    ASSERT_TRUE(view.PanelShown());
    view.TapWatchAd();
    view.TapWatchAd();
    EXPECT_TRUE(Owned(Id(3, 0)));
    EXPECT_EQ(ShowCardDialog::CountUnlockEpic(), 2);
    view.TapCell(Id(3, 1));
    EXPECT_FALSE(view.PanelShown());
    EXPECT_EQ(view.Toast(), kEpicCap);
}

TEST_F(AdUnlockTest, OneLegendaryUnlockCapsTheLegendaryGroup) {
    view.Unlock(Id(4, 0));
    view.TapCell(Id(4, 1));
    EXPECT_FALSE(view.PanelShown());
    EXPECT_EQ(view.Toast(), kLegendCap);
}

TEST_F(AdUnlockTest, AnUnreadableStoredCountReadsAsNoAdsWatched) {
    const int id = Id(3);
    // The key is the prefix followed by the card id. Text that is no number counts as 0, so the
    // next ad gives 1/2.
    PlayerPrefs::SetString(WatchAdsPanel::kCountKey + std::to_string(id), "two");
    view.album().FillData();
    EXPECT_EQ(view.CellStatus(id), "+");
    view.TapCell(id);
    view.TapWatchAd();
    EXPECT_EQ(view.CellStatus(id), "1/2");
}

TEST_F(AdUnlockTest, TheCapsAndTheirMessages) {
    struct Case {
        int rarity;
        int common, epic, legend;
        bool capped;
        std::string message;
    };
    // Each group appears one below its cap and at it: common 2 and 3, epic 1 and 2, legendary 0
    // and 1. A full counter of another group does not matter, as rarity 3 with three common
    // unlocks shows. Rarity 5 has no cap and an empty message, even with 9 in each counter.
    const std::vector<Case> cases = {
        {0, 2, 0, 0, false, kCommonCap}, {0, 3, 0, 0, true, kCommonCap},
        {2, 3, 0, 0, true, kCommonCap},  {3, 3, 1, 0, false, kEpicCap},
        {3, 0, 2, 0, true, kEpicCap},    {4, 0, 0, 0, false, kLegendCap},
        {4, 0, 0, 1, true, kLegendCap},  {5, 9, 9, 9, false, ""},
    };
    for (const Case& c : cases) {
        ShowCardDialog::SetCountUnlockCommon(c.common);
        ShowCardDialog::SetCountUnlockEpic(c.epic);
        ShowCardDialog::SetCountUnlockLegend(c.legend);
        EXPECT_EQ(ShowCardDialog::CheckLimitCard(c.rarity), c.capped) << "rarity " << c.rarity;
        EXPECT_EQ(ShowCardDialog::LimitMessage(c.rarity), c.message);
    }
    EXPECT_EQ(WatchAdsPanel::GetRequire(0), 1);
    EXPECT_EQ(WatchAdsPanel::GetRequire(2), 1);
    EXPECT_EQ(WatchAdsPanel::GetRequire(3), 2);
    EXPECT_EQ(WatchAdsPanel::GetRequire(4), 3);
    EXPECT_EQ(WatchAdsPanel::GetRequire(5), 0);
    EXPECT_EQ(WatchAdsPanel::GetRequire(9), 0);
}

// A rewarded ad through the service facade and an ads manager the test drives.
class RewardedAdUnlockTest : public AdUnlockTest {
protected:
    void SetUp() override {
        AdUnlockTest::SetUp();
        GameObject* go = GameObject::Create("GameGlobalManager");
        go->AddComponent<GameGlobalManager>();
        ads = GameObject::Create("ads")->AddComponent<FakeAds>();
        IAdsManager::Register(ads);
        engine.Step();
    }
    FakeAds* ads = nullptr;
};

// Three ways an ad can end without a reward are tried in turn, closed early, failed and not
// loaded, and each must leave the count at 0. The last ad is watched to the end and counts 1.
TEST_F(RewardedAdUnlockTest, OnlyAWatchedAdCounts) {
    const int id = Id(3);
    view.TapCell(id);
    view.TapWatchAd();
    ASSERT_EQ(ads->rewardeds.size(), 1u);
    EXPECT_EQ(GameGlobalManager::RewardAdsPos(), "watch_ads_unlock_card");
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "0/2");  // nothing until the reward
    ads->rewardedFinished(false);                         // closed early
    engine.Step();
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock(std::to_string(id)), 0);

    view.TapWatchAd();
    ads->rewardedFailed();
    engine.Step();
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock(std::to_string(id)), 0);

    ads->rewardedLoaded = false;  // not ready
    view.TapWatchAd();
    engine.Step();
    EXPECT_EQ(WatchAdsPanel::GetCountWatchAdsUnlock(std::to_string(id)), 0);
    EXPECT_TRUE(view.PanelShown());
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "0/2");

    ads->rewardedLoaded = true;
    view.TapWatchAd();
    ads->rewardedFinished(true);
    engine.Step();
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "1/2");
    EXPECT_EQ(view.CellStatus(id), "1/2");
}

TEST_F(RewardedAdUnlockTest, WithNoAdsOwnedEachTapCountsAnAdAtOnce) {
    // No ad is ready in this state, so the progress below comes from owning ad removal alone, and
    // the fake must not have been asked for one.
    ads->rewardedLoaded = false;
    GameGlobalManager::SetIsNoAds(true);
    const int id = Id(4);
    view.TapCell(id);
    view.TapWatchAd();
    EXPECT_EQ(view.panel().statusAdsTxt->text(), "1/3");
    view.TapWatchAd();
    view.TapWatchAd();
    EXPECT_TRUE(Owned(id));
    EXPECT_TRUE(ads->rewardeds.empty());
}

// Runs of the game on one device: an engine, a store in a data directory and the collection,
// made anew for each run.
class AdUnlockRunsTest : public ::testing::Test {
protected:
    struct Run {
        // The members are built in declaration order, store, scope, engine, and then the world in
        // the body, because the later ones work on the earlier. Destruction runs the other way,
        // which ends one run completely before the next opens the same directory.
        explicit Run(const std::filesystem::path& dir, DateTime startUtc)
            : store({.dataDir = dir}), scope(store), engine(Config(startUtc)) {
            world = std::make_unique<CollectionWorld>();
            engine.Step();
            view = std::make_unique<AlbumView>(AlbumView{world.get()});
        }
        static EngineConfig Config(DateTime startUtc) {
            EngineConfig c = collectiontest::Config();
            c.clockStartUtc = startUtc;
            return c;
        }
        PreferenceStore store;
        PlayerPrefs::Scope scope;
        Engine engine;
        std::unique_ptr<CollectionWorld> world;
        std::unique_ptr<AlbumView> view;
    };

    static DateTime Day(int day, int hour = 10) {
        return DateTime::FromParts(2024, 3, day, hour, 0, 0, 0, DateTimeKind::Utc);
    }

    // Belongs to the test, not to a Run, so what one run stored is there for the next.
    TempDir dir{"tallyfold-services"};
};

TEST_F(AdUnlockRunsTest, ProgressPersistsAndTheDailyCountersStartAgainOnALaterDay) {
    // Kept outside the runs, as each block destroys its world; the card's id is the same in the
    // next run.
    int legend = 0;
    {
        Run run(dir.path(), Day(5));
        AlbumView& view = *run.view;
        view.Open();
        legend = run.world->FirstId(4, 1);
        view.Unlock(run.world->FirstId(0, 1));
        view.Unlock(run.world->FirstId(0, 1) + 1);
        view.Unlock(run.world->FirstId(1, 1));
        view.TapCell(legend);
        view.TapWatchAd();
        // The day is stored as one number made of year, month and day: 5 March 2024 gives
        // 20240305.
        EXPECT_EQ(ShowCardDialog::DaySaveUnlockCard(), 20240305);
    }
    {
        Run run(dir.path(), Day(5, 22));  // later the same day
        AlbumView& view = *run.view;
        view.Open();
        EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 3);
        EXPECT_EQ(view.CellStatus(legend), "1/3");
        view.TapCell(run.world->FirstId(2, 1));
        EXPECT_EQ(view.Toast(), kCommonCap);

        // Past midnight without a new album: the counters stay.
        run.engine.Advance(3 * 3600, 1.0);
        // 22:00 plus three hours is 01:00 on the 6th.
        EXPECT_EQ(Clock::Now().Day(), 6);
        view.TapCell(run.world->FirstId(2, 1));
        EXPECT_FALSE(view.PanelShown());
    }
    {
        Run run(dir.path(), Day(6));
        EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 3);  // until the album is created
        AlbumView& view = *run.view;
        view.Open();
        EXPECT_EQ(ShowCardDialog::CountUnlockCommon(), 0);
        EXPECT_EQ(ShowCardDialog::DaySaveUnlockCard(), 20240306);
        // The ad progress of a card is not daily, so it survives the change of day that cleared
        // the counters.
        EXPECT_EQ(view.CellStatus(legend), "1/3");
        view.TapCell(run.world->FirstId(2, 1));
        EXPECT_TRUE(view.PanelShown());
    }
}

}  // namespace
