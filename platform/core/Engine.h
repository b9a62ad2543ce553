#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/InputState.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Scheduler.h"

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

// The simulated engine: owns every object, runs the frame loop, keeps time. Its parts: the
// scenes and resources (SceneRegistry), what runs later (Scheduler: routines, delayed calls,
// posted work) and the input of the frame (InputState); the engine itself keeps the objects'
// hierarchy and hooks and the loop.
// One engine is current at a time; the static facades (Time, Input, SceneManager,
// Resources, Clock, ...) speak to it.
//
// One frame (Step), in order: posted work; time advances; due scene loads; the input of the
// frame; Start of new behaviours; Input-phase systems; the fixed steps due (each: FixedUpdate,
// then FixedStep-phase systems); Update; routines; delayed calls; Tween-phase systems;
// LateUpdate; Late-phase systems; routines waiting for the end of the frame; destroys.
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
    // Runs each frame's input phase through `scope`, which calls the phase it is given once
    // (the program makes the handling of a frame's input one commit of its stores).
    using PhaseScope = std::function<void(const std::function<void()>&)>;
    void SetInputScope(PhaseScope scope) { inputScope_ = std::move(scope); }

    // Thread-safe: runs on the main thread at the start of the next frame.
    void Post(std::function<void()> fn) { scheduler_.Post(std::move(fn)); }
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
    const TimeState& time() const { return time_; }
    // Scaled time runs at `scale` (not below 0) times real time.
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float dt) { time_.fixedDeltaTime = dt; }

    // The pointer and keys of this frame; what the device does is fed in here.
    const InputState& input() const { return input_; }
    InputState& input() { return input_; }
    const PointerState& pointer() const { return input_.pointer(); }

    // Screen
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h) {
        screenWidth_ = w;
        screenHeight_ = h;
    }

    // Scenes
    void RegisterScene(int buildIndex, std::string name, std::function<void()> build);
    // The build index of the scene registered under that name, or -1.
    int SceneBuildIndex(std::string_view name) const { return scenes_.FindBuildIndex(name); }
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    Scene& activeScene() { return scenes_.activeScene(); }
    std::vector<Scene*> loadedScenes() const { return scenes_.loadedScenes(); }
    Scene& survivorScene() { return scenes_.survivorScene(); }
    // Runs after every scene load, once the scene's objects are built and activated.
    void OnSceneLoaded(std::function<void(Scene&)> fn) { sceneLoaded_.push_back(std::move(fn)); }

    // Resources
    void RegisterPrefab(std::string path, std::function<GameObject*()> build) {
        scenes_.RegisterPrefab(std::move(path), std::move(build));
    }
    void RegisterAsset(std::string path, std::function<std::unique_ptr<Object>()> make) {
        scenes_.RegisterAsset(std::move(path), std::move(make));
    }
    GameObject* LoadPrefab(const std::string& path);
    Object* LoadAsset(const std::string& path) { return scenes_.LoadAsset(path); }
    std::vector<std::string> ResourcePaths(const std::string& folder) const {
        return scenes_.ResourcePaths(folder);
    }
    // Objects made while a template is built belong to no scene and run no hooks.
    GameObject* BuildTemplate(const std::function<GameObject*()>& build);

    GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays);

    // A task with no owner object: it runs until it finishes.
    Coroutine RunTask(Task task) { return scheduler_.Start(nullptr, std::move(task), false); }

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
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool neverSleep() const { return neverSleep_; }
    void SetNeverSleep(bool value) { neverSleep_ = value; }
    const std::string& version() const { return version_; }

    int64_t liveObjectCount() const { return liveObjects_; }
    // Changes whenever an object moves in the hierarchy or loses a component, so a layer
    // above can keep what it derived from depths and component places until then.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }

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

    struct DelayedDestroy {
        std::shared_ptr<Handle> target;
        double due;
    };
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;  // during a pass: erased when the pass ends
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
    void RemoveUpdater(Behaviour& b);
    template <void (Behaviour::*Hook)()>
    void CallHook(FrameHook hook);
    void StopRoutinesOfInactive() { scheduler_.StopRoutinesOfInactive(); }
    Scene* CreationScene(Transform* parent) const;
    Scheduler& scheduler() { return scheduler_; }

    // Frame stages
    void SetStage(Stage stage);
    void RunStarts();
    void RunSystems(FramePhase phase);
    void RunFixedSteps();
    void RunDestroys();
    void RunPendingLoads();
    void DoLoadScene(int buildIndex, LoadSceneMode mode);

    EngineConfig config_;
    std::thread::id mainThread_;
    TimeState time_;
    InputState input_;

    int screenWidth_, screenHeight_;
    bool paused_ = false;
    Stage stage_ = Stage::Idle;

    DateTime clockBaseUtc_;
    double clockBaseRealtime_ = 0;
    int localOffsetMinutes_ = 0;

    SceneRegistry scenes_;
    std::vector<std::function<void(Scene&)>> sceneLoaded_;
    PhaseScope inputScope_;
    Scene* buildTarget_ = nullptr;  // scene being built
    bool buildingTemplate_ = false;
    std::vector<GameObject*> templateRoots_;

    std::vector<Behaviour*> startQueue_;
    // Per frame hook, in the order they were started: the started, active and enabled
    // behaviours whose type defines it (null slots compacted when the next frame starts).
    struct HookList {
        std::vector<Behaviour*> items;
        size_t nulls = 0;
    };
    HookList hookLists_[kFrameHookCount];

    Scheduler scheduler_{time_};
    std::vector<std::shared_ptr<Handle>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // Held by pointer: a system may add another while it runs.
    std::vector<std::unique_ptr<System>> systems_;
    int nextSystemId_ = 1;
    int systemPasses_ = 0;  // passes running now
    bool systemsRemoved_ = false;

    int targetFrameRate_ = -1;
    bool neverSleep_ = false;
    std::string version_;

    std::unordered_map<std::type_index, std::shared_ptr<ExtensionBase>> extensions_;
    std::vector<std::shared_ptr<ExtensionBase>> extensionOrder_;

    int64_t liveObjects_ = 0;
    uint64_t hierarchyVersion_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace platform
