#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace platform {

class GameObject;

// The scenes the game can load and the ones loaded, and the resources by path: prefab
// templates (built once, on first load) and data assets (made once, on first load).
class SceneRegistry {
public:
    SceneRegistry();

    // Scenes by build index; a scene is built by running its function.
    void RegisterScene(int buildIndex, std::string name, std::function<void()> build);
    struct SceneDef {
        std::string name;
        std::function<void()> build;
    };
    const SceneDef* FindScene(int buildIndex) const;

    // Loads asked for: a plain load happens at the next frame, an asynchronous one three frames
    // on (and only once its activation is allowed).
    void QueueLoad(int buildIndex, LoadSceneMode mode, int64_t frame);
    std::shared_ptr<AsyncOperation> QueueLoadAsync(int buildIndex, LoadSceneMode mode,
                                                   int64_t frame);
    struct DueLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
    };
    // The loads due at `frame`, in the order asked; the asynchronous ones still waiting get
    // their progress.
    std::vector<DueLoad> TakeDueLoads(int64_t frame);
    // Marks a finished asynchronous load done and runs its completion.
    static void Complete(AsyncOperation& op);

    // The loaded scenes in load order (without the survivors' scene).
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // A new loaded scene, after the others.
    Scene& AddScene(int buildIndex, std::string name);
    void ClearScenes() { scenes_.clear(); }
    Scene& activeScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    // The scene of the objects that survive scene loads.
    Scene& survivorScene() const { return *survivors_; }
    // The loaded scenes in load order, the survivors' scene last.
    std::vector<Scene*> loadedScenes() const;

    void RegisterPrefab(std::string path, std::function<GameObject*()> build);
    void RegisterAsset(std::string path, std::function<std::unique_ptr<Object>()> make);
    // The template at `path`, built by `buildTemplate` on first use; none when not registered.
    GameObject* LoadPrefab(
        const std::string& path,
        const std::function<GameObject*(const std::function<GameObject*()>&)>& buildTemplate);
    Object* LoadAsset(const std::string& path);
    // Deletes a loaded data asset; false when `object` is none of them.
    bool DeleteAsset(const Object* object);
    void ClearAssets() { assets_.clear(); }
    // The registered paths under `folder`, sorted, without repeats.
    std::vector<std::string> ResourcePaths(const std::string& folder) const;

private:
    struct PendingLoad {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int64_t readyFrame;
    };

    std::map<int, SceneDef> sceneDefs_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // loaded, in load order
    std::unique_ptr<Scene> survivors_;
    Scene* activeScene_ = nullptr;
    int nextSceneHandle_ = 1;

    std::unordered_map<std::string, std::function<GameObject*()>> prefabDefs_;
    std::unordered_map<std::string, GameObject*> prefabs_;
    std::unordered_map<std::string, std::function<std::unique_ptr<Object>()>> assetDefs_;
    std::unordered_map<std::string, std::unique_ptr<Object>> assets_;
};

}  // namespace platform
