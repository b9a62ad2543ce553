#include "app/TapTarget.h"

#include <algorithm>
#include <cctype>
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

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares as given, or ignoring case.
bool Same(std::string_view a, std::string_view b, bool anyCase) {
    return anyCase ? Lower(a) == Lower(b) : a == b;
}

bool PathMatches(const GameObject& go, std::string_view target, bool anyCase) {
    if (Same(go.name(), target, anyCase)) return true;
    if (target.find('/') == std::string_view::npos) return false;
    std::string path = anyCase ? Lower(ObjectPath(go)) : ObjectPath(go);
    std::string want = anyCase ? Lower(target) : std::string(target);
    if (path == want) return true;
    return path.size() > want.size() && path.ends_with(want) &&
           path[path.size() - want.size() - 1] == '/';
}

template <class F>
void FindAllIn(GameObject& go, F pred, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (pred(go)) out.push_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) FindAllIn(t.GetChild(i)->gameObject(), pred, out);
}

template <class F>
std::vector<GameObject*> FindInScreens(const std::vector<ScreenEntry>& screens, F pred) {
    std::vector<GameObject*> out;
    for (auto& s : screens)
        if (s.root) FindAllIn(*s.root, pred, out);
    return out;
}

// What a tappable entry "NAME: what it shows" is tapped by.
std::string_view EntryName(const TappableEntry& entry) {
    std::string_view name = entry.name;
    if (auto colon = name.find(": "); colon != std::string_view::npos) name = name.substr(0, colon);
    return name;
}

size_t Distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t up = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        size_t start = i;
        while (i < s.size() && s[i] != ' ') ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

struct Pass {
    std::vector<GameObject*> ui;              // UI objects found, in order
    std::vector<const TappableEntry*> world;  // or 3D objects
};

Pass Search(const std::vector<ScreenEntry>& screens, const std::vector<ShownButton>& buttons,
            const std::vector<TappableEntry>& tappables, std::string_view target, bool anyCase) {
    Pass p;
    for (const auto& b : buttons)
        if (Same(b.name, target, anyCase)) p.ui.push_back(b.object);
    if (p.ui.empty())
        p.ui = FindInScreens(screens, [&](GameObject& go) {
            return ButtonShown(go) && PathMatches(go, target, anyCase);
        });
    if (p.ui.empty())
        p.ui = FindInScreens(screens, [&](GameObject& go) {
            return AsRect(go) != nullptr && PathMatches(go, target, anyCase);
        });
    if (p.ui.empty())
        p.ui = FindInScreens(screens, [&](GameObject& go) {
            return LabelVisible(go) && Same(ShownText(go), target, anyCase);
        });
    if (!p.ui.empty()) return p;
    for (const auto& entry : tappables) {
        // An entry listed as "NAME: what it shows" is tapped by its NAME too.
        if (Same(entry.name, target, anyCase) || Same(EntryName(entry), target, anyCase) ||
            (entry.object && Same(entry.object->name(), target, anyCase)))
            p.world.push_back(&entry);
    }
    return p;
}

TapTarget ToTarget(GameObject& found) {
    TapTarget t;
    t.object = &found;
    if (RectTransform* rt = AsRect(found)) t.point = rt->worldCenter();
    return t;
}

TapTarget ToTarget(const TappableEntry& entry) {
    TapTarget t;
    t.object = entry.object;
    t.point = entry.screenPoint;
    t.world = true;
    return t;
}

}  // namespace

bool MatchesNameOrPath(const GameObject& go, std::string_view target) {
    return PathMatches(go, target, false);
}

TapLookup LookUpTapTarget(const FrontEndHooks& hooks, std::string_view target) {
    TapLookup r;
    std::vector<ScreenEntry> screens = hooks.screens ? hooks.screens() : std::vector<ScreenEntry>{};
    std::vector<ShownButton> buttons = ShownButtons(hooks);
    std::vector<TappableEntry> tappables = AllTappables(hooks);

    // A label listed with a button taps that button.
    LabelOwnerMap owners = LabelOwners(hooks);
    auto owner = [&](GameObject* go) {
        auto it = owners.find(go);
        return it == owners.end() || !go->GetComponent<Text>() ? go : it->second;
    };
    Pass exact = Search(screens, buttons, tappables, target, false);
    if (!exact.ui.empty()) {
        r.target = ToTarget(*owner(exact.ui.front()));
        return r;
    }
    if (!exact.world.empty()) {
        r.target = ToTarget(*exact.world.front());
        return r;
    }
    Pass loose = Search(screens, buttons, tappables, target, true);
    std::vector<const void*> distinct;
    for (GameObject*& go : loose.ui) {
        go = owner(go);
        if (std::find(distinct.begin(), distinct.end(), go) == distinct.end())
            distinct.push_back(go);
    }
    for (const TappableEntry* e : loose.world)
        if (std::find(distinct.begin(), distinct.end(), e) == distinct.end()) distinct.push_back(e);
    if (distinct.size() == 1) {
        r.target = loose.ui.empty() ? ToTarget(*loose.world.front()) : ToTarget(*loose.ui.front());
        return r;
    }

    // The names a player could type, nearest first.
    std::vector<std::string> names;
    auto add = [&](std::string_view name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.emplace_back(name);
    };
    for (const auto& b : buttons) add(b.name);
    // Label texts, leaving out captions that only repeat their button's name.
    for (auto& s : screens)
        if (s.root)
            for (GameObject* go :
                 FindInScreens({s}, [](GameObject& g) { return LabelVisible(g); })) {
                const std::string text = ShownText(*go);
                if (GameObject* by = owner(go); by != go && by->name() == text) continue;
                add(text);
            }
    for (const auto& e : tappables) add(EntryName(e));
    const std::string want = Lower(target);
    const size_t limit = std::max<size_t>(2, want.size() / 3);
    // "NAME #N" of a name now followed by its row's words suggests those names.
    std::string base;
    if (const size_t hash = want.rfind(" #");
        hash != std::string::npos && hash + 2 < want.size() &&
        want.find_first_not_of("0123456789", hash + 2) == std::string::npos)
        base = want.substr(0, hash) + " ";
    std::vector<std::pair<size_t, std::string>> near;
    const size_t wantWords = Words(want).size();
    for (const auto& n : names) {
        const std::string have = Lower(n);
        // The whole name, or as many of its words in a row as were typed.
        size_t d = Distance(want, have);
        const auto words = Words(have);
        for (size_t i = 0; wantWords > 0 && i + wantWords <= words.size(); ++i) {
            std::string part;
            for (size_t k = i; k < i + wantWords; ++k) part += (k > i ? " " : "") + words[k];
            d = std::min(d, Distance(want, part) + 1);
        }
        if (!base.empty() && have.starts_with(base)) d = std::min(d, limit);
        const bool within = want.size() >= 3 && have.find(want) != std::string::npos;
        if (d <= limit || within) near.emplace_back(within ? std::min(d, limit) : d, n);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < near.size() && i < 3; ++i) r.closest.push_back(near[i].second);
    return r;
}

std::optional<TapTarget> FindTapTarget(const FrontEndHooks& hooks, std::string_view target) {
    return LookUpTapTarget(hooks, target).target;
}

}  // namespace tallyfold
