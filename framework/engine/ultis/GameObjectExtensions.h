#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

namespace WispEngine::Ultis {

// An interface here is an abstract class that is no engine object.
template <class T>
inline constexpr bool kIsInterface =
    std::is_abstract_v<T> && !std::is_base_of_v<platform::Object, T>;

class GameObjectExtensions {
public:
    // The run-time types of the object's components in order; nothing for a missing object.
    static std::optional<std::vector<std::type_index>> getAllComponentStringType(
        const platform::GameObject* gObj);
    static std::vector<std::string> convertStrings(const std::vector<std::type_index>& v);

    // Behaviour components implementing T; throws std::invalid_argument when T is not an
    // interface.
    template <class T>
    static std::vector<T*> GetInterfaces(const platform::GameObject& gObj) {
        RequireInterface<T>();
        std::vector<T*> out;
        for (auto* b : gObj.GetComponents<platform::Behaviour>())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const platform::GameObject& gObj) {
        RequireInterface<T>();
        std::vector<T*> out;
        for (auto* b : gObj.GetComponentsInChildren<platform::Behaviour>())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }
    template <class T>
    static T* GetInterface(const platform::GameObject& gObj) {
        auto all = GetInterfaces<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static T* GetInterfaceInChildren(const platform::GameObject& gObj) {
        auto all = GetInterfacesInChildren<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }

    // On the object itself (when includeSelf), then up its parents to the root.
    template <class T>
    static T* GetComponentInParents(const platform::GameObject& pObject, bool includeSelf) {
        const platform::Transform* t = &pObject.transform();
        if (!includeSelf) t = t->parent();
        for (; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    template <class T>
    static bool IsDestroyed(const platform::Ref<T>& mono) {
        return !mono;
    }

    // From the last element to the first: elements matching matchClean are removed; the
    // first element matching match is returned.
    template <class T>
    static std::optional<T> FindAndClean(std::vector<T>& v,
                                         const std::function<bool(const T&)>& match,
                                         const std::function<bool(const T&)>& matchClean) {
        for (std::size_t i = v.size(); i-- > 0;) {
            if (matchClean(v[i])) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (match(v[i])) return v[i];
        }
        return std::nullopt;
    }

    static platform::GameObject* findInActiveObject(
        const std::vector<platform::GameObject*>& pList);
    static void SetLayerRecursively(platform::GameObject& obj, int layer);
    // Every child is destroyed at the end of the frame.
    static void DestroyAllChildren(platform::GameObject& go);

private:
    template <class T>
    static void RequireInterface() {
        if (!kIsInterface<T>) throw std::invalid_argument("Specified type is not an interface!");
    }
};

// Searches every behaviour of the loaded scenes, inactive ones included.
class MonoBehaviorExtension {
public:
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        return platform::FindObjectsOfType<T>(true);
    }
    // The cached list of every behaviour, searched on first use after changeScene.
    static const std::vector<platform::Ref<platform::Behaviour>>& Monos();
    static void changeScene();

private:
    static std::optional<std::vector<platform::Ref<platform::Behaviour>>>& listMono();
};

}  // namespace WispEngine::Ultis
