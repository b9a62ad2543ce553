/*
 * Checks what holds right after launch: which screen opens for a given amount of gold and number
 * of starts, which country code is kept, whether music plays, and what the saved flags and the
 * frame rate read. A test that depends on saved state writes it first and loads the scene
 * afterwards, then inspects the dialogs and managers that the scene left behind. The smaller tests
 * skip the scene and work on one manager or one freshly added component.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/MyRankData.h"
#include "home/ShellSceneFixture.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Application.h"
#include "platform/services/Services.h"
#include "shell/CacheStart.h"
#include "shell/TargetFPS.h"

using platform::PlayerPrefs;

namespace {

class StartupTest : public ShellSceneTest {};

class FirstScreenTest : public ShellSceneTest,
                        public ::testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(FirstScreenTest, HomeOrThePackOpeningScreenWithOnlyTheMiniGameButton) {
    auto [gold, started, home] = GetParam();
    Store(gold, started);
    LoadScene();
    EXPECT_EQ(Shown<HomeUI>(), home);
    EXPECT_EQ(Shown<IngameCardBoxDialog>(), !home);
    EXPECT_EQ(homeModel->activeSelf(), !home);
    ASSERT_TRUE(Shown<GoldUI>());
    EXPECT_EQ(Get<GoldUI>()->goldText->text(), std::to_string(gold));
    if (!home) {
        auto* box = Get<IngameCardBoxDialog>();
        EXPECT_FALSE(box->_buttons[0]->activeSelf());
        EXPECT_FALSE(box->_bottom->activeSelf());
        ASSERT_TRUE(box->_buttons[1]->activeInHierarchy());
        EXPECT_EQ(platform::AsRect(*box->_buttons[1])->anchoredPosition(),
                  platform::Vector2(0, 300));
        EXPECT_FLOAT_EQ(box->_buttons[1]->transform().localScale().x, 1.3f);
        EXPECT_TRUE(box->_fillCardBox->activeSelf());
        EXPECT_FALSE(Shown<GemUI>());
    } else {
        EXPECT_TRUE(Shown<GemUI>());
    }
}

// The second row is the one that leads to the pack opening screen. Its neighbours change one thing
// at a time: with 4 gold a fifth start opens home, and 5 gold opens home with no start at all.
INSTANTIATE_TEST_SUITE_P(GoldAndStarts, FirstScreenTest,
                         ::testing::Values(std::make_tuple(10, 0, true),
                                           std::make_tuple(4, 4, false),
                                           std::make_tuple(4, 5, true),
                                           std::make_tuple(5, 0, true)));

TEST_F(StartupTest, CountryCodeIsStoredOnceAndUsWithoutARegion) {
    struct Case {
        const char* stored;
        std::optional<std::string_view> region;
        const char* expected;
    };
    // A stored code wins over the region of the device. Without one the region is taken in lower
    // case, so "DE" becomes "de", and with neither the result is "us".
    for (Case c : {Case{"fr", "DE", "fr"}, Case{"", std::nullopt, "us"}, Case{"", "DE", "de"},
                   Case{"", "gb", "gb"}}) {
        SCOPED_TRACE(std::string(c.stored) + " / " + std::string(c.region.value_or("none")));
        MyRankData::SetCountryCode(c.stored);
        local->device().SetRegion(c.region);
        platform::GameObject* go = platform::GameObject::Create("GameManager");
        go->AddComponent<GameManager>();
        EXPECT_EQ(MyRankData::countryCode(), c.expected);
        platform::Destroy(go);
        // The step lets the destruction finish before the next case creates its own manager, which
        // settles the code anew.
        engine.Step();
    }
}

TEST_F(StartupTest, FreshInstallPlaysTheMainMusicLoopedOnlyWithMusicOn) {
    LoadScene();
    AudioManager* audio = AudioManager::Instance();
    EXPECT_EQ(audio->curMusic->clip.get(), audio->mainMusic.get());
    EXPECT_TRUE(audio->curMusic->loop);
    EXPECT_TRUE(audio->curMusic->isPlaying());
}

TEST_F(StartupTest, MusicOffSetsAndLoopsTheMainMusicWithoutPlayingIt) {
    AudioManager::SetMusic(0);
    LoadScene();
    AudioManager* audio = AudioManager::Instance();
    EXPECT_EQ(audio->curMusic->clip.get(), audio->mainMusic.get());
    EXPECT_TRUE(audio->curMusic->loop);
    EXPECT_FALSE(audio->curMusic->isPlaying());
}

TEST_F(StartupTest, CanvasMatchFollowsTheScreenShape) {
    for (bool tablet : {true, false}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        GameGlobalManager::SetIsIpad(tablet);
        HUDManager::Instance()->Dialog = nullptr;
        // Loaded in the first pass only. The second pass runs Init on the same canvas, so the
        // match has to move from 1 back to 0 and cannot just keep a starting value.
        if (!canvas) LoadScene();
        HUDManager::Instance()->Init();
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, tablet ? 1.0f : 0.0f);
    }
}

TEST_F(StartupTest, GameStateChangesOnlyToADifferentState) {
    GameManager* game = GameManager::Instance();
    EXPECT_TRUE(game->isBackHome);
    EXPECT_EQ(game->level, 1);
    game->ChangeState(EGameState::GamePlay);
    EXPECT_EQ(game->GetGameState(), EGameState::GamePlay);
    // Written directly, past ChangeState. ChangeState still remembers GamePlay, so the next call
    // finds nothing to do and Pause stays; had it compared with this field, it would have put
    // GamePlay back.
    game->gameState = EGameState::Pause;
    game->ChangeState(EGameState::GamePlay);  // same as the current state: nothing
    EXPECT_EQ(game->GetGameState(), EGameState::Pause);
}

TEST_F(StartupTest, SavedFlagsReadTheirDefaultsAndStoreOneOrZero) {
    EXPECT_TRUE(TutorialManager::isTutorialProgeress());
    EXPECT_FALSE(TutorialManager::isBackHomeShowPVP());
    EXPECT_FALSE(CacheStart::isRunStartGame());
    TutorialManager::SetIsTutorialProgeress(false);
    TutorialManager::SetIsBackHomeShowPVP(true);
    CacheStart::SetIsRunStartGame(true);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialProgress", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("isBackHomeShowPVP", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isRunStartGame", -1), 1);
    PlayerPrefs::SetInt("isBackHomeShowPVP", 2);  // only 1 reads true
    EXPECT_FALSE(TutorialManager::isBackHomeShowPVP());
}

TEST_F(StartupTest, MiniGameHubEndsTheTutorialPhaseWhenShown) {
    LoadScene();
    // Loading the scene must leave the phase running, so that the change below can come only from
    // showing the dialog.
    EXPECT_TRUE(TutorialManager::isTutorialProgeress());
    Brask::DialogManager::Show<MiniGameDialog>(false);
    EXPECT_FALSE(TutorialManager::isTutorialProgeress());
}

TEST_F(StartupTest, TargetFrameRateIsSixtyAfterTheFirstFrame) {
    platform::GameObject::Create("TargetFPS")->AddComponent<TargetFPS>();
    engine.Step();
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
}

}  // namespace
