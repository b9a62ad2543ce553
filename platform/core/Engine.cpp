/*
 * Runs the frame loop and the life cycle of objects within it. Activation calls Awake and OnEnable
 * and queues the behaviour for Start; after Start it enters the per-hook lists, which disabling or
 * destroying takes it out of. Hooks may disable, create or destroy objects while a list is being
 * walked, so list slots are nulled instead of erased, and tree walks hold Ref handles that turn
 * empty when their object goes. Destroy queues game objects and components for the end of the
 * frame, whereas DestroyImmediate and single-mode scene loads delete at once.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform {
namespace {
Engine* current = nullptr;
}

// An engine must be alive, since the pointer is dereferenced unchecked; use TryCurrent where there
// may be none.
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
      localOffsetMinutes_(config_.localOffsetMinutes),
      version_(config_.version) {
    // Engines nest like a stack: each remembers the one before and the destructor puts it back, so
    // they must be destroyed in reverse order of creation.
    previous_ = current;
    current = this;
    // A game started after another in the same process numbers its objects and draws its
    // random numbers as a fresh process does.
    if (!previous_) Object::RestartInstanceIds();
    // The reset has to come before the draw below, so that a given seed determines the random
    // state. Without a seed the source carries on from where it stands.
    if (config_.seed) SeedSource::Reset(*config_.seed);
    Random::InitState(SeedSource::Next());
    // The random state's first use in a process once took a number of its own from the seed
    // source; every engine skips it, as every start did in a fresh process.
    SeedSource::Next();
}

Engine::~Engine() {
    // Scene objects get their disable and destroy hooks, as at quit.
    for (int pass = 0; pass < 8; ++pass) {
        // Hooks may create new roots, so the scenes are gathered again for up to eight passes;
        // whatever remains is deleted further down without hooks. The list is a copy because each
        // destroy removes its root from the scene's own list.
        std::vector<GameObject*> roots;
        for (Scene* s : loadedScenes()) roots.insert(roots.end(), s->roots.begin(), s->roots.end());
        if (roots.empty()) break;
        for (GameObject* r : roots) DestroyTreeNow(*r);
    }
    for (Scene* s : loadedScenes())
        while (!s->roots.empty()) DeleteTree(s->roots.back());
    while (!templateRoots_.empty()) DeleteTree(templateRoots_.back());
    scheduler_.DestroyRoutines();
    scenes_.ClearAssets();
    for (auto it = extensionOrder_.rbegin(); it != extensionOrder_.rend(); ++it) it->reset();
    extensions_.clear();
    // Done last, so that the hooks and destructors run above still find this engine through
    // Current().
    current = previous_;
}

// ---------------------------------------------------------------------------- frame

void Engine::Step(double dt) {
    scheduler_.DrainPosts();
    time_.frameCount++;
    // Scaling affects deltaTime and time only: with dt 0.02 and scale 0.5, time moves by 0.01
    // while unscaledTime and realtime move by 0.02.
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.time += dt * time_.timeScale;
    time_.unscaledTime += dt;
    time_.realtime += dt;

    // Loading before the Start stage lets behaviours activated by the new scene get their Start in
    // this same frame.
    RunPendingLoads();
    input_.BeginFrame();

    SetStage(Stage::Start);
    CompactUpdaters();
    RunStarts();

    SetStage(Stage::Input);
    if (inputScope_)
        inputScope_([this] { RunSystems(FramePhase::Input); });
    else
        RunSystems(FramePhase::Input);

    SetStage(Stage::Fixed);
    RunFixedSteps();

    SetStage(Stage::Update);
    CallHook<&Behaviour::Update>(kUpdateHook);

    SetStage(Stage::Routines);
    scheduler_.RunRoutines(false);
    scheduler_.RunInvokes();

    SetStage(Stage::Tween);
    RunSystems(FramePhase::Tween);

    SetStage(Stage::Late);
    CallHook<&Behaviour::LateUpdate>(kLateUpdateHook);
    RunSystems(FramePhase::Late);

    SetStage(Stage::EndOfFrame);
    scheduler_.RunRoutines(true);
    // Comes after the last routines, so an object passed to Destroy during the frame stays usable
    // until here.
    RunDestroys();
    SetStage(Stage::Idle);
    // An error kept by the scheduler is rethrown only once the destroys are done and the stage is
    // Idle, so it doesn't leave the frame half run.
    if (std::exception_ptr fatal = scheduler_.TakeFatal()) std::rethrow_exception(fatal);
}

// The scheduler's flag is true from Start through Late. Posted work and scene loads run at the
// head of Step, while the stage is still Idle, and so see it false.
void Engine::SetStage(Stage stage) {
    stage_ = stage;
    scheduler_.SetBeforeEndOfFrame(stage != Stage::Idle && stage != Stage::EndOfFrame);
}

// Negative scales become 0. So does NaN, because comparing with it is false and max then returns
// its first argument.
void Engine::SetTimeScale(float scale) {
    time_.timeScale = std::max(0.0f, scale);
}

void Engine::Advance(double seconds, double dt) {
    // The last frame is shortened to fit: 1 second in steps of 0.4 runs 0.4, 0.4 and 0.2. The
    // small tolerance keeps rounding errors from adding a tiny extra frame. dt must be above 0, or
    // the steps never reach the end.
    double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end) Step(std::min(dt, end + 1e-9 - time_.realtime));
}

// Systems of one phase run in the order they were added. Ids count up and aren't reused, so
// removing an old id twice does nothing.
int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back(std::make_unique<System>(System{id, phase, std::move(fn)}));
    return id;
}

void Engine::RemoveSystem(int id) {
    // With no pass running the entry can go at once. During a pass, erasing would shift the
    // indexes being walked and could destroy the function now executing, so the entry is only
    // marked.
    if (systemPasses_ == 0) {
        std::erase_if(systems_, [id](const auto& s) { return s->id == id; });
        return;
    }
    for (auto& s : systems_)
        if (s->id == id) {
            s->removed = true;
            systemsRemoved_ = true;
        }
}

// A pass runs the systems of the phase there were when it began, those removed meanwhile too.
void Engine::RunSystems(FramePhase phase) {
    struct Pass {
        Engine& e;
        explicit Pass(Engine& engine) : e(engine) { ++e.systemPasses_; }
        // A system may start another pass, so only the outermost one erases the marked entries.
        // Being a destructor, this also runs when a system throws.
        ~Pass() {
            if (--e.systemPasses_ > 0 || !e.systemsRemoved_) return;
            std::erase_if(e.systems_, [](const auto& s) { return s->removed; });
            e.systemsRemoved_ = false;
        }
    } pass(*this);
    for (size_t i = 0, n = systems_.size(); i < n; ++i)
        if (systems_[i]->phase == phase) systems_[i]->fn();
}

void Engine::RunStarts() {
    // The size is read again on each turn, so a behaviour enabled by another's Start is started in
    // this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        b->startQueued_ = false;
        startQueue_[i] = nullptr;
        // One disabled since it was queued is skipped. Its queued flag is already cleared, so
        // enabling it later queues it again.
        if (!b->enabledCalled_ || b->started_) continue;
        // Set before the call, so that disabling and enabling inside Start doesn't queue a second
        // Start.
        b->started_ = true;
        b->Start();
        // Start may have disabled the behaviour, or disabled and re-enabled it. In the second case
        // EnableBehaviour has already listed it, and adding it again would run its hooks twice.
        if (b->enabledCalled_ && !b->updating_) AddUpdater(*b);
    }
    startQueue_.clear();
}

// Fixed time catches up with scaled time in whole steps, so a frame may run none or several. With
// steps of 0.02 and frames of 1/60 s, the first frame runs none and the second runs one, leaving
// fixedTime at 0.02 and time near 0.033. A step of zero or less runs nothing, as the loop would
// never end.
void Engine::RunFixedSteps() {
    double step = time_.fixedDeltaTime;
    if (step <= 0) return;
    while (time_.fixedTime + step <= time_.time + 1e-9) {
        time_.fixedTime += step;
        time_.inFixedStep = true;
        CallHook<&Behaviour::FixedUpdate>(kFixedUpdateHook);
        RunSystems(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }
}

namespace {
// The index must match the bit position of the hook, since AddUpdater files a behaviour in list k
// when bit k of frameHooks_ is set.
int HookIndex(FrameHook hook) {
    return hook == kUpdateHook ? 0 : hook == kLateUpdateHook ? 1 : 2;
}
}  // namespace

// Behaviours started during the hooks wait for the next frame; those that leave are skipped.
template <void (Behaviour::*Hook)()>
void Engine::CallHook(FrameHook hook) {
    const std::vector<Behaviour*>& items = hookLists_[HookIndex(hook)].items;
    // The count is fixed up front and elements are fetched by index, because a hook may append to
    // the vector and make it reallocate. Removal only nulls a slot, so no entry shifts and gets
    // skipped or called twice.
    for (size_t i = 0, n = items.size(); i < n; ++i)
        if (Behaviour* b = items[i]) (b->*Hook)();
}

// The behaviour must not be listed already. Its position in each list is remembered so that
// RemoveUpdater can clear it without a search.
void Engine::AddUpdater(Behaviour& b) {
    b.updating_ = true;
    for (int k = 0; k < kFrameHookCount; ++k) {
        if (!(b.frameHooks_ & (1 << k))) continue;
        HookList& list = hookLists_[k];
        b.hookSlots_[k] = static_cast<int>(list.items.size());
        list.items.push_back(&b);
    }
}

// A slot of -1 means not listed, so a second call changes nothing; destroying relies on this, as
// DisableBehaviour and ForgetBehaviour both call it.
void Engine::RemoveUpdater(Behaviour& b) {
    b.updating_ = false;
    for (int k = 0; k < kFrameHookCount; ++k) {
        int& slot = b.hookSlots_[k];
        if (slot < 0) continue;
        HookList& list = hookLists_[k];
        list.items[static_cast<size_t>(slot)] = nullptr;
        slot = -1;
        ++list.nulls;
    }
}

// Closes the gaps in place, keeping the order and updating the stored slots: [a, null, b] becomes
// [a, b] and b moves from slot 2 to 1. It may run only while no hook list is being walked, which
// is why Step calls it before the starts.
void Engine::CompactUpdaters() {
    for (int k = 0; k < kFrameHookCount; ++k) {
        HookList& list = hookLists_[k];
        if (list.nulls == 0) continue;
        size_t out = 0;
        for (Behaviour* b : list.items) {
            if (!b) continue;
            b->hookSlots_[k] = static_cast<int>(out);
            list.items[out++] = b;
        }
        list.items.resize(out);
        list.nulls = 0;
    }
}

// ---------------------------------------------------------------------------- hooks

void Engine::AwakeAndEnable(Behaviour& b) {
    if (b.destroyed_) return;
    // Awake runs once, even for a behaviour that is itself disabled; such a one just gets no
    // OnEnable.
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    // Everything is tested after Awake, which may have disabled or destroyed the behaviour, or
    // already caused it to be enabled.
    if (b.enabled_ && !b.enabledCalled_ && !b.destroyed_ && b.gameObject().HooksLive())
        EnableBehaviour(b);
}

void Engine::EnableBehaviour(Behaviour& b) {
    // Set before the hook so that OnEnable can disable its own behaviour; the check after the call
    // then stops it from being queued or listed.
    b.enabledCalled_ = true;
    b.OnEnable();
    if (!b.enabledCalled_) return;
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.push_back(&b);
        }
    } else if (!b.updating_) {
        AddUpdater(b);
    }
}

// The flag and the lists are settled before OnDisable runs. An entry in the start queue is left
// behind, and RunStarts passes over it because enabledCalled_ is false.
void Engine::DisableBehaviour(Behaviour& b) {
    b.enabledCalled_ = false;
    RemoveUpdater(b);
    b.OnDisable();
}

void Engine::ActivateTree(GameObject& go) {
    // Components added by a hook lie beyond n and aren't visited here; the second bound covers
    // components removed meanwhile.
    size_t n = go.components_.size();
    for (size_t i = 0; i < n && i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy()) return;
        if (auto* b = dynamic_cast<Behaviour*>(go.components_[i].get())) AwakeAndEnable(*b);
    }
    // Parents are activated before children. The children are copied as Refs because hooks may
    // change the list, and each is checked again at its turn: one destroyed, deactivated or moved
    // to another parent is left out.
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
    // A child that is inactive by itself is skipped, since its subtree was already inactive
    // through it.
    std::vector<Ref<GameObject>> children;
    for (Transform* c : go.transform_->children_) children.emplace_back(&c->gameObject());
    for (auto& c : children)
        if (c && c->activeSelf_) DeactivateTree(*c);
}

// Clears the places where the engine and scheduler hold this behaviour, and must run before it is
// deleted or they would keep dangling pointers. The start queue entry is nulled, not erased,
// because RunStarts may be walking the queue.
void Engine::ForgetBehaviour(Behaviour& b) {
    RemoveUpdater(b);
    if (b.startQueued_)
        std::replace(startQueue_.begin(), startQueue_.end(), &b, (Behaviour*)nullptr);
    scheduler_.StopRoutinesOf(b, true);
    scheduler_.CancelInvokes(&b);
}

// ---------------------------------------------------------------------------- hierarchy

Scene* Engine::CreationScene(Transform* parent) const {
    if (parent) return parent->gameObject().scene_;
    // Tested before buildTarget_, so a template built in the middle of a scene build stays out of
    // that scene. Null means no scene, and AddRoot then files the object under templateRoots_.
    if (buildingTemplate_) return nullptr;
    if (buildTarget_) return buildTarget_;
    return &scenes_.activeScene();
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
    Scene& survivors = scenes_.survivorScene();
    if (go.scene_ == &survivors || !go.scene_) return;
    // Must come before the scene is changed, because RemoveRoot uses go.scene_ to find the list
    // that holds the object.
    RemoveRoot(&go);
    survivors.roots.push_back(&go);
    SetSceneRecursive(go, &survivors);
}

// Copies components and children in order, but the result has no scene, isn't listed as a root and
// has run no hooks; Instantiate does the rest. A component without a cloner is logged and left out
// of the copy.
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
// Walks the whole source tree before the first copy is made, so ctx already knows the parts that
// CloneTree reaches later.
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
        // The scope ends the context before any hook of the copy runs, so an Instantiate called
        // from a hook doesn't nest inside it.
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
        // Setting the world pose has to follow the attachment, as it is relative to the new parent
        // that the local values are worked out. Without a parent, local and world are the same,
        // and the branch below writes the local values directly.
        if (worldPositionStays) {
            copy->transform_->SetPosition(original.transform_->position());
            copy->transform_->SetRotation(original.transform_->rotation());
        }
    } else {
        AddRoot(scene, copy);
        if (worldPositionStays) {
            copy->transform_->WriteLocal(copy->transform_->localPosition_,
                                         original.transform_->position());
            copy->transform_->WriteLocal(copy->transform_->localRotation_,
                                         original.transform_->rotation());
        }
    }
    // Refreshed before activation, because ActivateTree stops at objects that aren't active in the
    // hierarchy. Hooks come last, when the copy is fully placed.
    copy->RefreshActiveInHierarchy(true);
    copy->transform_->OnHierarchyChanged();
    if (copy->HooksLive()) ActivateTree(*copy);
    return copy;
}

// ---------------------------------------------------------------------------- destroy

void Engine::Destroy(Object* object, float delay) {
    // The delay counts in scaled time, so it stands still while the time scale is 0. The handle,
    // not the pointer, is kept because the object may be gone by then.
    if (delay > 0) {
        delayedDestroys_.push_back({object->handle(), time_.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // The pending flag makes repeated calls harmless: the object is queued once.
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    } else {
        // A data asset: nothing holds hooks, delete it now from the registry.
        scenes_.DeleteAsset(object);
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
            // The handle is copied because the erase destroys its entry. The index stays put, as
            // the next entry moves into this place. Destroy then puts the object in the queue
            // below, so it goes in this same frame.
            auto h = delayedDestroys_[i].target;
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            if (h->ptr) Destroy(h->ptr);
        } else {
            ++i;
        }
    }
    // Reading the size on each turn picks up objects that an OnDestroy hook queues. A null pointer
    // means the object already went, for example with its parent.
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
// Despite its name this calls nothing: it collects the behaviours, parents before children, for
// DestroyTreeNow to go through.
void CallDestroyHooks(GameObject& go, std::vector<Behaviour*>& out) {
    for (auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) CallDestroyHooks(t.GetChild(i)->gameObject(), out);
}
}  // namespace

void Engine::DestroyTreeNow(GameObject& go) {
    // Any hook below may destroy this same object, so self is checked after each round of hooks
    // before go is touched again.
    Ref<GameObject> self(&go);
    if (go.HooksLive()) DeactivateTree(go);
    if (!self) return;
    std::vector<Behaviour*> behaviours;
    CallDestroyHooks(go, behaviours);
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& r : refs) {
        Behaviour* b = r.get();
        if (!b || b->destroyed_) continue;
        // Set before OnDestroy, so a nested destroy of the same tree doesn't call the hook twice.
        // Behaviours that never had Awake get no OnDestroy either.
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

// Runs no OnDisable or OnDestroy itself; callers that want those hooks go through DestroyTreeNow.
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
        // Cleared so that a later Destroy of the transform is reported again instead of being
        // ignored as already pending.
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
            // Erasing the owning pointer deletes the component, so c must not be used afterwards,
            // and the iterator is invalid, hence the break. The two versions tell caches that
            // component places have changed.
            comps.erase(it);
            ++go.componentsVersion_;
            ++hierarchyVersion_;
            break;
        }
}

// ---------------------------------------------------------------------------- pause, clock

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // The targets are collected before any hook runs, because a hook may change the scenes. Each
    // is tested again at its turn, so one destroyed or disabled meanwhile is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (Scene* s : loadedScenes())
        for (GameObject* root : s->roots)
            for (Behaviour* b : root->GetComponentsInChildren<Behaviour>()) targets.emplace_back(b);
    for (auto& b : targets)
        if (b && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

// Moves realtime alone, and with it UtcNow; scaled, unscaled and fixed time stand still, so no
// fixed steps pile up.
void Engine::PassTime(double seconds) {
    time_.realtime += seconds;
}

DateTime Engine::UtcNow() const {
    // Wall time is the base plus the realtime since it was set: base 10:00:00 at realtime 5, read
    // at 7.5, adds 25,000,000 ticks and gives 10:00:02.5.
    double elapsed = time_.realtime - clockBaseRealtime_;
    auto ticks = static_cast<int64_t>(std::llround(elapsed * TimeSpan::TicksPerSecond));
    return {clockBaseUtc_.ticks + ticks, DateTimeKind::Utc};
}

void Engine::SetUtcNow(DateTime utc) {
    // The ticks are taken as UTC whatever kind was passed; no conversion is made.
    clockBaseUtc_ = {utc.ticks, DateTimeKind::Utc};
    clockBaseRealtime_ = time_.realtime;
}

// ---------------------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, std::function<void()> build) {
    scenes_.RegisterScene(buildIndex, std::move(name), std::move(build));
}

void Engine::LoadScene(int buildIndex, LoadSceneMode mode) {
    scenes_.QueueLoad(buildIndex, mode, time_.frameCount);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return scenes_.QueueLoadAsync(buildIndex, mode, time_.frameCount);
}

void Engine::RunPendingLoads() {
    for (auto& load : scenes_.TakeDueLoads(time_.frameCount)) {
        DoLoadScene(load.buildIndex, load.mode);
        // Completed after the scene is built and its hooks have run, and also when the index was
        // unknown and nothing was loaded.
        if (load.op) SceneRegistry::Complete(*load.op);
    }
}

void Engine::DoLoadScene(int buildIndex, LoadSceneMode mode) {
    const SceneRegistry::SceneDef* def = scenes_.FindScene(buildIndex);
    if (!def) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings.");
        return;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_.scenes()) {
            // Held as Refs because destroying one root may destroy others through its hooks. Roots
            // that hooks create meanwhile are deleted afterwards without hooks.
            std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
            for (auto& r : roots)
                if (r) DestroyTreeNow(*r);
            while (!s->roots.empty()) DeleteTree(s->roots.back());
        }
        scenes_.ClearScenes();
    }
    std::function<void()> build = def->build;
    Scene* s = &scenes_.AddScene(buildIndex, def->name);
    if (mode == LoadSceneMode::Single) scenes_.SetActiveScene(*s);
    s->building = true;
    // Saved and restored, so a build nested in another returns new objects to the outer scene.
    Scene* previousTarget = buildTarget_;
    buildTarget_ = s;
    build();
    buildTarget_ = previousTarget;
    s->building = false;
    // Activation waits until the build has returned, so an Awake can find the scene's other
    // objects.
    std::vector<Ref<GameObject>> roots(s->roots.begin(), s->roots.end());
    for (auto& r : roots)
        if (r && r->activeSelf_) ActivateTree(*r);
    // Iterates over a copy because a callback may register another one; that one first runs at the
    // next load.
    auto callbacks = sceneLoaded_;
    for (auto& cb : callbacks) cb(*s);
}

// ---------------------------------------------------------------------------- resources

GameObject* Engine::BuildTemplate(const std::function<GameObject*()>& build) {
    // The earlier value is restored rather than set to false, so a template built inside another
    // doesn't end the outer one's mode.
    bool previous = buildingTemplate_;
    buildingTemplate_ = true;
    GameObject* root = build();
    buildingTemplate_ = previous;
    return root;
}

GameObject* Engine::LoadPrefab(const std::string& path) {
    return scenes_.LoadPrefab(
        path, [this](const std::function<GameObject*()>& build) { return BuildTemplate(build); });
}

}  // namespace platform
