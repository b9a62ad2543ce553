/*
 * Checks how the local ad client loads, shows and pays for ads by scripting outcomes, advancing
 * engine time and comparing what reached the caller. The fixture turns on main-thread delivery and
 * initializes the client before each test body. Load sends a request and attaches handlers to the
 * ad that comes back, Show presents it, and both write into a Seen record. Callbacks arrive as
 * simulated time passes, so a test sets its script or mode first, then loads, runs past the delay,
 * shows, and runs again before it checks. The later tests cover banners, native ads and ads whose
 * client has been replaced.
 */
#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <thread>

#include "ServicesFixture.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// What reached a caller of the ad client, and on which thread.
struct Seen {
    // The case table fills these fields with designated initializers, which must follow
    // declaration order, so moving a field can stop the table from compiling. Fields a case leaves
    // out keep their defaults and so are expected to stay zero or empty.
    int loaded = 0, failed = 0, opened = 0, impressions = 0, rewarded = 0, closed = 0,
        failedToShow = 0;
    // Load failures and show failures both add their code here; the failed and failedToShow
    // counters tell them apart.
    std::vector<int> codes = {};
    std::vector<std::int64_t> paid = {};
    // Holds opened, reward and closed only, so impressions and payments may fall anywhere between
    // them without failing a comparison.
    std::vector<std::string> order = {};
    std::vector<std::thread::id> threads = {};
    // Shares ownership of the ad, which keeps it alive after the load callback returns so that a
    // test can show it later.
    std::shared_ptr<FullScreenAd> ad = {};
};

class AdsTest : public ServicesTest {
protected:
    // The ads member is bound by its own initializer before this body runs, so it can already be
    // used here. Tests that need worker delivery switch it back off themselves.
    AdsTest() {
        ads.SetDeliverOnMainThread(true);
        Services::Ads().Initialize({});
    }

    // The callback keeps a reference to seen, so the record must outlive the answer. The unit id
    // is built from the format, for example "unit-interstitial", which the screen test checks.
    void Load(AdFormat format, Seen& seen) {
        Services::Ads().Load(format, "unit-" + std::string(ToString(format)), {},
                             [&seen](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                                 seen.threads.push_back(std::this_thread::get_id());
                                 // The ad and the error are tested separately rather than with an
                                 // else, so an answer carrying both, or a second answer, would
                                 // show up in the counters.
                                 if (ad) {
                                     ++seen.loaded;
                                     seen.ad = ad;
                                     // Handlers are attached inside the load callback, before a
                                     // test can call Show, so no event of the show is missed.
                                     Attach(*ad, seen);
                                 }
                                 if (e) {
                                     ++seen.failed;
                                     seen.codes.push_back(e->code);
                                 }
                             });
    }

    static void Attach(FullScreenAd& ad, Seen& seen) {
        ad.SetOnOpened([&seen] {
            ++seen.opened;
            seen.order.push_back("opened");
        });
        ad.SetOnImpression([&seen] { ++seen.impressions; });
        ad.SetOnPaid([&seen](AdValue v) { seen.paid.push_back(v.valueMicros); });
        ad.SetOnClosed([&seen] {
            ++seen.closed;
            seen.order.push_back("closed");
        });
        ad.SetOnFailedToShow([&seen](AdError e) {
            ++seen.failedToShow;
            seen.codes.push_back(e.code);
        });
    }

    // Uses the Show overload that takes a reward handler. The ad pointer is dereferenced
    // unchecked, so a load must have succeeded first.
    static void Show(Seen& seen, std::string_view placement = "default") {
        seen.ad->Show(
            [&seen](AdReward) {
                ++seen.rewarded;
                seen.order.push_back("reward");
            },
            placement);
    }

    LocalAds& ads = local->ads();
};

}  // namespace

TEST_F(AdsTest, EachScriptedOutcomeReachesTheCallerOnce) {
    // CloseByViewer is the one value the loop tests for; whether the ad is shown at all depends on
    // the show field being set.
    enum class Then { Nothing, Watch, CloseByViewer };
    struct Case {
        const char* name;
        LoadOutcome load;
        std::optional<ShowOutcome> show;
        Then then;
        Seen expected;
    };
    // An ad closed early still expects its impression and its 9000 micros, and lacks just the
    // reward. One that fails to show expects no opening, payment or closing, only the failure
    // code.
    const Case cases[] = {
        {"loaded", LoadOutcome::Loaded(), {}, Then::Nothing, {.loaded = 1}},
        {"failed with code 3",
         LoadOutcome::Failed(3),
         {},
         Then::Nothing,
         {.failed = 1, .codes = {3}}},
        {"no answer", LoadOutcome::NoAnswer(), {}, Then::Nothing, {}},
        {"shown and rewarded",
         LoadOutcome::Loaded(),
         ShowOutcome::Watch(),
         Then::Watch,
         {.loaded = 1,
          .opened = 1,
          .impressions = 1,
          .rewarded = 1,
          .closed = 1,
          .paid = {9000},
          .order = {"opened", "reward", "closed"}}},
        {"closed early by script",
         LoadOutcome::Loaded(),
         ShowOutcome::CloseEarly(),
         Then::Watch,
         {.loaded = 1,
          .opened = 1,
          .impressions = 1,
          .closed = 1,
          .paid = {9000},
          .order = {"opened", "closed"}}},
        {"closed early by the viewer",
         LoadOutcome::Loaded(),
         ShowOutcome::Watch(),
         Then::CloseByViewer,
         {.loaded = 1,
          .opened = 1,
          .impressions = 1,
          .closed = 1,
          .paid = {9000},
          .order = {"opened", "closed"}}},
        {"failed to show",
         LoadOutcome::Loaded(),
         ShowOutcome::FailToShow(0),
         Then::Watch,
         {.loaded = 1, .failedToShow = 1, .codes = {0}}},
    };
    // Runs the whole table once per delivery mode, since the same events must reach the caller
    // whichever thread carries them.
    for (bool mainThread : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (mainThread ? " on the main thread" : " from the worker"));
            ads.SetDeliverOnMainThread(mainThread);
            Seen seen;
            // The outcome has to be scripted before Load makes the request that it decides.
            ads.ScriptLoad(AdFormat::Rewarded, c.load);
            if (c.show) ads.ScriptShow(AdFormat::Rewarded, *c.show);
            Load(AdFormat::Rewarded, seen);
            RunFor(2);
            if (c.show) {
                // Stops the test here if no ad came, because Show would dereference a null
                // pointer.
                ASSERT_TRUE(seen.ad);
                Show(seen);
                RunFor(1.0 / 60);
                if (c.then == Then::CloseByViewer) {
                    // Three seconds in, the rewarded ad is still running, as it takes about ten to
                    // finish, so the viewer's close comes before the reward is earned.
                    RunFor(3);
                    EXPECT_TRUE(Services::CloseAdEarly());
                }
            }
            RunFor(20);  // long after any answer
            EXPECT_EQ(seen.loaded, c.expected.loaded);
            EXPECT_EQ(seen.failed, c.expected.failed);
            EXPECT_EQ(seen.codes, c.expected.codes);
            EXPECT_EQ(seen.opened, c.expected.opened);
            EXPECT_EQ(seen.impressions, c.expected.impressions);
            EXPECT_EQ(seen.rewarded, c.expected.rewarded);
            EXPECT_EQ(seen.closed, c.expected.closed);
            EXPECT_EQ(seen.failedToShow, c.expected.failedToShow);
            EXPECT_EQ(seen.paid, c.expected.paid);
            EXPECT_EQ(seen.order, c.expected.order);
            // An ad left on show would also spoil the next case, whose own show would be refused.
            EXPECT_FALSE(ads.Showing());
        }
    // The "no answer" row runs once in each of the two delivery modes: 1 x 2 = 2.
    EXPECT_EQ(ads.unansweredLoads(), 2);
}

TEST_F(AdsTest, AShowRunsOnRealTimeWhileTheGameIsPaused) {
    Seen seen;
    Load(AdFormat::Rewarded, seen);
    RunFor(1.1);
    ASSERT_TRUE(seen.ad);
    // Paused only after the load has answered, so that the show alone is measured against a
    // stopped game clock.
    Time::SetTimeScale(0);
    Show(seen);
    // The checks bracket the ad's length: still open after 9.9 s, rewarded and closed by 9.9 + 0.2
    // = 10.1 s.
    RunFor(9.9);
    EXPECT_EQ(seen.closed, 0);
    RunFor(0.2);
    EXPECT_EQ(seen.rewarded, 1);
    EXPECT_EQ(seen.closed, 1);
}

TEST_F(AdsTest, LoadsAnswerAfterTheirDelayAsTheFillModeAndNetworkSay) {
    struct Case {
        AdFillMode fill;
        Reachability net;
        int loaded, failed;
        std::vector<int> codes;
    };
    // Without a network the Fill mode still ends in a network error, while the None mode gives
    // neither an ad nor an error.
    const Case cases[] = {
        {AdFillMode::Fill, Reachability::Wifi, 1, 0, {}},
        {AdFillMode::NoFill, Reachability::Carrier, 0, 1, {AdError::kNoFill}},
        {AdFillMode::None, Reachability::Wifi, 0, 0, {}},
        {AdFillMode::Fill, Reachability::None, 0, 1, {AdError::kNetworkError}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.fill)) + " " + ToString(c.net));
        ads.SetFillMode(c.fill);
        local->device().SetReachability(c.net);
        Seen seen;
        Load(AdFormat::Interstitial, seen);
        // No answer may come by 0.95 s and it must be there by 1.05 s, which pins the delay to
        // about one second for successes and failures alike.
        RunFor(0.95);
        EXPECT_EQ(seen.loaded + seen.failed, 0);
        RunFor(0.1);
        EXPECT_EQ(seen.loaded, c.loaded);
        EXPECT_EQ(seen.failed, c.failed);
        EXPECT_EQ(seen.codes, c.codes);
    }
    // Left without a value, so it is read only after the parse that is expected to succeed.
    AdFillMode mode;
    EXPECT_TRUE(ParseAdFillMode("nofill", mode));
    EXPECT_EQ(mode, AdFillMode::NoFill);
    EXPECT_FALSE(ParseAdFillMode("maybe", mode));
}

TEST_F(AdsTest, CallbacksComeFromTheWorkerThreadUnlessMainThreadDeliveryIsAsked) {
    // The game's pattern: a handler off the main thread queues its work under a lock, and the
    // main thread drains the queue every frame.
    std::mutex queueLock;
    std::deque<std::function<void()>> queue;
    std::vector<std::string> ranOnMain;
    const auto mainId = std::this_thread::get_id();
    engine.AddSystem(FramePhase::Late, [&] {
        // The lock stays held while the queued work runs, so that work must not lock queueLock
        // itself: std::mutex is not recursive.
        std::lock_guard lock(queueLock);
        while (!queue.empty()) {
            queue.front()();
            queue.pop_front();
        }
    });

    ads.SetDeliverOnMainThread(false);
    std::shared_ptr<FullScreenAd> held;
    std::thread::id loadThread;
    Services::Ads().Load(AdFormat::Interstitial, "u", {}, [&](auto ad, auto) {
        loadThread = std::this_thread::get_id();
        held = ad;
        ad->SetOnClosed([&] {
            // If the close came on the main thread, this different text would make the final
            // comparison fail and say why. Both places that write ranOnMain run on the main
            // thread, so it needs no lock.
            if (std::this_thread::get_id() == mainId) return ranOnMain.push_back("closed at once");
            std::lock_guard lock(queueLock);
            queue.push_back([&] {
                EXPECT_EQ(std::this_thread::get_id(), mainId);
                ranOnMain.push_back("closed");
            });
        });
    });
    RunFor(1.1);
    ASSERT_TRUE(held);
    EXPECT_NE(loadThread, mainId);
    held->Show("level_end");
    // An interstitial lasts about 5 s, so 5.1 s covers the close and the frame that drains the
    // queue.
    RunFor(5.1);
    EXPECT_EQ(ranOnMain, std::vector<std::string>{"closed"});

    ads.SetDeliverOnMainThread(true);
    Seen seen;
    Load(AdFormat::Interstitial, seen);
    RunFor(1.1);
    ASSERT_EQ(seen.threads.size(), 1u);
    EXPECT_EQ(seen.threads[0], mainId);
}

TEST_F(AdsTest, TheScreenShowsTheAdWithItsPlacementUntilItCloses) {
    Seen seen;
    Load(AdFormat::Interstitial, seen);
    RunFor(1.1);
    ASSERT_TRUE(seen.ad);
    EXPECT_TRUE(seen.ad->CanShowAd());
    seen.ad->Show("level_end");
    RunFor(1);
    auto screen = Services::Screen();
    ASSERT_TRUE(screen.ad);
    EXPECT_EQ(screen.ad->format, AdFormat::Interstitial);
    EXPECT_EQ(screen.ad->placement, "level_end");
    EXPECT_EQ(screen.ad->unitId, "unit-interstitial");
    // The interstitial runs 5 s and 1 s has passed. The tolerance of 0.02 leaves room for one
    // frame of 1/60 s, about 0.017.
    EXPECT_NEAR(screen.ad->secondsLeft, 4, 0.02);
    EXPECT_EQ(Describe(screen),
              std::vector<std::string>{"ad: interstitial \"level_end\" (4 s left)"});

    // A second show of the same ad, or of another while one is on show, fails.
    Seen other;
    // Loading is allowed while another ad is on show; only showing the second one is refused.
    Load(AdFormat::Interstitial, other);
    RunFor(1.1);
    Show(other);
    // This ad is both used and still on show, and the error expected is the one for a used ad.
    seen.ad->Show();
    RunFor(0.1);
    EXPECT_EQ(other.codes, std::vector<int>{AdError::kAnotherAdShowing});
    EXPECT_EQ(seen.codes, std::vector<int>{AdError::kAdAlreadyUsed});

    // The show has now run 1 + 1.1 + 0.1 = 2.2 s, so three more seconds bring it to 5.2 s, past
    // its end. The refused shows must not have cut it short or extended it.
    RunFor(3);
    EXPECT_EQ(seen.closed, 1);
    EXPECT_EQ(seen.rewarded, 0);  // interstitials pay no reward
    EXPECT_FALSE(Services::Screen().ad);
    EXPECT_FALSE(Services::CloseAdEarly());
    EXPECT_FALSE(seen.ad->CanShowAd());
    EXPECT_EQ(seen.paid, std::vector<std::int64_t>{4500});
}

TEST_F(AdsTest, BannersShowWhenLoadedAndHideOnRequest) {
    AdSize size = Services::Ads().FullWidthAdaptiveBannerSize();
    EXPECT_EQ(size, (AdSize{360, 54}));
    auto banner = Services::Ads().CreateBanner("b", size, AdPosition::Bottom);
    // Made by the same call as the banner, yet its format follows from the size passed in, and
    // that format is what the scripted failure below is keyed on.
    auto mrec = Services::Ads().CreateBanner("m", AdSize::MediumRectangle(), AdPosition::Top);
    EXPECT_EQ(banner->format(), AdFormat::Banner);
    EXPECT_EQ(mrec->format(), AdFormat::MediumRectangle);
    int loaded = 0;
    std::vector<std::int64_t> paid;
    banner->SetOnLoaded([&] { ++loaded; });
    banner->SetOnPaid([&](AdValue v) { paid.push_back(v.valueMicros); });
    ads.ScriptLoad(AdFormat::MediumRectangle, LoadOutcome::Failed(AdError::kNoFill));
    std::vector<int> mrecErrors;
    mrec->SetOnLoadFailed([&](AdError e) { mrecErrors.push_back(e.code); });
    banner->Load({});
    mrec->Load({});
    EXPECT_TRUE(Services::Screen().banners.empty());
    RunFor(1.1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(paid, std::vector<std::int64_t>{300});
    EXPECT_EQ(mrecErrors, std::vector<int>{AdError::kNoFill});
    EXPECT_EQ(Describe(Services::Screen()), std::vector<std::string>{"banner: Bottom 360x54"});
    // Pixels are three times the banner's units on this device: 54 x 3 = 162 high and 360 x 3 =
    // 1080 wide.
    EXPECT_EQ(banner->HeightInPixels(), 162);
    EXPECT_EQ(banner->WidthInPixels(), 1080);

    banner->Hide();
    EXPECT_TRUE(Services::Screen().banners.empty());
    // A hidden banner stays loaded, so showing it again needs no new request; the request count of
    // 2 below confirms that.
    banner->Show();
    EXPECT_EQ(Services::Screen().banners.size(), 1u);
    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_TRUE(Services::Screen().banners.empty());

    auto requests = ads.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].format, AdFormat::Banner);
    EXPECT_EQ(requests[0].unitId, "b");
    EXPECT_EQ(requests[1].format, AdFormat::MediumRectangle);
}

TEST_F(AdsTest, NativeAdsCarryTheirContentAndPayAtTheFirstRegistration) {
    NativeAdContent content;
    content.headline = std::string(45, 'h');
    ads.SetNativeContent(content);
    auto loader = Services::Ads().CreateNativeLoader("n");
    std::shared_ptr<NativeAd> native;
    loader->SetOnLoaded([&](std::shared_ptr<NativeAd> ad) { native = ad; });
    loader->Load({});
    RunFor(1.1);
    ASSERT_TRUE(native);
    EXPECT_EQ(native->content().headline, content.headline);
    std::vector<std::int64_t> paid;
    // Set after the load but before the first registration, which is the moment that pays. The
    // later registrations must leave the list at a single 800.
    native->SetOnPaid([&](AdValue v) { paid.push_back(v.valueMicros); });
    GameObject* label = GameObject::Create("headline");
    EXPECT_FALSE(native->Register(NativeAsset::Headline, nullptr));
    EXPECT_TRUE(native->Register(NativeAsset::Headline, label));
    EXPECT_TRUE(native->Register(NativeAsset::Body, label));
    EXPECT_EQ(native->RegisterImages({label, label}), 1);
    RunFor(0.1);
    EXPECT_EQ(paid, std::vector<std::int64_t>{800});
}

TEST_F(AdsTest, AFullScreenLoadOfABannerFormatIsAnInvalidRequest) {
    Seen seen;
    Load(AdFormat::Banner, seen);
    // A tenth of a second is enough because an invalid request is refused without the usual delay
    // of about one second.
    RunFor(0.1);
    EXPECT_EQ(seen.codes, std::vector<int>{AdError::kInvalidRequest});
}

TEST_F(AdsTest, ObjectsOfReplacedClientsGoQuiet) {
    Seen seen;
    Load(AdFormat::Rewarded, seen);
    RunFor(1.1);
    ASSERT_TRUE(seen.ad);
    // Replaces the clients while seen still owns the old ad, so Show is called on a live object
    // that must report nothing, not even a failure to show.
    Services::Setup({});
    Show(seen);
    RunFor(20);
    EXPECT_EQ(seen.opened + seen.closed + seen.failedToShow, 0);
}
