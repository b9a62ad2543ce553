/*
 * Plays the timed gift button and its popup against a controlled clock. Progress lives in
 * preferences: gifts taken today, the second of the day from which the wait runs, a day stamp and
 * a first-activation flag. Showing the button works out the wait left from these and the clock,
 * and the engine's frames then count it down. Most tests write the progress, start the scene, run
 * to just before and just after an instant, and check the button. The popup tests go on to pick a
 * box and follow the boxes, the payments and the closing.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MetaScene.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "services/GameGlobalManager.h"

using Brask::DialogManager;
using metatest::At;
using metatest::Click;
using metatest::MetaScene;
using platform::PlayerPrefs;

namespace {

constexpr double kDt = 1.0 / 64;  // exact in binary, so frame sums land on whole seconds

// Starts of the app on one preference store, each at its own clock. Waits of the authored
// table: 120, 600, 1800, 3600, 7200 s.
class GiftBoxTest : public ::testing::Test {
protected:
    // The store stands outside the scene and is declared first, so it outlives each scene. A
    // second Start in one test therefore finds the progress that the first one saved.
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    std::optional<MetaScene> scene;

    // A start of the app at `local`, with the gift button shown as the home screen shows it.
    GiftBoxBtnCtrl& Start(platform::DateTime local, uint64_t seed = 1) {
        scene.reset();
        scene.emplace(local, seed);
        DialogManager::Show<GiftBoxBtnCtrl>(false);
        return Button();
    }
    GiftBoxBtnCtrl& Button() { return *scene->giftButton; }
    GiftBoxPanel& Panel() { return *scene->giftPanel; }
    void Run(double seconds) { scene->engine.Advance(seconds, kDt); }
    // Runs frame by frame until the clock reaches `local` (long stretches in quarter-second
    // frames, the last two seconds in fine ones).
    void RunUntil(platform::DateTime local) {
        // A coarse frame may overshoot its goal by up to a quarter second, which the two-second
        // margin takes up; the fine frames then stop within 1/64 s of the target. A time already
        // reached runs no frame.
        const platform::DateTime coarse = local.AddSeconds(-2);
        while (platform::Clock::Now() < coarse) scene->engine.Step(0.25);
        while (platform::Clock::Now() < local) scene->engine.Step(kDt);
    }
    // A gift becomes ready within a few frames of its instant: the countdown ticks once its
    // second is over.
    static constexpr double kLate = 0.05;
    bool Ready() { return Button().m_BtnAdsReward->interactable(); }
    std::string Label() { return Button().m_TimeFreeSpinTxt->text(); }

    // Gifts taken today so far, the runner past level 2 and its first activation done.
    static void Progress(platform::DateTime today, int giftsTaken, int timeAdsReward) {
        // Call this before Start, since showing the button reads these values. The stamp must be
        // the day of that start, or the button begins a new day and sets the count back to 0.
        DataMiniGameManager::SetCardEvolutionLevel(3);
        GiftBoxBtnCtrl::SetFirstActiveWhenDoneMiniGame(1);
        GiftBoxBtnCtrl::SetCountReceive(giftsTaken);
        GiftBoxBtnCtrl::SetTimeAdsReward(timeAdsReward);
        GiftBoxBtnCtrl::SetDaySaveGiftBox(GiftBoxBtnCtrl::DayStamp(today));
    }
};

TEST_F(GiftBoxTest, FreshInstallIsLockedBelowRunnerLevelTwo) {
    Start(At(2026, 3, 10, 10, 0, 0));
    // The stamp packs the date as 2026 * 10000 + 3 * 100 + 10, and the time is in seconds of the
    // day: 10:00 is 10 * 3600 = 36000.
    EXPECT_EQ(GiftBoxBtnCtrl::DaySaveGiftBox(), 20260310);
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 0);
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 36000);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Button().isCoolDown);
    EXPECT_EQ(Label(), "Gift Box");
    EXPECT_FALSE(Button().fx->activeSelf());
    Run(600);
    EXPECT_EQ(Label(), "Gift Box");  // no countdown while locked
    EXPECT_EQ(GiftBoxBtnCtrl::FirstActiveWhenDoneMiniGame(), 0);
}

TEST_F(GiftBoxTest, FirstActivationCountsDown300SecondsThenMeasuresTheFirstWait) {
    Start(At(2026, 3, 10, 10, 0, 0));  // locked; the day starts at 36000
    Run(30);
    DataMiniGameManager::SetCardEvolutionLevel(2);
    // The level is looked at when the button is shown, so hiding and showing it stands for coming
    // back to the home screen.
    DialogManager::Hide<GiftBoxBtnCtrl>();
    DialogManager::Show<GiftBoxBtnCtrl>(false);  // waiting: 36000 + 120 is still ahead
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(Button().isCoolDown);
    // The first activation counts 300 s and not the table's 120, and it moves the saved time to
    // now, 36000 + 30.
    EXPECT_EQ(Button().currTime, 300);
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 36030);
    EXPECT_EQ(GiftBoxBtnCtrl::FirstActiveWhenDoneMiniGame(), 1);
    // The extra frame carries the clock past the full second, so the tick has happened: 299 s left
    // reads 00:04:59.
    Run(1 + kDt);
    EXPECT_EQ(Label(), "00:04:59");
    // The activation at 10:00:30 plus 300 s ends at 10:05:30, so 10:05:29.9 must still be locked.
    RunUntil(At(2026, 3, 10, 10, 5, 29).AddSeconds(0.9));
    EXPECT_FALSE(Ready());
    RunUntil(At(2026, 3, 10, 10, 5, 30).AddSeconds(kLate));
    EXPECT_TRUE(Ready());  // 120 s measured from 10:00:30 are long past
    EXPECT_EQ(Label(), "Receive");
    EXPECT_TRUE(Button().fx->activeSelf());
    EXPECT_EQ(Button().anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(GiftBoxTest, FirstActivationLeavesAReadyButtonReady) {
    Start(At(2026, 3, 10, 10, 0, 0));
    // The first wait ended at 36000 + 120 = 36120. At 36300 the button is ready when the
    // activation comes, and no 300 s countdown starts.
    Run(300);
    DataMiniGameManager::SetCardEvolutionLevel(2);
    DialogManager::Hide<GiftBoxBtnCtrl>();
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(GiftBoxBtnCtrl::FirstActiveWhenDoneMiniGame(), 1);
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 36300);
    // The next refresh measures the first wait from the activation.
    DialogManager::Hide<GiftBoxBtnCtrl>();
    DialogManager::Show<GiftBoxBtnCtrl>(false);
    EXPECT_FALSE(Ready());
    // The activation moved the saved time to 36300 and no frame has run since, so the whole 120 s
    // lie ahead.
    EXPECT_EQ(Button().currTime, 120);
}

TEST_F(GiftBoxTest, AGiftStartsTheNextWaitWhichHoldsAcrossARestart) {
    const auto day = At(2026, 3, 10, 10, 0, 0);
    // 30000 is 08:20, and with one gift taken the wait is listTime[1] = 600 s, over at 08:30 and
    // so long past at 10:00.
    Progress(day, 1, 30000);
    Start(day);
    ASSERT_TRUE(Ready());
    Button().ReceiveGift();  // the second gift: listTime[2] = 1800
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 2);
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 36000);
    EXPECT_EQ(Button().currTime, 1800);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(Label(), "00:30:00");  // the wait at once, then a tick a second
    Run(1 + kDt);
    EXPECT_EQ(Label(), "00:29:59");
    Run(60);
    // 61 s of the 1800 are gone: 1739 s is 28 minutes 59 seconds.
    EXPECT_EQ(Label(), "00:28:59");

    Start(At(2026, 3, 10, 10, 20, 0));  // the app again, 20 minutes later
    EXPECT_FALSE(Ready());
    // The wait follows the clock and not the frames that ran: the first scene stopped about a
    // minute in, yet 1800 - 1200 = 600 s are left at 10:20.
    EXPECT_EQ(Button().currTime, 600);
    RunUntil(At(2026, 3, 10, 10, 29, 59).AddSeconds(0.5));
    EXPECT_EQ(Label(), "00:00:01");
    RunUntil(At(2026, 3, 10, 10, 29, 59).AddSeconds(0.95));
    EXPECT_FALSE(Ready());
    RunUntil(At(2026, 3, 10, 10, 30, 0).AddSeconds(kLate));
    EXPECT_TRUE(Ready());
    EXPECT_EQ(Label(), "Receive");
}

TEST_F(GiftBoxTest, TheFifthGiftWaitsUntilMidnight) {
    const auto evening = At(2026, 3, 10, 20, 0, 0);
    // 60000 is 16:40. With four gifts taken the wait is 7200 s, over at 18:40, so the button is
    // ready at 20:00.
    Progress(evening, 4, 60000);
    Start(evening);
    ASSERT_TRUE(Ready());
    Button().ReceiveGift();
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 5);
    // No table entry is used after the fifth gift: the wait is the rest of the day, 86400 - 72000
    // = 14400 s.
    EXPECT_EQ(Button().currTime, 14400);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Button().fx->activeSelf());
    Run(1 + kDt);
    EXPECT_EQ(Label(), "03:59:59");

    Start(At(2026, 3, 10, 22, 0, 0));  // the same day, later
    EXPECT_FALSE(Ready());
    EXPECT_EQ(Button().currTime, 7200);
    // One second before midnight the old day still holds, with its five gifts.
    RunUntil(At(2026, 3, 10, 23, 59, 59));
    EXPECT_FALSE(Ready());
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 5);
    // The countdown's end at midnight starts the new day with the first wait.
    RunUntil(At(2026, 3, 11, 0, 0, 0).AddSeconds(kLate));
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 0);
    EXPECT_EQ(GiftBoxBtnCtrl::DaySaveGiftBox(), 20260311);
    // The new day measures its first wait from second 0, so the gift is ready 120 s later, at
    // 00:02:00.
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 0);
    EXPECT_FALSE(Ready());
    RunUntil(At(2026, 3, 11, 0, 1, 59).AddSeconds(0.9));
    EXPECT_FALSE(Ready());
    RunUntil(At(2026, 3, 11, 0, 2, 0).AddSeconds(kLate));
    EXPECT_TRUE(Ready());
}

TEST_F(GiftBoxTest, AStartOnTheNextDayRestartsTheCount) {
    Progress(At(2026, 3, 10, 20, 0, 0), 5, 72000);
    Start(At(2026, 3, 11, 7, 0, 0));
    EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 0);
    // 07:00 is 25200. The 72000 saved the evening before is dropped along with the count, and the
    // first wait of 120 s starts at this launch.
    EXPECT_EQ(GiftBoxBtnCtrl::TimeAdsReward(), 25200);
    EXPECT_EQ(Button().currTime, 120);
    EXPECT_FALSE(Ready());
}

TEST_F(GiftBoxTest, ResumeCatchesUpTheTimeSpentPaused) {
    const auto day = At(2026, 3, 10, 10, 0, 0);
    Progress(day, 1, 36000);  // listTime[1] = 600 from 10:00
    Start(day);
    EXPECT_FALSE(Ready());
    scene->engine.SetApplicationPaused(true);
    // 900 s pass while paused, more than the wait of 600 s, so the gift must be ready at the
    // resume itself, before the test runs another frame.
    scene->engine.PassTime(900);
    scene->engine.SetApplicationPaused(false);
    EXPECT_TRUE(Ready());
}

TEST_F(GiftBoxTest, CountdownTextHasHoursUncapped) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut and not rounded, so 59.99 gives 59. 90061 is 25 * 3600 + 60 + 1, which
    // shows that hours do not wrap at 24.
    for (const Case& c : std::vector<Case>{{1799, "00:29:59"},
                                           {14400, "04:00:00"},
                                           {0.5f, "00:00:00"},
                                           {90061, "25:01:01"},
                                           {59.99f, "00:00:59"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GiftBoxBtnCtrl::TimeText(c.seconds), c.text);
    }
    // Less than one whole second counts as zero, so 0.9 does and 1 does not.
    EXPECT_TRUE(GiftBoxBtnCtrl::IsZeroTime(0.9f));
    EXPECT_FALSE(GiftBoxBtnCtrl::IsZeroTime(1));
}

TEST_F(GiftBoxTest, TierDrawTableAndAmounts) {
    // Draws run from 1 to 10, hence the index r - 1: six of them give tier 0, three give tier 1
    // and one gives tier 2.
    const std::array<int, 10> tiers{0, 0, 0, 0, 0, 0, 1, 1, 1, 2};
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(GiftBoxPanel::TierOfDraw(r), tiers[static_cast<size_t>(r - 1)]) << r;
    // The two tiers not drawn come in ascending order; the popup needs them for the two boxes that
    // were not picked.
    EXPECT_EQ(GiftBoxPanel::Others(0), (std::array<int, 2>{1, 2}));
    EXPECT_EQ(GiftBoxPanel::Others(1), (std::array<int, 2>{0, 2}));
    EXPECT_EQ(GiftBoxPanel::Others(2), (std::array<int, 2>{0, 1}));

    platform::Engine engine;
    struct Range {
        int tier;
        bool gold;
        int low, high;
    };
    for (const Range& r : std::vector<Range>{{0, true, 2, 4},
                                             {1, true, 5, 9},
                                             {2, true, 10, 15},
                                             {0, false, 2, 4},
                                             {1, false, 5, 7},
                                             {2, false, 8, 10}}) {
        std::set<int> seen;
        // The widest range, 10 to 15, has six values, so 400 draws can be expected to hit each
        // one. The set's lowest, highest and size together prove that both ends are reached and no
        // value between is left out.
        for (int i = 0; i < 400; ++i) {
            // Outside every range, so an amount that was never written would show up as the lowest
            // value.
            int amount = -1;
            ASSERT_TRUE(BoxItem::DrawAmount(r.tier, r.gold, amount));
            seen.insert(amount);
        }
        EXPECT_EQ(*seen.begin(), r.low) << r.tier << r.gold;
        EXPECT_EQ(*seen.rbegin(), r.high) << r.tier << r.gold;
        EXPECT_EQ(static_cast<int>(seen.size()), r.high - r.low + 1);
    }
    int unchanged = 77;
    // A tier outside 0 to 2 is refused and the caller's amount stays as it was.
    EXPECT_FALSE(BoxItem::DrawAmount(3, true, unchanged));
    EXPECT_EQ(unchanged, 77);
}

// Opens the popup from a ready button and picks box `id`.
class GiftPopupTest : public GiftBoxTest {
protected:
    void OpenAndPick(int id, uint64_t seed = 1) {
        const auto day = At(2026, 3, 10, 10, 0, 0);
        Progress(day, 0, 30000);
        Start(day, seed);
        ASSERT_TRUE(Ready());
        Click(Button().m_BtnAdsReward);
        ASSERT_TRUE(Panel().gameObject().activeSelf());
        EXPECT_FALSE(Button().gameObject().activeSelf());
        // The popup already shows the wait that follows this gift. No gift is taken yet, so that
        // is entry 1, 600 s or ten minutes.
        EXPECT_EQ(Panel().m_TimeTxt->text(), "00:10:00");  // listTime[1]
        // Read before the click, because the pick pays at once.
        goldBeforePick = scene->Gold();
        gemBeforePick = scene->Gem();
        Click(Panel().boxItems[static_cast<size_t>(id)]->clickBtn);
    }
    int goldBeforePick = 0, gemBeforePick = 0;
    BoxItem& Box(int id) { return *Panel().boxItems[static_cast<size_t>(id)]; }
    int Paid(const BoxItem& box) { return box.isGold ? scene->Gold() : scene->Gem(); }
};

TEST_F(GiftPopupTest, APickOpensTheBoxesToTheThreeTiers) {
    // Different seeds vary the draws, so the rules below are tried on several outcomes.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        OpenAndPick(1, seed);
        EXPECT_TRUE(Panel().isUpdateTime);
        EXPECT_EQ(Panel().idChosen, 1);
        EXPECT_EQ(GiftBoxBtnCtrl::CountReceive(), 1);
        // canOpen turns false once a box has been opened, so here it tells which boxes are still
        // shut.
        EXPECT_FALSE(Box(1).canOpen);
        EXPECT_TRUE(Box(0).canOpen);
        EXPECT_FALSE(Panel().m_ChooseGiftTxt->activeSelf());
        EXPECT_FALSE(Panel().m_CloseBtn->interactable());
        Click(Box(2).clickBtn);  // one pick per showing
        EXPECT_TRUE(Box(2).canOpen);
        // After the pick the first other box opens at 2 s, the second at 2.6 s, and the claim and
        // close buttons come back at 3.6 s. The other tests wait 4 s to be past all of it.
        Run(2 + kDt);
        EXPECT_FALSE(Box(Panel().otherId(0)).canOpen);
        EXPECT_TRUE(Box(Panel().otherId(1)).canOpen);
        Run(0.6 + kDt);
        EXPECT_FALSE(Box(Panel().otherId(1)).canOpen);
        EXPECT_FALSE(Panel().m_ClaimAllBtn->gameObject().activeSelf());
        Run(1 + kDt);
        EXPECT_TRUE(Panel().m_ClaimAllBtn->gameObject().activeSelf());
        EXPECT_TRUE(Panel().m_CloseBtn->interactable());

        std::set<int> tiers{Panel().typeRand, Panel().otherTier(0), Panel().otherTier(1)};
        // As sets, the three tiers and the three ids must each be complete, so no tier and no box
        // is used twice.
        EXPECT_EQ(tiers, (std::set<int>{0, 1, 2}));
        EXPECT_EQ((std::set<int>{1, Panel().otherId(0), Panel().otherId(1)}),
                  (std::set<int>{0, 1, 2}));
        for (int id = 0; id < 3; ++id) {
            const BoxItem& b = Box(id);
            // icons[0] is the gold icon and icons[1] the gem icon, and just one of them is on.
            EXPECT_EQ(b.icons[0]->activeSelf(), b.isGold);
            EXPECT_EQ(b.icons[1]->activeSelf(), !b.isGold);
            EXPECT_EQ(b.numTxt->text(), "x" + std::to_string(b.numReward));
        }
    }
}

// The pick pays the picked box with the gift's count (a stop before the close loses nothing);
// the close shows it arriving and pays nothing more.
TEST_F(GiftPopupTest, APickPaysThePickedBoxOnlyAndTheCloseShowsIt) {
    OpenAndPick(0);
    const int gold = goldBeforePick, gem = gemBeforePick;
    // The sum shows that nothing beyond this one reward was paid; the next check shows that it
    // went to the right currency.
    EXPECT_EQ(scene->Gold() + scene->Gem(), gold + gem + Box(0).numReward);
    EXPECT_EQ(Paid(Box(0)), (Box(0).isGold ? gold : gem) + Box(0).numReward);
    Run(4);
    const int flights = scene->Flights();
    Click(Panel().m_CloseBtn);
    EXPECT_FALSE(Box(0).gameObject().activeSelf());
    EXPECT_EQ(scene->Gold() + scene->Gem(), gold + gem + Box(0).numReward);
    // The close adds one flight for the picked reward while the balance stays the same.
    EXPECT_EQ(scene->Flights(), flights + 1);
    Click(Panel().m_BgBtn);  // closing already
    Run(1.4);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(Button().gameObject().activeSelf());
    EXPECT_EQ(scene->Gold() + scene->Gem(), gold + gem + Box(0).numReward);
}

TEST_F(GiftPopupTest, ClaimAllPaysAllThreeEachWithItsFlight) {
    OpenAndPick(2);
    // With this flag set, claim-all grants its rewards without showing an ad.
    GameGlobalManager::SetIsNoAds(true);
    Run(4);
    // Taken after the pick, so it already holds the reward of box 2.
    const int before = scene->Gold() + scene->Gem();
    const int flights = scene->Flights();
    Click(Panel().m_ClaimAllBtn);
    // The picked box was paid at the pick.
    const int total = Box(0).numReward + Box(1).numReward;
    EXPECT_EQ(scene->Gold() + scene->Gem(), before + total);
    // Three flights but two payments: the picked box flies as well, though it was paid earlier.
    EXPECT_EQ(scene->Flights(), flights + 3);
    EXPECT_FALSE(Panel().m_BgBtn->interactable());
    Click(Panel().m_BgBtn);  // nothing during claim-all
    // A second claim must not pay again, which the unchanged sum below confirms.
    Click(Panel().m_ClaimAllBtn);
    Run(2.5);
    EXPECT_EQ(scene->Gold() + scene->Gem(), before + total);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    EXPECT_TRUE(Button().gameObject().activeSelf());
}

TEST_F(GiftPopupTest, ClaimAllWithoutTheAdServicesGrantsAtOnce) {
    // The no-ads flag is not set here, unlike in the test above, and the rewards still come within
    // the click.
    OpenAndPick(1);
    Run(4);
    const int before = scene->Gold() + scene->Gem();
    Click(Panel().m_ClaimAllBtn);
    EXPECT_EQ(scene->Gold() + scene->Gem(), before + Box(0).numReward + Box(2).numReward);
}

TEST_F(GiftPopupTest, APopupThatClosesItselfPaysThePickedGiftAndRestoresTheHomeScreen) {
    OpenAndPick(1);
    const int before = goldBeforePick + gemBeforePick;
    ASSERT_NE(scene->home->modelAnimalPreview, nullptr);
    EXPECT_FALSE(scene->home->modelAnimalPreview->activeSelf());
    // The pick started a wait of 600 s. The popup is still open after 599 s and has closed by
    // itself at 600.5 s.
    Run(599);
    EXPECT_TRUE(Panel().gameObject().activeSelf());
    EXPECT_FALSE(Button().gameObject().activeSelf());
    Run(1.5);
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    // Measured from before the pick, so the reward is counted once over the pick and the closing
    // together.
    EXPECT_EQ(scene->Gold() + scene->Gem(), before + Box(1).numReward);
    EXPECT_TRUE(Box(1).claimed());
    // As the close button leaves it: the gift button and the preview model are back.
    EXPECT_TRUE(Button().gameObject().activeSelf());
    EXPECT_TRUE(scene->home->modelAnimalPreview->activeSelf());
}

TEST_F(GiftBoxTest, ThePopupOfTheFifthGiftReadsTheLastWait) {
    const auto day = At(2026, 3, 10, 18, 0, 0);
    Progress(day, 4, 30000);
    Start(day);
    ASSERT_TRUE(Ready());
    // Entry 5 would lie past the five waits, so the last one, 7200 s, is given. The popup
    // therefore reads two hours, although the wait after a fifth gift runs to midnight.
    EXPECT_EQ(Button().GetNextTime(), 7200);
    Click(Button().m_BtnAdsReward);
    EXPECT_EQ(Panel().m_TimeTxt->text(), "02:00:00");
}

}  // namespace
