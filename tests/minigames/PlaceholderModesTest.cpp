/*
 * Checks the small placeholder components without a full game scene. Each test builds an Engine
 * and a few objects, calls their methods directly, and reads the log, a callback counter or the
 * active flag. The preferences are local to the test that needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/placeholders/IdleModes.h"
#include "minigames/placeholders/MatchCardController.h"
#include "minigames/placeholders/Test.h"
#include "minigames/placeholders/TestMiniGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

using namespace platform;

TEST(PlaceholderModesTest, TheCombinationCheckLogsEachChoiceOrWhyThereIsNone) {
    Engine engine;
    struct Case {
        std::vector<int> numbers;
        int count, sum;
        std::vector<std::string> lines;
    };
    const std::string invalid =
        "Invalid number of elements (n). It must be between 1 and the length of the array.";
    // A choice is listed once its sum reaches the target: of the pairs from 1, 2, 3 with target 4,
    // 1+2 = 3 drops out while 1+3 and 2+3 stay. The fourth case finds only 3. Sizes 0 and 4 are
    // refused before any sum is tried.
    const std::vector<Case> cases = {
        {{1, 2, 3}, 2, 4, {"Elements: 1, 3 (Sum: 4)", "Elements: 2, 3 (Sum: 5)"}},
        {{1, 2, 3}, 0, 4, {invalid}},
        {{1, 2, 3}, 4, 0, {invalid}},
        {{1, 2}, 2, 4, {"No combinations of 2 elements found with a sum greater than 4."}},
    };
    for (const Case& c : cases) {
        // The leading colons are needed: inside a TEST body, plain Test would name the GoogleTest
        // base class.
        auto* test = GameObject::Create("Test")->AddComponent<::Test>();
        test->arrayA = c.numbers;
        test->cardClass = c.count;
        test->cardNumber = c.sum;
        LogCapture log;
        test->StartGame();
        EXPECT_EQ(log.Messages(), c.lines);
    }
}

TEST(PlaceholderModesTest, IdleModesAndTheDeveloperMenuDoNothingButWhatTheySay) {
    Engine engine;
    PreferenceStore prefs;
    // PlayerPrefs reads from this store while the scope lives, which lets the static CurrentLevel
    // see the level set below.
    PlayerPrefs::Scope scope{prefs};
    int callbacks = 0;
    GameObject* go = GameObject::Create("Modes");
    for (IGameState* mode :
         std::vector<IGameState*>{go->AddComponent<JigsawPuzzles>(), go->AddComponent<MatchPair>(),
                                  go->AddComponent<SortPuzzle>()}) {
        // One counter serves all modes and calls, so a single callback run by any of them would
        // fail the test.
        auto count = [&] { ++callbacks; };
        mode->Init(count);
        mode->StartGame(count);
        mode->EndGame(count);
        mode->Destroyed(count);
        mode->OnShowTut();
    }
    engine.Step();
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(go->activeSelf());

    auto* card = go->AddComponent<CardMatch>();
    card->cardNumber = 3;
    card->SetCurrentCardNumber(2);
    EXPECT_FALSE(card->IsCompleteLevel());
    card->SetCurrentCardNumber(3);
    EXPECT_TRUE(card->IsCompleteLevel());
    prefs.SetInt("combine_card_level", 4);
    EXPECT_EQ(CardMatch::CurrentLevel(), 4);

    GameObject* menu = GameObject::Create("Menu");
    menu->AddComponent<TestMiniGame>()->PlayGame(2);
    EXPECT_FALSE(menu->activeSelf());
}
