/*
 * Plays the splash screen on an engine and checks its timing: the bar, the cycling dots, the
 * app-open offer and the change to the game scene. Load registers the scenes, sets the offer
 * callback, enters scene 0 and takes one step; the tests then advance time and look at the splash
 * or search for the scenes' objects. Without scene 1 the splash stays, which lets its animation be
 * watched to the end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/tween/Tweens.h"
#include "shell/CacheStart.h"
#include "shell/SplashManager.h"

using platform::Engine;
using platform::PlayerPrefs;

namespace {

// The game scene's marker.
struct GameSceneMarker : platform::Behaviour {};

class SplashTest : public ::testing::Test {
protected:
    void Load(bool withGameScene) {
        if (withGameScene)
            engine.RegisterScene(1, "Game", [] {
                platform::GameObject::Create("Game")->AddComponent<GameSceneMarker>();
            });
        // The builder runs when the scene loads, so splash is null until LoadScene.
        engine.RegisterScene(0, "Splash", [this] { splash = BuildSplashScreen(); });
        SplashManager::SetAppOpenOffer([this] { offeredAt = engine.time().time; });
        engine.LoadScene(0);
        engine.Step();
    }

    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    Engine engine;
    SplashManager* splash = nullptr;
    // Negative means that no offer was made; otherwise the engine time of the offer.
    double offeredAt = -1;
};

TEST_F(SplashTest, LoadingTextGainsUpToThreeDots) {
    EXPECT_EQ(SplashManager::LoadingText(0), "Loading");
    EXPECT_EQ(SplashManager::LoadingText(3), "Loading...");
}

TEST_F(SplashTest, TheBarFillsInTwoSecondsWhileTheDotsCycle) {
    // Set to 1 so that the 0 read after loading must have been written; the default of -1 would
    // reveal a missing key.
    PlayerPrefs::SetInt(CacheStart::kRunStartGame, 1);
    Load(false);  // no game scene to load: the splash stays
    EXPECT_EQ(PlayerPrefs::GetInt(CacheStart::kRunStartGame, -1), 0);
    std::set<std::string> texts;
    float fillAt1 = 0;
    while (engine.time().time < 1.9) {
        engine.Step();
        texts.insert(splash->txtLoading->text());
        // Keeps the first reading at or after one second.
        if (fillAt1 == 0 && engine.time().time >= 1) fillAt1 = splash->progressSlider->fillAmount();
        EXPECT_GE(splash->time, 0);
        EXPECT_LE(splash->time, 3);
    }
    EXPECT_GT(fillAt1, 0.0f);
    EXPECT_LT(splash->progressSlider->fillAmount(), 1.0f);
    // From about 1.9 to 2.1 seconds, past the end of the two-second fill.
    engine.Advance(0.2);
    EXPECT_FLOAT_EQ(splash->progressSlider->fillAmount(), 1.0f);
    EXPECT_EQ(texts, (std::set<std::string>{"Loading", "Loading.", "Loading..", "Loading..."}));
    EXPECT_TRUE(platform::tweens::IsTweening(&splash->gameObject())) << "the dots repeat";
}

TEST_F(SplashTest, TheGameSceneLoadsFromHalfASecondAndTheDotsEndWithTheSplash) {
    Load(true);
    EXPECT_EQ(splash->progressSlider->fillAmount(), 0.0f);
    // Together with the step in Load this is still short of 0.5 seconds.
    engine.Advance(0.45);
    EXPECT_EQ(platform::FindObjectOfType<GameSceneMarker>(), nullptr);
    EXPECT_LT(offeredAt, 0);
    engine.Advance(0.2);
    EXPECT_GE(offeredAt, 0.5);
    EXPECT_LT(offeredAt, 0.52);
    ASSERT_NE(platform::FindObjectOfType<GameSceneMarker>(), nullptr);
    // The splash pointer is stale from here on, so the check searches by type instead of using it.
    EXPECT_EQ(platform::FindObjectOfType<SplashManager>(), nullptr);
    EXPECT_EQ(platform::tweens::ActiveCount(), 0) << "the splash's tweens end with it";
    engine.Advance(1);  // nothing writes to the gone label
}

}  // namespace
