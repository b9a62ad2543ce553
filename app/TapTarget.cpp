#include "app/TapTarget.h"

#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tallyfold {

using namespace platform;

std::string ObjectPath(const GameObject& go) {
    std::vector<const std::string*> names;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

bool MatchesNameOrPath(const GameObject& go, std::string_view target) {
    if (go.name() == target) return true;
    if (target.find('/') == std::string_view::npos) return false;
    std::string path = ObjectPath(go);
    if (path == target) return true;
    return path.size() > target.size() && path.ends_with(target) &&
           path[path.size() - target.size() - 1] == '/';
}

namespace {

template <class F>
GameObject* FindIn(GameObject& go, F pred) {
    if (!go.activeInHierarchy()) return nullptr;
    if (pred(go)) return &go;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (GameObject* f = FindIn(t.GetChild(i)->gameObject(), pred)) return f;
    return nullptr;
}

template <class F>
GameObject* FindInScreens(const std::vector<ScreenEntry>& screens, F pred) {
    for (auto& s : screens)
        if (s.root)
            if (GameObject* f = FindIn(*s.root, pred)) return f;
    return nullptr;
}

}  // namespace

std::optional<TapTarget> FindTapTarget(const FrontEndHooks& hooks, std::string_view target) {
    std::vector<ScreenEntry> screens = hooks.screens ? hooks.screens() : std::vector<ScreenEntry>{};
    GameObject* found = FindInScreens(
        screens, [&](GameObject& go) { return ButtonShown(go) && MatchesNameOrPath(go, target); });
    if (!found)
        found = FindInScreens(screens, [&](GameObject& go) {
            return AsRect(go) != nullptr && MatchesNameOrPath(go, target);
        });
    if (!found)
        found = FindInScreens(screens, [&](GameObject& go) {
            return LabelVisible(go) && go.GetComponent<Text>()->text() == target;
        });
    if (found) {
        TapTarget t;
        t.object = found;
        if (RectTransform* rt = AsRect(*found)) t.point = rt->worldCenter();
        return t;
    }
    for (auto& entry : AllTappables(hooks)) {
        // An entry listed as "NAME: what it shows" is tapped by its NAME too.
        const bool named =
            entry.name == target ||
            (entry.name.size() > target.size() + 1 && entry.name.starts_with(target) &&
             entry.name.compare(target.size(), 2, ": ") == 0);
        if (!named && !(entry.object && entry.object->name() == target)) continue;
        TapTarget t;
        t.object = entry.object;
        t.point = entry.screenPoint;
        t.world = true;
        return t;
    }
    return std::nullopt;
}

}  // namespace tallyfold
