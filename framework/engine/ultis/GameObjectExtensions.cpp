/*
 * Walks game objects and their transforms to list component types, set layers and destroy
 * children, and keeps one shared list of behaviours. Monos fills that list on first use and
 * changeScene drops it, so behaviours created in between are not in it until changeScene has been
 * called.
 */
#include "framework/engine/ultis/GameObjectExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace WispEngine::Ultis {

std::optional<std::vector<std::type_index>> GameObjectExtensions::getAllComponentStringType(
    const platform::GameObject* gObj) {
    if (!gObj) return std::nullopt;
    std::vector<std::type_index> out;
    for (const auto& c : gObj->components()) out.emplace_back(typeid(*c));
    return out;
}

std::vector<std::string> GameObjectExtensions::convertStrings(
    const std::vector<std::type_index>& v) {
    std::vector<std::string> out;
    for (const auto& t : v) {
        int status = 0;
        // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When it
        // fails, the raw type name is used instead.
        std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
        out.emplace_back(status == 0 && full ? full.get() : t.name());
    }
    return out;
}

platform::GameObject* GameObjectExtensions::findInActiveObject(
    const std::vector<platform::GameObject*>& pList) {
    // activeSelf is the object's own flag; null entries are skipped.
    for (auto* go : pList)
        if (go && !go->activeSelf()) return go;
    return nullptr;
}

void GameObjectExtensions::SetLayerRecursively(platform::GameObject& obj, int layer) {
    obj.SetLayer(layer);
    auto& t = obj.transform();
    for (int i = 0; i < t.childCount(); ++i)
        SetLayerRecursively(t.GetChild(i)->gameObject(), layer);
}

void GameObjectExtensions::DestroyAllChildren(platform::GameObject& go) {
    auto& t = go.transform();
    // Counting upwards relies on Destroy taking effect at the end of the frame: children keep
    // their indexes during the loop. With immediate removal every second child would be skipped.
    for (int i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i)->gameObject();
        if (&child != &go) platform::Destroy(&child);
    }
}

std::optional<std::vector<platform::Ref<platform::Behaviour>>>& MonoBehaviorExtension::listMono() {
    // No value means not searched yet, while an empty vector means searched and nothing found, so
    // an empty result is not searched for again.
    static std::optional<std::vector<platform::Ref<platform::Behaviour>>> list;
    return list;
}

const std::vector<platform::Ref<platform::Behaviour>>& MonoBehaviorExtension::Monos() {
    auto& list = listMono();
    if (!list) {
        list.emplace();
        for (auto* b : FindObjectsOfTypeAll<platform::Behaviour>()) list->emplace_back(b);
    }
    return *list;
}

// This destroys the vector itself, so a reference obtained from Monos must not be used afterwards.
void MonoBehaviorExtension::changeScene() {
    listMono().reset();
}

}  // namespace WispEngine::Ultis
