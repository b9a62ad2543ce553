/*
 * Plays whole runner rounds, from opening and the start press to the duel at the finish and the
 * result dialog. Calling SpawnPvp or crossing the finish trigger starts a sequence of 13 s, after
 * which the win or loss path stores the level, logs the result and closes the round. Tests that
 * need a given outcome set the level before opening the round and arrange the random draw just
 * before the duel. Level, prefs and sound counts carry over between rounds of one test, so loops
 * compare with earlier values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DataMiniGameManager.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/RunnerFixture.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/world/Camera.h"

using namespace platform;

namespace {

// Leaves opening to each test, so that the level can be stored before the round is made.
class RunnerRoundTest : public RunnerTest {
protected:
    GameObject& MainCamera() { return *GameCollectionManager::Instance()->cameraMain; }

    // The next uniform draw will be at most 0.7 (a lost duel from level 3 on) or above it.
    static void NextDrawWins(bool wins) {
        // Draws until a value falls on the wanted side of 0.7, then puts the generator back to
        // just before that draw, so the next caller gets the same value. Call it right before
        // SpawnPvp: any other draw in between would use up the arranged one.
        for (;;) {
            const Random::State s = Random::state();
            const bool above = Random::value() > 0.7f;
            if (above == wins) {
                Random::SetState(s);
                return;
            }
        }
    }
    // Starts the round by the press on the start area, as the player does.
    void PressStart() {
        auto* rt = AsRect(round->btnStart->gameObject());
        // A fatal failure here leaves only this helper, and the calling test goes on without the
        // press.
        ASSERT_NE(rt, nullptr);
        TapAt(rt->worldCenter());
    }
    static int Plays(const char* clip) { return AudioRecorder::Current().PlayCount(clip); }
};

}  // namespace

TEST_F(RunnerRoundTest, InitPlaysTheMusicHidesTheMainCameraAndWaitsForThePress) {
    Open();
    EXPECT_EQ(round->gameState, EBattleState::Start);
    EXPECT_FALSE(MainCamera().activeSelf());
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::main()->transform().IsChildOf(round->transform())) << "the round's camera";
    bool sky = false;
    // Looks among the direct children for a name that begins with "skybox", so the rest of the
    // name may differ.
    for (int i = 0; i < round->transform().childCount(); ++i)
        sky = sky || round->transform().GetChild(i)->gameObject().name().starts_with("skybox");
    EXPECT_TRUE(sky) << "the skybox under the round";
    EXPECT_FALSE(round->enemyCardEvolution->gameObject().activeSelf());
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGame", 0), 0) << "not counted before the press";

    MarkLog();
    PressStart();
    EXPECT_EQ(round->gameState, EBattleState::Playing);
    EXPECT_FALSE(round->btnStart->transform().parent()->gameObject().activeSelf());
    // The play is counted and logged at the press, not at Init, so a round opened and left alone
    // does not add to the count.
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGame", 0), 1);
    EXPECT_EQ(Logged("level_start"),
              std::vector<LoggedEvent>{
                  Event("level_start", {{"level_id", "0001"}, {"game_mode", "card_evolution"}})});
    EXPECT_EQ(Property("level_num_start"), std::vector<std::string>{"1"});
    engine.Advance(0.4);
    EXPECT_NEAR(Camera::main()->fieldOfView(), 65, 1e-3);
}

TEST_F(RunnerRoundTest, TheRivalsFaceDiffersFromThePlayersAndTheAnimalsMatchTheFaces) {
    std::set<int> faces;
    // The faces are drawn anew for each round, and twelve rounds give them room to vary, which the
    // last check needs.
    for (int i = 0; i < 12; ++i) {
        Open();
        EXPECT_NE(round->playerIcon(), round->enemyIcon());
        faces.insert(round->playerIcon());
        FinishLine& line = *round->finishLine;
        // The icon numbers are used directly as indexes into animatorAnimals, so that list has to
        // keep the order of the faces.
        EXPECT_EQ(line.playerAnim.get(),
                  line.animatorAnimals[static_cast<size_t>(round->playerIcon())].get());
        EXPECT_EQ(line.enemyAnim.get(),
                  line.animatorAnimals[static_cast<size_t>(round->enemyIcon())].get());
        EXPECT_FALSE(line.playerAnim->gameObject().activeSelf());
        // The step after Destroyed lets the old round go before the next one is opened.
        round->Destroyed();
        engine.Step();
    }
    EXPECT_GT(faces.size(), 1u);
}

TEST_F(RunnerRoundTest, BelowLevelThreeTheDuelIsWonAndTheFinishLastsThirteenSeconds) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        DataMiniGameManager::SetCardEvolutionLevel(level);
        Open();
        PressStart();
        // A losing draw is arranged on purpose: the win below shows that the draw has no say at
        // levels 1 and 2.
        NextDrawWins(false);
        // Marked again for each level, since exactly one level_completed is expected further down.
        MarkLog();
        const int ended = prefs.GetInt("CountPlayMiniGameEnd", 0);
        round->SpawnPvp();
        EXPECT_EQ(round->gameState, EBattleState::Playing) << "until the end";
        engine.Advance(1.6);
        EXPECT_TRUE(round->UIStats->activeSelf()) << "the cards have settled";
        EXPECT_TRUE(round->finishLine->playerAnim->gameObject().activeSelf());
        EXPECT_TRUE(round->enemyCardEvolution->gameObject().activeSelf());
        // The count runs on over both rounds with one play in each, so it happens to equal the
        // level.
        EXPECT_EQ(Plays("minigame_runner_monster_appear"), level);
        // Takes the clock to 12.9 s with no dialog yet; the next 0.15 s passes 13 s and brings it
        // up.
        engine.Advance(13 - 1.6 - 0.1);
        EXPECT_FALSE(Shown<RewardMiniGameDialog>());
        EXPECT_FALSE(round->finishLine->enemyAnim->gameObject().activeSelf())
            << "the loser is gone";
        engine.Advance(0.15);
        EXPECT_TRUE(Shown<RewardMiniGameDialog>());
        // A win pays the reward for 3, a loss the reward for 1, though the logged star count is
        // "0" for both.
        EXPECT_EQ(reward->rewardAmount, DataMiniGameManager::Instance()->GetReward(3));
        EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), level + 1);
        EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), ended + 1);
        const auto done = Logged("level_completed");
        ASSERT_EQ(done.size(), 1u);
        // The event carries the level that was played, even though the stored level has already
        // gone up by one.
        EXPECT_EQ(done[0], Event("level_completed", {{"level_id", "000" + std::to_string(level)},
                                                     {"game_mode", "card_evolution"},
                                                     {"num_star", "0"},
                                                     {"status", "win"},
                                                     {"time_duration", "13"}}));
        EXPECT_EQ(Property("level_num_completed"),
                  std::vector<std::string>{std::to_string(ended + 1)});
        EXPECT_TRUE(MainCamera().activeSelf()) << "shown again at Destroyed";
        engine.Step();
        EXPECT_EQ(GameCollectionManager::Instance()->currentGame.get(), nullptr);
        // Hidden so that the next level's check for no dialog does not see this one.
        Brask::DialogManager::Hide<RewardMiniGameDialog>();
    }
}

TEST_F(RunnerRoundTest, FromLevelThreeALostDuelShowsTheLossScreenAndKeepsTheLevel) {
    // Level 3 is the first at which the draw can lose the duel, so the same arranged draw now has
    // an effect.
    DataMiniGameManager::SetCardEvolutionLevel(3);
    Open();
    PressStart();
    NextDrawWins(false);
    MarkLog();
    round->SpawnPvp();
    engine.Advance(13.05);
    EXPECT_TRUE(Shown<FaildMinigameDialog>());
    EXPECT_FALSE(Shown<RewardMiniGameDialog>());
    EXPECT_EQ(lost->rewardAmount, DataMiniGameManager::Instance()->GetReward(1));
    EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), 3);
    const auto done = Logged("level_completed");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].Param("status"), "lose");
    EXPECT_EQ(done[0].Param("num_star"), "0");
    EXPECT_EQ(done[0].Param("level_id"), "0003");
    EXPECT_EQ(Plays("Game Over"), 1);
    EXPECT_EQ(Plays("minigame_runner_finish"), 0);
}

TEST_F(RunnerRoundTest, FromLevelThreeALuckyDrawWins) {
    DataMiniGameManager::SetCardEvolutionLevel(4);
    Open();
    PressStart();
    NextDrawWins(true);
    round->SpawnPvp();
    engine.Advance(13.05);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
    EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), 5);
    EXPECT_EQ(Plays("minigame_runner_finish"), 1);
}

TEST_F(RunnerRoundTest, TheRivalIsOneStepBelowAWinnerAndAboveALoserShownWithinTheEnds) {
    struct Case {
        int playerRarity;
        bool wins;
        int rivalValue, rivalShown;
    };
    DataMiniGameManager::SetCardEvolutionLevel(3);
    // The rival's rarity is the player's minus 1 on a win and plus 1 on a loss, and the shown
    // value is held within 0 to 5. With the player at 5 and a loss the rival holds 6 but shows 5;
    // at 0 and a win it holds -1 but shows 0.
    for (const Case& c : {Case{0, true, -1, 0}, Case{0, false, 1, 1}, Case{5, true, 4, 4},
                          Case{5, false, 6, 5}, Case{2, true, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.playerRarity) + (c.wins ? " win" : " loss"));
        Open();
        round->StartGame();
        // The card starts at rarity 0, so the amount added is the rarity itself.
        Card().AddRarity(c.playerRarity);
        // Comes after everything else in the setup, so that SpawnPvp takes the arranged draw.
        NextDrawWins(c.wins);
        round->SpawnPvp();
        EXPECT_EQ(Rival().rarityInit, c.rivalValue);
        EXPECT_EQ(Rival().ShownRarity(), c.rivalShown);
        EXPECT_TRUE(
            Rival().vfxShowUp[static_cast<size_t>(c.rivalShown)]->gameObject().activeSelf());
        round->Destroyed();
        engine.Step();
    }
}

TEST_F(RunnerRoundTest, TheFinishTriggerStartsTheDuelOnce) {
    Open();
    PressStart();
    // Runs the track at its own speed to the finish line.
    const float seconds = Course().finishDistance / Follower().speed;
    // Travel time at the track's own speed plus a small margin, so the card meets the trigger
    // itself and SpawnPvp is not called from here.
    engine.Advance(seconds + 0.2);
    EXPECT_TRUE(round->finishStarted());
    // The camera leaves the runner and joins the finish line, while the effects on the player's
    // card are all switched off.
    EXPECT_EQ(round->cameraFollow->transform().parent(), &round->finishLine->transform());
    for (const auto& vfx : Card().vfxShowUp) EXPECT_FALSE(vfx->gameObject().activeSelf());
    engine.Advance(13.2);
    EXPECT_TRUE(Shown<RewardMiniGameDialog>()) << "level 1 always wins";
}

TEST_F(RunnerRoundTest, ARoundEndsOnceWhateverEndsIt) {
    Open();
    PressStart();
    MarkLog();
    round->SpawnPvp();
    engine.Advance(5);
    // The debug key during the duel takes the win path at once.
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    EXPECT_TRUE(Shown<RewardMiniGameDialog>());
    // Five seconds had passed before the key, so this goes to about 15 s, beyond the point where
    // the duel would have ended by itself. Neither that nor the second key press may add another
    // result.
    engine.Advance(10);
    Input::PressKey(KeyCode::Alpha0);
    engine.Step();
    EXPECT_EQ(Logged("level_completed").size(), 1u);
    EXPECT_EQ(Logged("level_completed")[0].Param("status"), "win");
    EXPECT_EQ(prefs.GetInt("CountPlayMiniGameEnd", 0), 1);
    EXPECT_EQ(DataMiniGameManager::CardEvolutionLevel(), 2);

    Open();
    // The first call ends the round as "skip" and the two after it change nothing, which makes two
    // events with the one from the round above. The duration is "0" because the round was never
    // started.
    round->EndGame([] {});
    round->EndGame();
    round->FaildGame();
    EXPECT_EQ(Logged("level_completed").size(), 2u);
    EXPECT_EQ(Logged("level_completed")[1].Param("status"), "skip");
    EXPECT_EQ(Logged("level_completed")[1].Param("time_duration"), "0");
}

TEST_F(RunnerRoundTest, TheHubLaunchesATrackOfTheLevelsRangeAndWaitsForThePress) {
    // Below level 3 the hub picks from two tracks, from level 3 on from six. The set keeps each
    // name once, and 24 launches are meant to be enough for all of them to turn up.
    for (int level : {1, 3}) {
        DataMiniGameManager::SetCardEvolutionLevel(level);
        std::set<std::string> tracks;
        for (int i = 0; i < 24; ++i) {
            scene.hub->GotoMiniGame(EMiniGame::CardEvolution);
            auto* launched = GameCollectionManager::GetGame<CardEvolution>();
            ASSERT_NE(launched, nullptr);
            EXPECT_EQ(launched->gameState, EBattleState::Start);
            tracks.insert(launched->GetComponent<RunnerCourse>()->trackName);
            // The launched round is closed and one frame run, so that each launch begins without a
            // current game.
            launched->Destroyed();
            engine.Step();
        }
        EXPECT_EQ(tracks.size(), level < 3 ? 2u : 6u);
    }
}
