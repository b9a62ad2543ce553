/*
 * Tests the host that creates a mini-game mode from a registered prefab, keeps it as the current
 * game and passes commands on to it. Fake modes write each command they receive to one shared
 * list, and a derived reward dialog counts how often it is shown, so a test can compare what the
 * host forwarded with what it displayed. SetUp clears the list, builds the dialog manager,
 * registers the prefabs and creates the host last.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "framework/kit/dialog/DialogManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"

using platform::Engine;
using platform::GameObject;
using platform::LogCapture;
using platform::Ref;
using platform::Resources;

namespace {

// A mode that records what the host asked of it and removes its object when destroyed.
struct FakeMode : platform::Behaviour, IGameState {
    // Static, so it outlives each mode object and can be read after the mode is destroyed. It also
    // carries over between tests, which is why SetUp clears it.
    inline static std::vector<std::string> calls;

    void Init(Action onInit) override { Note("init", onInit); }
    void StartGame(Action onStart) override { Note("start", onStart); }
    void EndGame(Action onEndGame) override { Note("end", onEndGame); }
    void Destroyed(Action onDestroy) override {
        Note("destroyed", onDestroy);
        platform::Destroy(&gameObject());
    }
    void OnShowTut() override { calls.push_back("tut"); }

    // Marks an entry with "+cb" when a callback was passed and then runs that callback. A bare
    // "end" therefore proves that the host passed none.
    void Note(const char* what, const Action& cb) {
        calls.push_back(std::string(what) + (cb ? "+cb" : ""));
        if (cb) cb();
    }
};
// Adds nothing but a distinct type, to tell an exact type match from a conversion to the base.
struct DerivedMode : FakeMode {};
// A component without IGameState, for a prefab that has no mode on it.
struct Plain : platform::Behaviour {};
// The reward screen, counting its shows.
struct CountedReward : RewardMiniGameDialog {
    // Points at the fixture's counter and must be set before the first Show, which dereferences it
    // without a check.
    int* shows = nullptr;
    void Show(Action onShow) override {
        ++*shows;
        RewardMiniGameDialog::Show(std::move(onShow));
    }
};

class GameCollectionManagerTest : public ::testing::Test {
protected:
    Engine engine;
    GameCollectionManager* host = nullptr;
    int rewardScreens = 0;

    void SetUp() override {
        FakeMode::calls.clear();
        GameObject* root = GameObject::Create("Dialogs");
        auto* dialogs = GameObject::Create("DialogManager")->AddComponent<Brask::DialogManager>();
        dialogs->parrentAllDialog = &root->transform();
        GameObject* reward = GameObject::Create("Reward", &root->transform());
        reward->SetActive(false);
        reward->AddComponent<CountedReward>()->shows = &rewardScreens;
        // Comes after the reward object has its parent and its component, so that the dialog is in
        // place under the root when the manager gathers its dialogs.
        dialogs->GetAllDialogsForChild();
        Register<FakeMode>("GameCollections/Fake");
        Register<DerivedMode>("GameCollections/Derived");
        Register<Plain>("GameCollections/NoMode");
        host = GameObject::Create("GameCollectionManager")->AddComponent<GameCollectionManager>();
    }

    // Registers a builder for a prefab named after the last part of its path:
    // "GameCollections/Fake" gives "Fake". The path is captured by value because the builder runs
    // after this function has returned. The position is non-zero so that a copy which lost its
    // pose would be noticed.
    template <class T>
    static void Register(const std::string& path) {
        Resources::RegisterPrefab(path, [path] {
            GameObject* go = GameObject::Create(path.substr(path.rfind('/') + 1));
            go->transform().SetPosition({1, 2, 3});
            go->AddComponent<T>();
            return go;
        });
    }
};

}  // namespace

TEST_F(GameCollectionManagerTest, CreatesACopyAtItsStoredPoseWithoutPreparingIt) {
    FakeMode* game = GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    ASSERT_NE(game, nullptr);
    // The host stores the interface, and FakeMode has two bases, so the pointer is converted to
    // IGameState before comparing.
    EXPECT_EQ(host->currentGame.get(), static_cast<IGameState*>(game));
    EXPECT_EQ(game->gameObject().transform().parent(), nullptr);
    EXPECT_EQ(game->gameObject().transform().position(), platform::Vector3(1, 2, 3));
    EXPECT_NE(game->gameObject().scene(), nullptr) << "a copy in the scene, not the template";
    EXPECT_TRUE(FakeMode::calls.empty()) << "neither initialised nor started";
    EXPECT_EQ(GameCollectionManager::GetGame<FakeMode>(), game);
}

TEST_F(GameCollectionManagerTest, MissingTemplateLogsAndKeepsTheCurrentMode) {
    FakeMode* game = GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    LogCapture log;
    // An unknown path fails before anything is replaced, so the earlier mode stays current.
    EXPECT_EQ(GameCollectionManager::Create<FakeMode>("GameCollections/Nothing"), nullptr);
    EXPECT_EQ(log.Count("Path not found"), 1);
    EXPECT_EQ(host->currentGame.get(), static_cast<IGameState*>(game));
}

TEST_F(GameCollectionManagerTest, CopyWithoutAModeLeavesNoCurrentModeAndStaysInTheScene) {
    GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    // Here the prefab exists, so unlike an unknown path this does replace the current mode, with
    // none. The copy is not removed.
    EXPECT_EQ(host->CreateMinigame("GameCollections/NoMode"), nullptr);
    EXPECT_FALSE(host->currentGame);
    EXPECT_EQ(platform::FindObjectsOfType<Plain>().size(), 1u);
}

TEST_F(GameCollectionManagerTest, ACurrentModeOfAnotherTypeIsADataError) {
    EXPECT_THROW(GameCollectionManager::Create<DerivedMode>("GameCollections/Fake"), std::bad_cast);
    EXPECT_TRUE(host->currentGame) << "the copy was made and kept before the cast";
    EXPECT_THROW(GameCollectionManager::GetGame<DerivedMode>(), std::bad_cast);
    host->currentGame = nullptr;
    // An empty current mode gives null; only a mode of the wrong type throws.
    EXPECT_EQ(GameCollectionManager::GetGame<FakeMode>(), nullptr);
}

TEST_F(GameCollectionManagerTest, IsGameMatchesTheExactTypeOnly) {
    EXPECT_FALSE(host->IsGame<FakeMode>());
    GameCollectionManager::Create<DerivedMode>("GameCollections/Derived");
    EXPECT_TRUE(host->IsGame<DerivedMode>());
    EXPECT_FALSE(host->IsGame<FakeMode>()) << "a base type does not count";
    EXPECT_NE(GameCollectionManager::GetGame<FakeMode>(), nullptr) << "but it converts";

    LogCapture log;
    // Destroy uses the same exact match as IsGame, so naming the base type logs a message and
    // leaves the derived mode running.
    host->Destroy<FakeMode>();
    EXPECT_EQ(log.Count("Game not found"), 1);
    EXPECT_TRUE(FakeMode::calls.empty());
    host->Destroy<DerivedMode>();
    EXPECT_EQ(FakeMode::calls, std::vector<std::string>{"destroyed"});
}

TEST_F(GameCollectionManagerTest, ForwardsWithoutCallbacksAndAlwaysShowsTheRewardScreenAtTheEnd) {
    GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    host->StartGame();
    host->EndGame();
    EXPECT_EQ(rewardScreens, 1);
    // LoseGame and Init leave no entry in the list below: the host forwards neither of them to the
    // mode.
    host->LoseGame();
    host->Init();
    host->Destroyed();
    EXPECT_EQ(FakeMode::calls, (std::vector<std::string>{"start", "end", "destroyed"}));
}

TEST_F(GameCollectionManagerTest, DestroyedModeReadsAsNoneSoForwardingDoesNothing) {
    FakeMode* game = GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    // Destroys the object directly, bypassing the mode's Destroyed, so any entry in the list would
    // have to come from the host. The step lets the destruction take effect before currentGame is
    // read.
    platform::Destroy(&game->gameObject());
    engine.Step();
    EXPECT_FALSE(host->currentGame);
    host->StartGame();
    host->Destroyed();
    host->EndGame();
    EXPECT_TRUE(FakeMode::calls.empty());
    EXPECT_EQ(rewardScreens, 1) << "the reward screen still shows";
}

TEST_F(GameCollectionManagerTest, KeyZeroEndsTheRunningModeAsAWinAndShowsTheRewardScreen) {
    GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    engine.Step();
    platform::Input::PressKey(platform::KeyCode::Alpha0);
    engine.Step();
    EXPECT_EQ(FakeMode::calls, std::vector<std::string>{"end"}) << "no callback: a won round";
    EXPECT_EQ(rewardScreens, 1);
    // A further frame without a new press must not show the screen again.
    engine.Step();
    EXPECT_EQ(rewardScreens, 1) << "once per key press";

    host->Destroyed();
    engine.Step();
    platform::Input::PressKey(platform::KeyCode::Alpha0);
    engine.Step();
    EXPECT_EQ(rewardScreens, 2) << "with no mode only the reward screen";
    // The two entries are "end" and the "destroyed" from the call above; the second key press
    // added none.
    EXPECT_EQ(FakeMode::calls.size(), 2u);
}

TEST_F(GameCollectionManagerTest, ASecondCreateReplacesTheCurrentModeWithoutDestroyingTheFirst) {
    FakeMode* first = GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    // A Ref reads as empty once its object is destroyed, so it can still be tested after the step,
    // when a raw pointer might dangle.
    Ref<GameObject> firstObject(&first->gameObject());
    FakeMode* second = GameCollectionManager::Create<FakeMode>("GameCollections/Fake");
    engine.Step();
    EXPECT_NE(first, second);
    EXPECT_EQ(host->currentGame.get(), static_cast<IGameState*>(second));
    // Replacing a mode does not clean it up, so whoever calls Create twice has to destroy the
    // first copy.
    EXPECT_TRUE(firstObject);
    EXPECT_TRUE(FakeMode::calls.empty());
}
