#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {

struct EngineConfig {
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<uint64_t> seed;  // none: a fresh seed per process
    DateTime clockStartUtc = DateTime::FromParts(2026, 1, 1, 10, 0, 0, 0, DateTimeKind::Utc);
    int localOffsetMinutes = 0;
    std::string version = "1.0.0";
    std::filesystem::path dataDir;
};

// Where other layers hook their per-frame work into the frame.
enum class FramePhase {
    Input,      // after first-frame hooks: UI and collider pointer events
    FixedStep,  // after each fixed step's hooks: physics, triggers
    Tween,      // after routines: tween library and tween players
    Late,       // after late per-frame hooks: layout
};

struct TimeState {
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 0.02f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

struct PointerState {
    Vector2 position;
    bool held = false, down = false, up = false;
};

// The simulated engine: owns every object, runs the frame loop, keeps time.
// One engine is current at a time; the static facades (Time, Input, SceneManager,
// Resources, Clock, ...) speak to it.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of dt seconds of real time.
    void Step(double dt = 1.0 / 60.0);
    // Frames of dt until `seconds` have passed.
    void Advance(double seconds, double dt = 1.0 / 60.0);

    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Thread-safe: runs on the main thread at the start of the next frame.
    void Post(std::function<void()> fn);
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

    // Application pause: behaviours get OnApplicationPause. While paused no frames run;
    // PassTime lets wall-clock time go by.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void PassTime(double seconds);

    // Per-engine state of other layers, made on first use, destroyed with the engine.
    template <class T>
    T& Extension() {
        auto it = extensions_.find(typeid(T));
        if (it == extensions_.end()) {
            auto holder = std::make_shared<ExtensionHolder<T>>();
            T& ref = holder->value;
            extensions_.emplace(typeid(T), holder);
            extensionOrder_.push_back(holder);
            return ref;
        }
        return static_cast<ExtensionHolder<T>*>(it->second.get())->value;
    }

    const EngineConfig& config() const { return config_; }
    TimeState& time() { return time_; }
    PointerState& pointer() { return pointer_; }

    // Screen
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    // Scenes
    void RegisterScene(int buildIndex, std::string name, std::function<void()> build);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    Scene& activeScene() { return *activeScene_; }
    std::vector<Scene*> loadedScenes();  // load order, the survivors' scene last
    Scene& survivorScene() { return *survivors_; }
    std::vector<std::function<void(Scene&)>> sceneLoaded;

    // Resources
    void RegisterPrefab(std::string path, std::function<GameObject*()> build);
    void RegisterAsset(std::string path, std::function<std::unique_ptr<Object>()> make);
    GameObject* LoadPrefab(const std::string& path);
    Object* LoadAsset(const std::string& path);
    std::vector<std::string> ResourcePaths(const std::string& folder) const;
    // Objects made while a template is built belong to no scene and run no hooks.
    GameObject* BuildTemplate(const std::function<GameObject*()>& build);

    GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays);

    // A task with no owner object: it runs until it finishes.
    Coroutine RunTask(Task task) { return Start(nullptr, std::move(task), false); }

    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject& object);

    // Wall clock
    DateTime UtcNow() const;
    TimeSpan localOffset() const {
        return TimeSpan{localOffsetMinutes_ * TimeSpan::TicksPerMinute};
    }
    void SetUtcNow(DateTime utc);
    void SetLocalOffsetMinutes(int minutes) { localOffsetMinutes_ = minutes; }

    // Application
    int targetFrameRate = -1;
    bool neverSleep = false;
    std::string version;

    int64_t liveObjectCount() const { return liveObjects_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend void detail::SuspendNextFrame(detail::RoutineState&);
    friend void detail::SuspendEndOfFrame(detail::RoutineState&);
    friend void detail::SuspendScaled(detail::RoutineState&, double);
    friend void detail::SuspendRealtime(detail::RoutineState&, double);
    friend void detail::SuspendUntil(detail::RoutineState&, std::function<bool()>);
    friend void detail::LogUnhandledException();

    struct ExtensionBase {
        virtual ~ExtensionBase() = default;
    };
    template <class T>
    struct ExtensionHolder : ExtensionBase {
        T value;
    };

    struct SceneDef {
        std::string name;
        std::function<void()> build;
    };
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int64_t readyFrame;
    };
    struct InvokeEntry {
        Behaviour* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        double rate;  // < 0: once
        int64_t frame;
        bool cancelled = false;
    };
    struct DelayedDestroy {
        std::shared_ptr<Handle> target;
        double due;
    };
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    enum class Stage { Idle, Start, Input, Fixed, Update, Routines, Tween, Late, EndOfFrame };

    // Hierarchy and hooks
    void AddRoot(Scene* scene, GameObject* go);
    void RemoveRoot(GameObject* go);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void AwakeAndEnable(Behaviour& b);
    void SetSceneRecursive(GameObject& go, Scene* scene);
    void MarkDestroy(GameObject& go);
    void DestroyTreeNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void DeleteTree(GameObject* go);
    GameObject* CloneTree(const GameObject& src, detail::CloneContext& ctx);
    void ForgetBehaviour(Behaviour& b);
    void CompactUpdaters();
    void AddUpdater(Behaviour& b);
    void DestroyFrames(detail::RoutineState& s);
    void StopRoutinesOf(Behaviour& b, bool includeTasks);
    void StopRoutinesOfInactive();
    Scene* CreationScene(Transform* parent) const;

    // Frame stages
    void RunStarts();
    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void RunDestroys();
    void RunPendingLoads();
    void DoLoadScene(int buildIndex, LoadSceneMode mode);
    void DrainPosts();
    void UpdateInput();

    // Routines
    Coroutine Start(Behaviour* owner, Routine routine, bool stopsWhenInactive);
    void Stop(uint64_t id);
    void Resume(detail::RoutineState& s);
    bool Due(const detail::RoutineState& s) const;

    EngineConfig config_;
    std::thread::id mainThread_;
    TimeState time_;
    std::exception_ptr fatal_;  // a fatal error raised in a routine this frame
    PointerState pointer_;
    Vector2 injectedPointer_;
    bool injectedDown_ = false;
    bool prevDown_ = false;
    std::vector<KeyCode> keysDownQueued_;
    std::vector<KeyCode> keysHeld_;
    std::vector<KeyCode> keysDown_;
    std::vector<KeyCode> keysUp_;
    std::vector<KeyCode> keysReleaseNext_;
    friend class Input;

    int screenWidth_, screenHeight_;
    bool paused_ = false;
    Stage stage_ = Stage::Idle;

    DateTime clockBaseUtc_;
    double clockBaseRealtime_ = 0;
    int localOffsetMinutes_ = 0;

    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> survivors_;
    Scene* activeScene_ = nullptr;
    Scene* buildTarget_ = nullptr;  // scene being built
    bool buildingTemplate_ = false;
    int nextSceneHandle_ = 1;
    std::map<int, SceneDef> sceneDefs_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<GameObject*> templateRoots_;

    std::unordered_map<std::string, std::function<GameObject*()>> prefabDefs_;
    std::unordered_map<std::string, GameObject*> prefabs_;
    std::unordered_map<std::string, std::function<std::unique_ptr<Object>()>> assetDefs_;
    std::unordered_map<std::string, std::unique_ptr<Object>> assets_;

    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> updaters_;  // started, active and enabled; null slots compacted
    size_t nullUpdaters_ = 0;

    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::shared_ptr<Handle>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<System> systems_;
    int nextSystemId_ = 1;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;

    std::unordered_map<std::type_index, std::shared_ptr<ExtensionBase>> extensions_;
    std::vector<std::shared_ptr<ExtensionBase>> extensionOrder_;

    int64_t liveObjects_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace platform
