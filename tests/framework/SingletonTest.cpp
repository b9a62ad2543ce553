/*
 * Pins down how several singleton bases differ: when an instance appears, which of several copies
 * wins and what ends its life. Component singletons are found in the scene, created on a read or
 * registered by their creation hook, depending on the base. Asset singletons come from Resources,
 * and one plain data type is made on first read and kept for the whole process. Apart from the
 * plain data test, each test starts its own Engine. Destroy is followed by a Step before the
 * outcome is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/engine/SingletonStillDestroy.h"
#include "framework/engine/core/GlobalConfig.h"
#include "framework/engine/core/PersistentSingleton.h"
#include "framework/engine/core/Singleton.h"
#include "framework/engine/core/SingletonCollection.h"
#include "framework/kit/SingletonData.h"
#include "framework/kit/SingletonMono.h"
#include "framework/kit/SingletonScriptableObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"

using namespace platform;

namespace {

// Passing its own type to the base lets Instance return the derived type and name a created object
// after it.
struct SceneManagerStub : Brask::SingletonMono<SceneManagerStub> {
    int data = 0;
};

struct Service : WispEngine::Core::PersistentSingleton<Service> {
    // Exposes the base's mark, which is set on the component that registered itself in its
    // creation hook and stays false on a later copy.
    bool enabledFlag() const { return _enabled; }
};

// Its creation hook reads the service before the service's own hook ran.
struct EarlyReader : Behaviour {
    Service* seen = nullptr;
    void Awake() override { seen = Service::Instance(); }
};

// Registers on waking and searches the scene when the field is empty, but does not create an
// object.
struct LastAwake : WispEngine::Core::Singleton<LastAwake> {};
// Registers on waking too, but a read returns just the field, without a search.
struct StillDestroyed : SingletonStillDestroy<StillDestroyed> {};

struct Settings {
    int value = 7;
};

struct DataTable : Brask::SingletonScriptableObject<DataTable> {
    int rows = 0;
};

struct Config : WispEngine::Core::GlobalConfig<Config> {
    int level = 0;
};

struct Names : WispEngine::Core::SingletonCollection<Names, std::string> {};

}  // namespace

TEST(SingletonMono, MakesAnObjectNamedAfterTheTypeWhenNoneExists) {
    Engine engine;
    SceneManagerStub* made = SceneManagerStub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "SceneManagerStub");
    EXPECT_EQ(made->data, 0);
    EXPECT_EQ(SceneManagerStub::Instance(), made);
    // Reading twice must not leave a second object behind; the later read returns the one made
    // before.
    EXPECT_EQ(FindObjectsOfType<SceneManagerStub>().size(), 1u);
}

TEST(SingletonMono, KeepsTheFirstFoundOfTwoUntilItIsDestroyed) {
    Engine engine;
    auto* first = GameObject::Create("a")->AddComponent<SceneManagerStub>();
    auto* second = GameObject::Create("b")->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Instance(), first);
    EXPECT_EQ(SceneManagerStub::Instance(), first);
    // Once the step has removed first, the next read searches again and finds second. With both
    // gone, a read creates a new object, recognizable by its type name.
    Destroy(&first->gameObject());
    engine.Step();
    EXPECT_EQ(SceneManagerStub::Instance(), second) << "the survivor is found next";
    Destroy(&second->gameObject());
    engine.Step();
    SceneManagerStub* made = SceneManagerStub::Instance();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "SceneManagerStub");
}

TEST(SingletonMono, AnInactiveObjectIsNotFound) {
    Engine engine;
    auto* hidden = GameObject::Create("hidden");
    auto* inactive = hidden->AddComponent<SceneManagerStub>();
    // The search skips inactive objects, so the read below creates another instance while this one
    // still exists.
    hidden->SetActive(false);
    SceneManagerStub* got = SceneManagerStub::Instance();
    EXPECT_NE(got, inactive);
    EXPECT_EQ(got->gameObject().name(), "SceneManagerStub");
}

TEST(SingletonMono, DiesWithItsScene) {
    Engine engine;
    engine.RegisterScene(0, "Splash", [] {});
    engine.RegisterScene(1, "Game", [] {});
    SceneManager::LoadScene(0);
    engine.Step();
    // A Ref can be tested after its target is destroyed, which a raw pointer could not. It shows
    // that this instance ended with the Splash scene.
    Ref<SceneManagerStub> first(SceneManagerStub::Instance());
    SceneManager::LoadScene(1);
    engine.Step();
    EXPECT_FALSE(first);
    // The dead instance is not handed out again; a read in the new scene gives a live one.
    EXPECT_NE(SceneManagerStub::Instance(), nullptr);
}

TEST(PersistentSingleton, FirstRegistersAndSurvivesALaterCopyDestroysItself) {
    Engine engine;
    engine.RegisterScene(0, "Splash", [] {});
    engine.RegisterScene(1, "Game", [] {});
    SceneManager::LoadScene(0);
    engine.Step();
    // InstanceRaw returns the field as it is, without a search or a creation, so it tells whether
    // registration has happened.
    EXPECT_EQ(Service::InstanceRaw(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Service>();
    // No Step and no call to Instance came in between: the creation hook registered the component
    // inside AddComponent.
    EXPECT_EQ(Service::InstanceRaw(), first);
    EXPECT_TRUE(first->enabledFlag());

    // Held by Ref because the copy removes its whole object, not just the component, and that has
    // to be observed afterwards.
    Ref<GameObject> copy(GameObject::Create("copy"));
    auto* second = copy->AddComponent<Service>();
    EXPECT_FALSE(second->enabledFlag());
    engine.Step();
    EXPECT_FALSE(copy) << "the copy destroys its own object";

    SceneManager::LoadScene(1);
    engine.Step();
    EXPECT_EQ(Service::Instance(), first) << "the first survives the scene load";
    EXPECT_EQ(Service::InstanceRaw(), first);
}

TEST(PersistentSingleton, InstanceMakesAnUnnamedObjectThatRegistersItself) {
    Engine engine;
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    // Unlike SingletonMono, this base leaves a created object with the default name.
    EXPECT_EQ(made->gameObject().name(), "New Game Object");
    EXPECT_TRUE(made->enabledFlag());
    // Registration moved the object into the survivor scene, which is how it outlives a scene
    // load.
    EXPECT_EQ(made->gameObject().scene(), &engine.survivorScene());
}

TEST(PersistentSingleton, FoundBeforeItsHookRanItStaysUnmarkedAndDiesWithTheScene) {
    Engine engine;
    engine.RegisterScene(0, "Splash", [] {
        // The reader comes first so that its hook runs before the service's. Both objects must
        // already exist by then; the check for the name "service" proves that the read found this
        // one and did not create another.
        GameObject::Create("reader")->AddComponent<EarlyReader>();
        GameObject::Create("service")->AddComponent<Service>();
    });
    engine.RegisterScene(1, "Game", [] {});
    SceneManager::LoadScene(0);
    engine.Step();
    auto* reader = FindObjectOfType<EarlyReader>();
    ASSERT_NE(reader, nullptr);
    Ref<Service> found(reader->seen);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->gameObject().name(), "service");
    // The early read had already filled the field, so the service's own hook neither set the mark
    // nor moved the object to the survivor scene. It therefore goes away with Splash.
    EXPECT_FALSE(found->enabledFlag());
    EXPECT_NE(found->gameObject().scene(), &engine.survivorScene());

    SceneManager::LoadScene(1);
    engine.Step();
    EXPECT_FALSE(found);
    EXPECT_EQ(Service::InstanceRaw(), nullptr) << "the destroyed object reads as missing";
}

TEST(Singleton, TheLastToWakeWinsAndNothingIsCreated) {
    Engine engine;
    // With nothing in the scene a read gives null, and the count of 0 confirms that no object was
    // made.
    EXPECT_EQ(LastAwake::Instance(), nullptr);
    EXPECT_EQ(FindObjectsOfType<LastAwake>().size(), 0u);
    auto* a = GameObject::Create("a")->AddComponent<LastAwake>();
    auto* b = GameObject::Create("b")->AddComponent<LastAwake>();
    // Each hook overwrites the field, so b replaces a without destroying it.
    EXPECT_EQ(LastAwake::InstanceRaw(), b);
    EXPECT_EQ(LastAwake::Instance(), b);
    Destroy(&b->gameObject());
    engine.Step();
    // The two reads part here: the raw field is empty after b is destroyed, while Instance
    // searches and returns a.
    EXPECT_EQ(LastAwake::InstanceRaw(), nullptr);
    EXPECT_EQ(LastAwake::Instance(), a) << "a missing field searches the scene";
}

TEST(SingletonStillDestroy, AnyDestroyedCopyClearsTheField) {
    Engine engine;
    GameObject::Create("a")->AddComponent<StillDestroyed>();
    auto* b = GameObject::Create("b")->AddComponent<StillDestroyed>();
    auto* c = GameObject::Create("c")->AddComponent<StillDestroyed>();
    EXPECT_EQ(StillDestroyed::Instance(), c);
    // c holds the field, yet destroying b empties it. As a read does not search, Instance gives
    // null although a and c are still alive.
    Destroy(&b->gameObject());
    engine.Step();
    EXPECT_EQ(StillDestroyed::Instance(), nullptr);
}

TEST(SingletonData, MadeOnceOnFirstRead) {
    // Holder inherits the static instance of SingletonData<Settings> instead of having its own, so
    // the 9 written through one is read through the other.
    struct Holder : Brask::SingletonData<Settings> {};
    Settings* first = Holder::Instance();
    EXPECT_EQ(first->value, 7);
    first->value = 9;
    EXPECT_EQ(Holder::Instance(), first);
    EXPECT_EQ(Brask::SingletonData<Settings>::Instance()->value, 9);
    first->value = 7;  // the instance lives as long as the process: leave it as it was made
}

TEST(SingletonScriptableObject, WithoutAnAssetLogsOnceAndGivesAnEmptyInstance) {
    Engine engine;
    LogCapture log;
    DataTable* table = DataTable::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows, 0);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Creating Resources/DataTable.asset"});
    EXPECT_EQ(DataTable::Instance(), table);
    // The second read returned the same table and added no line, so the fallback instance is kept,
    // not made again.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(SingletonScriptableObject, LoadsTheAssetNamedAfterTheType) {
    Engine engine;
    // The asset name has to equal the type name, because that is what the read looks up. An empty
    // log shows that the loaded asset was used and not the fallback.
    Resources::RegisterAsset<DataTable>("DataTable", [] {
        auto t = std::make_unique<DataTable>();
        t->rows = 12;
        return t;
    });
    LogCapture log;
    EXPECT_EQ(DataTable::Instance()->rows, 12);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(GlobalConfig, NoneUntilLoadedThenTheLatestLoadedAsset) {
    Engine engine;
    Config::RegisterAsset("Configs/A", [] {
        auto c = std::make_unique<Config>();
        c->level = 1;
        return c;
    });
    Config::RegisterAsset("Configs/B", [] {
        auto c = std::make_unique<Config>();
        c->level = 2;
        return c;
    });
    // Registering only supplies a way to make the asset. The instance appears when a Load runs the
    // factory.
    EXPECT_EQ(Config::Instance(), nullptr);
    Config* a = Resources::Load<Config>("Configs/A");
    EXPECT_EQ(Config::Instance(), a);
    // The later load takes over: level goes from 1 to 2, although the first asset was loaded too.
    Resources::Load<Config>("Configs/B");
    EXPECT_EQ(Config::Instance()->level, 2);
}

TEST(GlobalConfig, GoneWithTheEngine) {
    {
        // The inner scope ends this engine, and its loaded asset with it, before the next one
        // starts. The static instance must then read as null, not point at the destroyed asset.
        Engine engine;
        Config::RegisterAsset("Config");
        Resources::Load<Config>("Config");
        EXPECT_NE(Config::Instance(), nullptr);
    }
    Engine next;
    EXPECT_EQ(Config::Instance(), nullptr);
}

TEST(SingletonCollection, TheLoadedListBecomesTheInstance) {
    Engine engine;
    Names::RegisterAsset("Names", [] {
        auto n = std::make_unique<Names>();
        n->items = {"a", "b"};
        return n;
    });
    // Same rule as for a config: null after registration, set by the load.
    EXPECT_EQ(Names::Instance(), nullptr);
    Resources::Load<Names>("Names");
    ASSERT_NE(Names::Instance(), nullptr);
    EXPECT_EQ(Names::Instance()->items.size(), 2u);
}
