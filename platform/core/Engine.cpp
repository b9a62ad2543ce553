#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform {
namespace {
Engine* current = nullptr;
}

Engine& Engine::Current() {
    return *current;
}
Engine* Engine::TryCurrent() {
    return current;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      mainThread_(std::this_thread::get_id()),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight),
      clockBaseUtc_(config_.clockStartUtc),
      localOffsetMinutes_(config_.localOffsetMinutes) {
    version = config_.version;
    previous_ = current;
    current = this;
    if (config_.seed) SeedSource::Reset(*config_.seed);
    Random::InitState(SeedSource::Next());
    auto untitled = std::make_unique<Scene>();
    untitled->name = "Untitled";
    untitled->handle = nextSceneHandle_++;
    activeScene_ = untitled.get();
    scenes_.push_back(std::move(untitled));
    survivors_ = std::make_unique<Scene>();
    survivors_->name = "DontDestroyOnLoad";
    survivors_->handle = nextSceneHandle_++;
}

Engine::~Engine() {
    // Scene objects get their disable and destroy hooks, as at quit.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<GameObject*> roots;
        for (auto& s : scenes_) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
        roots.insert(roots.end(), survivors_->roots.begin(), survivors_->roots.end());
        if (roots.empty()) break;
        for (GameObject* r : roots) DestroyTreeNow(*r);
    }
    for (auto& s : scenes_)
        while (!s->roots.empty()) DeleteTree(s->roots.back());
    while (!survivors_->roots.empty()) DeleteTree(survivors_->roots.back());
    while (!templateRoots_.empty()) DeleteTree(templateRoots_.back());
    for (auto& r : routines_) DestroyFrames(*r);
    routines_.clear();
    assets_.clear();
    for (auto it = extensionOrder_.rbegin(); it != extensionOrder_.rend(); ++it) it->reset();
    extensions_.clear();
    current = previous_;
}

// ---------------------------------------------------------------------------- frame

void Engine::Step(double dt) {
    DrainPosts();
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.time += dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.realtime += dt;

    RunPendingLoads();
    UpdateInput();

    stage_ = Stage::Start;
    CompactUpdaters();
    RunStarts();

    stage_ = Stage::Input;
    RunSystems(FramePhase::Input);

    stage_ = Stage::Fixed;
    RunFixedSteps();

    stage_ = Stage::Update;
    for (size_t i = 0, n = updaters_.size(); i < n; ++i)
        if (Behaviour* b = updaters_[i]) b->Update();

    stage_ = Stage::Routines;
    RunRoutines(false);
    RunInvokes();

    stage_ = Stage::Tween;
    RunSystems(FramePhase::Tween);

    stage_ = Stage::Late;
    for (size_t i = 0, n = updaters_.size(); i < n; ++i)
        if (Behaviour* b = updaters_[i]) b->LateUpdate();
    RunSystems(FramePhase::Late);

    stage_ = Stage::EndOfFrame;
    RunRoutines(true);
    RunDestroys();
    stage_ = Stage::Idle;
    if (fatal_) std::rethrow_exception(std::exchange(fatal_, nullptr));
}

void Engine::Advance(double seconds, double dt) {
    double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end) Step(std::min(dt, end + 1e-9 - time_.realtime));
}

void Engine::DrainPosts() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postMutex_);
        work.swap(posted_);
    }
    for (auto& fn : work) fn();
}

void Engine::Post(std::function<void()> fn) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(fn));
}

void Engine::UpdateInput() {
    pointer_.position = injectedPointer_;
    pointer_.down = injectedDown_ && !prevDown_;
    pointer_.up = !injectedDown_ && prevDown_;
    pointer_.held = injectedDown_;
    prevDown_ = injectedDown_;

    keysUp_.clear();
    for (KeyCode k : keysReleaseNext_) {
        std::erase(keysHeld_, k);
        keysUp_.push_back(k);
    }
    keysReleaseNext_ = keysDownQueued_;
    keysDown_ = keysDownQueued_;
    for (KeyCode k : keysDownQueued_)
        if (std::find(keysHeld_.begin(), keysHeld_.end(), k) == keysHeld_.end())
            keysHeld_.push_back(k);
    keysDownQueued_.clear();
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunSystems(FramePhase phase) {
    std::vector<std::function<void()>> fns;
    for (auto& s : systems_)
        if (s.phase == phase) fns.push_back(s.fn);
    for (auto& fn : fns) fn();
}

void Engine::RunStarts() {
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        b->startQueued_ = false;
        startQueue_[i] = nullptr;
        if (!b->enabledCalled_ || b->started_) continue;
        b->started_ = true;
        b->Start();
        if (b->enabledCalled_ && b->updateSlot_ < 0) AddUpdater(*b);
    }
    startQueue_.clear();
}

void Engine::RunFixedSteps() {
    double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        for (size_t i = 0, n = updaters_.size(); i < n; ++i)
            if (Behaviour* b = updaters_[i]) b->FixedUpdate();
        RunSystems(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }
}

void Engine::AddUpdater(Behaviour& b) {
    b.updateSlot_ = static_cast<int>(updaters_.size());
    updaters_.push_back(&b);
}

void Engine::CompactUpdaters() {
    if (nullUpdaters_ == 0) return;
    size_t out = 0;
    for (Behaviour* b : updaters_) {
        if (!b) continue;
        b->updateSlot_ = static_cast<int>(out);
        updaters_[out++] = b;
    }
    updaters_.resize(out);
    nullUpdaters_ = 0;
}

// ---------------------------------------------------------------------------- hooks

void Engine::AwakeAndEnable(Behaviour& b) {
    if (b.destroyed_) return;
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    if (b.enabled_ && !b.enabledCalled_ && !b.destroyed_ && b.gameObject().HooksLive())
        EnableBehaviour(b);
}

void Engine::EnableBehaviour(Behaviour& b) {
    b.enabledCalled_ = true;
    b.OnEnable();
    if (!b.enabledCalled_) return;
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.push_back(&b);
        }
    } else if (b.updateSlot_ < 0) {
        AddUpdater(b);
    }
}

void Engine::DisableBehaviour(Behaviour& b) {
    b.enabledCalled_ = false;
    if (b.updateSlot_ >= 0) {
        updaters_[b.updateSlot_] = nullptr;
        b.updateSlot_ = -1;
        ++nullUpdaters_;
    }
    b.OnDisable();
}

void Engine::ActivateTree(GameObject& go) {
    size_t n = go.components_.size();
    for (size_t i = 0; i < n && i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy()) return;
        if (auto* b = dynamic_cast<Behaviour*>(go.components_[i].get())) AwakeAndEnable(*b);
    }
    std::vector<Ref<GameObject>> children;
    for (Transform* c : go.transform_->children_) children.emplace_back(&c->gameObject());
    for (auto& c : children) {
        if (!go.activeInHierarchy()) return;
        if (c && c->activeSelf_ && c->transform_->parent_ == go.transform_) ActivateTree(*c);
    }
}

void Engine::DeactivateTree(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go.components_[i].get()))
            if (b->enabledCalled_) DisableBehaviour(*b);
    std::vector<Ref<GameObject>> children;
    for (Transform* c : go.transform_->children_) children.emplace_back(&c->gameObject());
    for (auto& c : children)
        if (c && c->activeSelf_) DeactivateTree(*c);
}

void Engine::ForgetBehaviour(Behaviour& b) {
    if (b.updateSlot_ >= 0) {
        updaters_[b.updateSlot_] = nullptr;
        b.updateSlot_ = -1;
        ++nullUpdaters_;
    }
    if (b.startQueued_)
        std::replace(startQueue_.begin(), startQueue_.end(), &b, (Behaviour*)nullptr);
    StopRoutinesOf(b, true);
    for (auto& inv : invokes_)
        if (inv.owner == &b) inv.cancelled = true;
}

// ---------------------------------------------------------------------------- hierarchy

Scene* Engine::CreationScene(Transform* parent) const {
    if (parent) return parent->gameObject().scene_;
    if (buildingTemplate_) return nullptr;
    if (buildTarget_) return buildTarget_;
    return activeScene_;
}

void Engine::AddRoot(Scene* scene, GameObject* go) {
    if (scene)
        scene->roots.push_back(go);
    else
        templateRoots_.push_back(go);
}

void Engine::RemoveRoot(GameObject* go) {
    auto& roots = go->scene_ ? go->scene_->roots : templateRoots_;
    std::erase(roots, go);
}

void Engine::SetSceneRecursive(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    for (Transform* c : go.transform_->children_) SetSceneRecursive(c->gameObject(), scene);
}

void Engine::DontDestroyOnLoad(GameObject& go) {
    if (go.transform_->parent_) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (go.scene_ == survivors_.get() || !go.scene_) return;
    RemoveRoot(&go);
    survivors_->roots.push_back(&go);
    SetSceneRecursive(go, survivors_.get());
}

GameObject* Engine::CloneTree(const GameObject& src, detail::CloneContext& ctx) {
    auto* copy = new GameObject(src, nullptr);
    for (auto& c : src.components_) {
        if (!c->cloner_) {
            Debug::LogError("Instantiate: a component of '" + src.name_ + "' cannot be copied");
            continue;
        }
        std::unique_ptr<Component> nc = c->cloner_(*c);
        nc->gameObject_ = copy;
        nc->cloner_ = c->cloner_;
        if (c.get() == src.transform_) copy->transform_ = static_cast<Transform*>(nc.get());
        copy->components_.push_back(std::move(nc));
    }
    for (Transform* child : src.transform_->children_) {
        GameObject* cc = CloneTree(child->gameObject(), ctx);
        cc->transform_->parent_ = copy->transform_;
        copy->transform_->children_.push_back(cc->transform_);
    }
    return copy;
}

namespace {
void ReserveTree(const GameObject& go, detail::CloneContext& ctx) {
    ctx.Reserve(go);
    for (auto& c : go.components()) ctx.Reserve(*c);
    const Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) ReserveTree(t.GetChild(i)->gameObject(), ctx);
}
}  // namespace

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent,
                                bool worldPositionStays) {
    GameObject* copy;
    {
        detail::CloneContext ctx;
        ReserveTree(original, ctx);
        copy = CloneTree(original, ctx);
    }
    copy->name_ = original.name_ + "(Clone)";
    Scene* scene = CreationScene(parent);
    SetSceneRecursive(*copy, scene);
    if (parent) {
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_);
        if (worldPositionStays) {
            copy->transform_->SetPosition(original.transform_->position());
            copy->transform_->SetRotation(original.transform_->rotation());
        }
    } else {
        AddRoot(scene, copy);
        if (worldPositionStays) {
            copy->transform_->localPosition_ = original.transform_->position();
            copy->transform_->localRotation_ = original.transform_->rotation();
        }
    }
    copy->RefreshActiveInHierarchy(true);
    copy->transform_->OnHierarchyChanged();
    if (copy->HooksLive()) ActivateTree(*copy);
    return copy;
}

// ---------------------------------------------------------------------------- destroy

void Engine::Destroy(Object* object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({object->handle(), time_.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    } else {
        // A data asset: nothing holds hooks, delete it now from the registry.
        for (auto it = assets_.begin(); it != assets_.end(); ++it)
            if (it->second.get() == object) {
                assets_.erase(it);
                return;
            }
        return;
    }
    destroyQueue_.push_back(object->handle());
}

void Engine::DestroyImmediate(Object* object) {
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyTreeNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(*c);
}

void Engine::RunDestroys() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        if (time_.time + 1e-9 >= delayedDestroys_[i].due) {
            auto h = delayedDestroys_[i].target;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (h->ptr) Destroy(h->ptr);
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i]->ptr;
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyTreeNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(*c);
    }
    destroyQueue_.clear();
}

namespace {
void CallDestroyHooks(GameObject& go, std::vector<Behaviour*>& out) {
    for (auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) CallDestroyHooks(t.GetChild(i)->gameObject(), out);
}
}  // namespace

void Engine::DestroyTreeNow(GameObject& go) {
    Ref<GameObject> self(&go);
    if (go.HooksLive()) DeactivateTree(go);
    if (!self) return;
    std::vector<Behaviour*> behaviours;
    CallDestroyHooks(go, behaviours);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& r : refs) {
        Behaviour* b = r.get();
        if (!b || b->destroyed_) continue;
        b->destroyed_ = true;
        ForgetBehaviour(*b);
        if (b->awoken_) b->OnDestroy();
    }
    if (!self) return;
    if (Transform* p = go.transform_->parent_)
        std::erase(p->children_, go.transform_);
    else
        RemoveRoot(&go);
    go.transform_->parent_ = nullptr;
    DeleteTree(&go);
}

namespace {
void DeleteChildren(GameObject* go) {
    Transform& t = go->transform();
    while (t.childCount() > 0) {
        GameObject* c = &t.GetChild(t.childCount() - 1)->gameObject();
        DeleteChildren(c);
        delete c;  // its transform leaves the parent's list
    }
}
}  // namespace

void Engine::DeleteTree(GameObject* go) {
    DeleteChildren(go);
    if (go->transform_->parent_)
        std::erase(go->transform_->parent_->children_, go->transform_);
    else
        RemoveRoot(go);
    delete go;
}

void Engine::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    if (&c == go.transform_) {
        Debug::LogError("Can't destroy Transform component of '" + go.name_ + "'.");
        c.destroyPending_ = false;
        return;
    }
    Ref<Component> self(&c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enabledCalled_) DisableBehaviour(*b);
        if (!self) return;
        if (!b->destroyed_) {
            b->destroyed_ = true;
            ForgetBehaviour(*b);
            if (b->awoken_) b->OnDestroy();
        }
    }
    if (!self) return;
    auto& comps = go.components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == &c) {
            comps.erase(it);
            ++go.componentsVersion_;
            break;
        }
}

// ---------------------------------------------------------------------------- routines

Coroutine Engine::Start(Behaviour* owner, Routine routine, bool stopsWhenInactive) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<detail::RoutineState>();
    auto h = routine.release();
    state->id = nextRoutineId_++;
    state->owner = owner;
    state->stopsWhenInactive = stopsWhenInactive;
    state->root = h;
    state->leaf = h;
    h.promise().state = state.get();
    detail::RoutineState* s = state.get();
    routines_.push_back(std::move(state));
    Resume(*s);
    return {s->id};
}

void Engine::Resume(detail::RoutineState& s) {
    s.running = true;
    s.kind = detail::WaitKind::Running;
    s.leaf.resume();
    s.running = false;
    if (s.done || s.stopped) DestroyFrames(s);
}

void Engine::DestroyFrames(detail::RoutineState& s) {
    if (s.root) s.root.destroy();
    s.root = {};
    s.leaf = {};
    s.done = true;
    s.until = nullptr;
}

void Engine::Stop(uint64_t id) {
    for (auto& s : routines_) {
        if (s->id != id) continue;
        s->stopped = true;
        if (!s->running) DestroyFrames(*s);
        return;
    }
}

void Engine::StopRoutinesOf(Behaviour& b, bool includeTasks) {
    for (auto& s : routines_) {
        if (s->owner != &b || s->done) continue;
        if (!includeTasks && !s->stopsWhenInactive) continue;
        s->stopped = true;
        s->owner = nullptr;
        if (!s->running) DestroyFrames(*s);
    }
}

void Engine::StopRoutinesOfInactive() {
    for (auto& s : routines_) {
        if (!s->owner || s->done || !s->stopsWhenInactive) continue;
        if (s->owner->gameObject().activeInHierarchy()) continue;
        s->stopped = true;
        if (!s->running) DestroyFrames(*s);
    }
}

bool Engine::Due(const detail::RoutineState& s) const {
    if (time_.frameCount < s.frame) return false;
    switch (s.kind) {
        case detail::WaitKind::NextFrame:
        case detail::WaitKind::EndOfFrame:
            return true;
        case detail::WaitKind::ScaledTime:
            return time_.time + 1e-9 >= s.due;
        case detail::WaitKind::RealTime:
            return time_.realtime + 1e-9 >= s.due;
        case detail::WaitKind::Until:
            return s.until && s.until();
        case detail::WaitKind::Running:
            return false;
    }
    return false;
}

void Engine::RunRoutines(bool endOfFrame) {
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        detail::RoutineState& s = *routines_[i];
        if (s.done || s.stopped) continue;
        if ((s.kind == detail::WaitKind::EndOfFrame) != endOfFrame) continue;
        if (Due(s)) Resume(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->done && !s->running; });
}

void Engine::RunInvokes() {
    for (size_t i = 0, n = invokes_.size(); i < n; ++i) {
        InvokeEntry& e = invokes_[i];
        if (e.cancelled || time_.frameCount < e.frame || time_.time + 1e-9 < e.due) continue;
        std::function<void()> fn = e.fn;
        if (e.rate < 0) {
            e.cancelled = true;
        } else {
            e.due += std::max(e.rate, 1e-6);
        }
        fn();
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

namespace detail {

void SuspendNextFrame(RoutineState& s) {
    Engine& e = Engine::Current();
    s.kind = WaitKind::NextFrame;
    s.frame = e.time_.frameCount + 1;
}

void SuspendEndOfFrame(RoutineState& s) {
    Engine& e = Engine::Current();
    s.kind = WaitKind::EndOfFrame;
    bool beforeEnd = e.stage_ != Engine::Stage::Idle && e.stage_ != Engine::Stage::EndOfFrame;
    s.frame = e.time_.frameCount + (beforeEnd ? 0 : 1);
}

void SuspendScaled(RoutineState& s, double seconds) {
    Engine& e = Engine::Current();
    s.kind = WaitKind::ScaledTime;
    s.due = e.time_.time + seconds;
    s.frame = e.time_.frameCount + 1;
}

void SuspendRealtime(RoutineState& s, double seconds) {
    Engine& e = Engine::Current();
    s.kind = WaitKind::RealTime;
    s.due = e.time_.realtime + seconds;
    s.frame = e.time_.frameCount + 1;
}

void SuspendUntil(RoutineState& s, std::function<bool()> pred) {
    Engine& e = Engine::Current();
    s.kind = WaitKind::Until;
    s.until = std::move(pred);
    s.frame = e.time_.frameCount + 1;
}

void LogUnhandledException() {
    try {
        throw;
    } catch (const FatalError&) {
        if (Engine* e = Engine::TryCurrent(); e && !e->fatal_) e->fatal_ = std::current_exception();
    } catch (const std::exception& ex) {
        Debug::LogException(std::string("Unhandled exception in a routine: ") + ex.what());
    } catch (...) {
        Debug::LogException("Unhandled exception in a routine");
    }
}

}  // namespace detail

// ---------------------------------------------------------------------------- pause, clock

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    std::vector<Ref<Behaviour>> targets;
    for (Scene* s : loadedScenes())
        for (GameObject* root : s->roots)
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>()) targets.emplace_back(b);
    for (auto& b : targets)
        if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

void Engine::PassTime(double seconds) {
    time_.realtime += seconds;
}

DateTime Engine::UtcNow() const {
    double elapsed = time_.realtime - clockBaseRealtime_;
    auto ticks = static_cast<int64_t>(std::llround(elapsed * TimeSpan::TicksPerSecond));
    return {clockBaseUtc_.ticks + ticks, DateTimeKind::Utc};
}

void Engine::SetUtcNow(DateTime utc) {
    clockBaseUtc_ = {utc.ticks, DateTimeKind::Utc};
    clockBaseRealtime_ = time_.realtime;
}

// ---------------------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, std::function<void()> build) {
    sceneDefs_[buildIndex] = {std::move(name), std::move(build)};
}

void Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    pendingLoads_.push_back({buildIndex, mode, nullptr, time_.frameCount + 1});
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({buildIndex, mode, op, time_.frameCount + 3});
    return op;
}

void Engine::RunPendingLoads() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> due;
    for (size_t i = 0; i < pendingLoads_.size();) {
        PendingLoad& p = pendingLoads_[i];
        bool ready = time_.frameCount >= p.readyFrame;
        if (p.op && ready && !p.op->allowSceneActivation) {
            p.op->progress_ = 0.9f;
            ready = false;
        }
        if (ready) {
            due.push_back(p);
            pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
            continue;
        }
        if (p.op) {
            int64_t left = p.readyFrame - time_.frameCount;
            p.op->progress_ = std::min(0.9f, 0.9f * (1.0f - static_cast<float>(left) / 3.0f));
        }
        ++i;
    }
    for (auto& p : due) {
        DoLoadScene(p.buildIndex, p.mode);
        if (p.op) {
            p.op->progress_ = 1.0f;
            p.op->done_ = true;
            if (p.op->completed) p.op->completed();
        }
    }
}

void Engine::DoLoadScene(int buildIndex, LoadSceneMode mode) {
    auto it = sceneDefs_.find(buildIndex);
    if (it == sceneDefs_.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_) {
            std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
            for (auto& r : roots)
                if (r) DestroyTreeNow(*r);
            while (!s->roots.empty()) DeleteTree(s->roots.back());
        }
        scenes_.clear();
    }
    auto scene = std::make_unique<Scene>();
    scene->buildIndex = buildIndex;
    scene->name = it->second.name;
    scene->handle = nextSceneHandle_++;
    Scene* s = scene.get();
    scenes_.push_back(std::move(scene));
    if (mode == LoadSceneMode::Single) activeScene_ = s;
    s->building = true;
    Scene* previousTarget = buildTarget_;
    buildTarget_ = s;
    it->second.build();
    buildTarget_ = previousTarget;
    s->building = false;
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto& r : roots)
        if (r && r->activeSelf_) ActivateTree(*r);
    auto callbacks = sceneLoaded;
    for (auto& cb : callbacks) cb(*s);
}

std::vector<Scene*> Engine::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(survivors_.get());
    return out;
}

// ---------------------------------------------------------------------------- resources

void Engine::RegisterPrefab(std::string path, std::function<GameObject*()> build) {
    prefabDefs_[std::move(path)] = std::move(build);
}

void Engine::RegisterAsset(std::string path, std::function<std::unique_ptr<Object>()> make) {
    assetDefs_[std::move(path)] = std::move(make);
}

GameObject* Engine::BuildTemplate(const std::function<GameObject*()>& build) {
    bool previous = buildingTemplate_;
    buildingTemplate_ = true;
    GameObject* root = build();
    buildingTemplate_ = previous;
    return root;
}

GameObject* Engine::LoadPrefab(const std::string& path) {
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    auto def = prefabDefs_.find(path);
    if (def == prefabDefs_.end()) return nullptr;
    GameObject* root = BuildTemplate(def->second);
    prefabs_[path] = root;
    return root;
}

Object* Engine::LoadAsset(const std::string& path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    auto def = assetDefs_.find(path);
    if (def == assetDefs_.end()) return nullptr;
    auto obj = def->second();
    Object* raw = obj.get();
    assets_[path] = std::move(obj);
    return raw;
}

std::vector<std::string> Engine::ResourcePaths(const std::string& folder) const {
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (auto& [p, _] : prefabDefs_)
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    for (auto& [p, _] : assetDefs_)
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace platform
