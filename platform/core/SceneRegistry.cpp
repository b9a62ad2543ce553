/*
 * Holds the scene, prefab and asset definitions, the queue of requested loads and what has been
 * loaded so far. A load enters the queue stamped with a frame and leaves through TakeDueLoads. The
 * registry never runs a scene's build function itself: the caller looks it up with FindScene and
 * reports an asynchronous load back through Complete. Prefabs and assets are made on first request
 * and cached by path.
 */
#include "platform/core/SceneRegistry.h"

#include <algorithm>

namespace platform {

// The untitled scene gives activeScene() a target before any load. The survivors' scene stays out
// of scenes_, so ClearScenes leaves it alone; activeScene_ is a raw pointer and must be set again
// after a clear.
SceneRegistry::SceneRegistry() {
    Scene& untitled = AddScene(-1, "Untitled");
    activeScene_ = &untitled;
    survivors_ = std::make_unique<Scene>();
    survivors_->name = "DontDestroyOnLoad";
    survivors_->handle = nextSceneHandle_++;
}

// ---------------------------------------------------------------------------- scenes

void SceneRegistry::RegisterScene(int buildIndex, std::string name, std::function<void()> build) {
    sceneDefs_[buildIndex] = {std::move(name), std::move(build)};
}

const SceneRegistry::SceneDef* SceneRegistry::FindScene(int buildIndex) const {
    auto it = sceneDefs_.find(buildIndex);
    return it == sceneDefs_.end() ? nullptr : &it->second;
}

void SceneRegistry::QueueLoad(int buildIndex, LoadSceneMode mode, int64_t frame) {
    pendingLoads_.push_back({buildIndex, mode, nullptr, frame + 1});
}

std::shared_ptr<AsyncOperation> SceneRegistry::QueueLoadAsync(int buildIndex, LoadSceneMode mode,
                                                              int64_t frame) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.push_back({buildIndex, mode, op, frame + 3});
    return op;
}

// An asynchronous load queued at frame 10 is ready at 13: at frame 11 two frames are left and
// progress is 0.3, at 12 it is 0.6, and from 13 on it stays at 0.9 while activation is refused.
std::vector<SceneRegistry::DueLoad> SceneRegistry::TakeDueLoads(int64_t frame) {
    std::vector<DueLoad> due;
    for (size_t i = 0; i < pendingLoads_.size();) {
        PendingLoad& p = pendingLoads_[i];
        bool ready = frame >= p.readyFrame;
        if (p.op && ready && !p.op->allowSceneActivation) {
            p.op->progress_ = 0.9f;
            ready = false;
        }
        if (ready) {
            due.push_back({p.buildIndex, p.mode, p.op});
            // The next entry slides into slot i, so the loop continues without advancing it;
            // erasing in place keeps the order of the requests.
            pendingLoads_.erase(pendingLoads_.begin() + static_cast<long>(i));
            continue;
        }
        if (p.op) {
            int64_t left = p.readyFrame - frame;
            p.op->progress_ = std::min(0.9f, 0.9f * (1.0f - static_cast<float>(left) / 3.0f));
        }
        ++i;
    }
    return due;
}

// The flags are set before the callback runs, so the callback already sees the operation as done.
void SceneRegistry::Complete(AsyncOperation& op) {
    op.progress_ = 1.0f;
    op.done_ = true;
    if (op.completed) op.completed();
}

Scene& SceneRegistry::AddScene(int buildIndex, std::string name) {
    auto scene = std::make_unique<Scene>();
    scene->buildIndex = buildIndex;
    scene->name = std::move(name);
    scene->handle = nextSceneHandle_++;
    // The scene lives on the heap, so this reference stays valid when scenes_ grows.
    Scene& s = *scene;
    scenes_.push_back(std::move(scene));
    return s;
}

std::vector<Scene*> SceneRegistry::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    out.push_back(survivors_.get());
    return out;
}

// ---------------------------------------------------------------------------- resources

void SceneRegistry::RegisterPrefab(std::string path, std::function<GameObject*()> build) {
    prefabDefs_[std::move(path)] = std::move(build);
}

void SceneRegistry::RegisterAsset(std::string path, std::function<std::unique_ptr<Object>()> make) {
    assetDefs_[std::move(path)] = std::move(make);
}

GameObject* SceneRegistry::LoadPrefab(
    const std::string& path,
    const std::function<GameObject*(const std::function<GameObject*()>&)>& buildTemplate) {
    // A cached template wins even if the path was registered again since. An unknown path is not
    // cached, so it can still be registered later. The registry holds plain pointers and never
    // deletes a template.
    if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
    auto def = prefabDefs_.find(path);
    if (def == prefabDefs_.end()) return nullptr;
    GameObject* root = buildTemplate(def->second);
    prefabs_[path] = root;
    return root;
}

Object* SceneRegistry::LoadAsset(const std::string& path) {
    if (auto it = assets_.find(path); it != assets_.end()) return it->second.get();
    auto def = assetDefs_.find(path);
    if (def == assetDefs_.end()) return nullptr;
    auto obj = def->second();
    Object* raw = obj.get();
    assets_[path] = std::move(obj);
    return raw;
}

bool SceneRegistry::DeleteAsset(const Object* object) {
    for (auto it = assets_.begin(); it != assets_.end(); ++it)
        if (it->second.get() == object) {
            // Only the instance goes; its definition stays, so the next LoadAsset of that path
            // makes a new object.
            assets_.erase(it);
            return true;
        }
    return false;
}

std::vector<std::string> SceneRegistry::ResourcePaths(const std::string& folder) const {
    // The added slash keeps "Items" from matching "ItemsOld/x". An empty folder matches every
    // path.
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (auto& [p, _] : prefabDefs_)
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    for (auto& [p, _] : assetDefs_)
        if (p.rfind(prefix, 0) == 0) out.push_back(p);
    // A path registered both as prefab and as asset is listed twice; sorting makes the two
    // adjacent, which unique needs.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace platform
