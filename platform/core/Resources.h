#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

// Templates and data assets by resource path ("View/UI/NotificationDialog").
class Resources {
public:
    // A template is built once, on first load, by its prefab function; its objects are in
    // no scene and run no hooks.
    static void RegisterPrefab(std::string path, std::function<GameObject*()> build) {
        Engine::Current().RegisterPrefab(std::move(path), std::move(build));
    }
    template <class T, class F>
    static void RegisterAsset(std::string path, F make) {
        Engine::Current().RegisterAsset(std::move(path),
                                        [make]() -> std::unique_ptr<Object> { return make(); });
    }

    // Null when nothing of that kind is registered at the path.
    template <class T>
    static T* Load(const std::string& path) {
        Engine& e = Engine::Current();
        if constexpr (std::is_same_v<T, GameObject>) {
            return e.LoadPrefab(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* go = e.LoadPrefab(path);
            return go ? go->GetComponent<T>() : nullptr;
        } else {
            if (GameObject* go = e.LoadPrefab(path)) {
                if constexpr (std::is_polymorphic_v<T>)
                    for (auto& c : go->components())
                        if (auto* t = dynamic_cast<T*>(c.get())) return t;
            }
            return dynamic_cast<T*>(e.LoadAsset(path));
        }
    }

    // Everything of that kind under a folder, in path order.
    template <class T>
    static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        for (auto& path : Engine::Current().ResourcePaths(folder))
            if (T* t = Load<T>(path)) out.push_back(t);
        return out;
    }
};

}  // namespace platform
