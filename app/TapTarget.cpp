/*
 * Turns the text of a tap command into one target on the open screens, or into at most three
 * suggestions. LookUpTapTarget collects the screens, shown buttons, rows without tiles and 3D
 * tappables once, then runs Search over them, first as typed and then ignoring case. Search tries
 * its ways of matching in order and stops at the first that finds something, with the 3D entries
 * last. The hits point into the collected vectors, so these must stay alive and unchanged until
 * the lookup ends. When neither pass settles on a target, edit distance ranks the names on the
 * screens.
 */
#include "app/TapTarget.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tallyfold {

using namespace platform;

// Collects the names from the object up to its root, then joins them in reverse so that the root
// comes first. The collected pointers refer to the objects' own names, so nothing may be renamed
// or destroyed in between.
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
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares as given, or ignoring case.
bool Same(std::string_view a, std::string_view b, bool anyCase) {
    return anyCase ? Lower(a) == Lower(b) : a == b;
}

// `path` is the object's path; it is made only when `target` has a '/'.
template <class P>
bool PathMatches(const std::string& name, P path, std::string_view target, bool anyCase) {
    if (Same(name, target, anyCase)) return true;
    if (target.find('/') == std::string_view::npos) return false;
    std::string full = anyCase ? Lower(path()) : path();
    std::string want = anyCase ? Lower(target) : std::string(target);
    if (full == want) return true;
    // A shortened path must start right after a slash. For "Canvas/Home/Play" (16 characters) and
    // "Home/Play" (9), index 16 - 9 - 1 = 6 holds the slash; "ome/Play" lands on the 'H' and
    // fails. The size test comes first because it keeps that index from wrapping below zero.
    return full.size() > want.size() && full.ends_with(want) &&
           full[full.size() - want.size() - 1] == '/';
}

bool PathMatches(const GameObject& go, std::string_view target, bool anyCase) {
    return PathMatches(
        go.name(), [&] { return ObjectPath(go); }, target, anyCase);
}

bool PathMatches(const ShownButton::Unbuilt& row, std::string_view target, bool anyCase) {
    return PathMatches(
        row.objectName, [&] { return row.path; }, target, anyCase);
}

// What a search finds on the screens: an object, or a row its list builds no tile for.
struct Hit {
    GameObject* object = nullptr;
    const ShownButton* row = nullptr;
    // One address type for both kinds, so that a mixed list of hits can be checked for duplicates.
    const void* identity() const {
        return row ? static_cast<const void*>(row) : static_cast<const void*>(object);
    }
};

// The rows without tiles of each content, in listing order.
using RowsByContent = std::unordered_map<const GameObject*, std::vector<const ShownButton*>>;

template <class F, class G>
void FindAllIn(GameObject& go, F pred, G rowPred, const RowsByContent& rows,
               std::vector<Hit>& out) {
    // An inactive object ends the descent, so its children and the rows keyed to it are skipped
    // too. Otherwise the order is the object, its children, then its rows.
    if (!go.activeInHierarchy()) return;
    if (pred(go)) out.push_back({&go});
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        FindAllIn(t.GetChild(i)->gameObject(), pred, rowPred, rows, out);
    if (auto it = rows.find(&go); it != rows.end())
        for (const ShownButton* b : it->second)
            if (rowPred(*b->unbuilt)) out.push_back({nullptr, b});
}

// Objects of the screens, and rows without tiles, that match, in listing order.
template <class F, class G>
std::vector<Hit> FindInScreens(const std::vector<ScreenEntry>& screens, const RowsByContent& rows,
                               F pred, G rowPred) {
    std::vector<Hit> out;
    for (auto& s : screens)
        if (s.root) FindAllIn(*s.root, pred, rowPred, rows, out);
    return out;
}

// What a tappable entry "NAME: what it shows" is tapped by.
std::string_view EntryName(const TappableEntry& entry) {
    // The result is a view into entry.name and must not outlive the entry.
    std::string_view name = entry.name;
    if (auto colon = name.find(": "); colon != std::string_view::npos) name = name.substr(0, colon);
    return name;
}

// Levenshtein distance: inserting, deleting or replacing a character costs 1. Only one row of the
// table is kept. "ply" to "play" gives 1.
size_t Distance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value up and to the left of the current cell, which the single
        // row has overwritten by the time it is needed.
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
    std::vector<Hit> ui;                      // UI objects found, in order
    std::vector<const TappableEntry*> world;  // or 3D objects
};

// A row without a tile is found by its control's name or path, or by a label's text.
Pass Search(const std::vector<ScreenEntry>& screens, const std::vector<ShownButton>& buttons,
            const RowsByContent& rows, const std::vector<TappableEntry>& tappables,
            std::string_view target, bool anyCase) {
    Pass p;
    // Gathers every button listed under this name. A row without a tile has no object to point at,
    // so the hit keeps the listing entry instead.
    for (const auto& b : buttons)
        if (Same(b.name, target, anyCase))
            p.ui.push_back(b.unbuilt ? Hit{nullptr, &b} : Hit{b.object});
    auto byPath = [&](const ShownButton::Unbuilt& row) {
        return PathMatches(row, target, anyCase);
    };
    // Rows that are fields do not count as buttons here; the next stage, which uses byPath alone,
    // can still find them.
    if (p.ui.empty())
        p.ui = FindInScreens(
            screens, rows,
            [&](GameObject& go) { return ButtonShown(go) && PathMatches(go, target, anyCase); },
            [&](const ShownButton::Unbuilt& row) { return !row.listed.field && byPath(row); });
    if (p.ui.empty())
        p.ui = FindInScreens(
            screens, rows,
            [&](GameObject& go) {
                return AsRect(go) != nullptr && PathMatches(go, target, anyCase);
            },
            byPath);
    if (p.ui.empty())
        p.ui = FindInScreens(
            screens, rows,
            [&](GameObject& go) {
                return LabelVisible(go) && Same(ShownText(go), target, anyCase);
            },
            [&](const ShownButton::Unbuilt& row) {
                return std::any_of(row.labels.begin(), row.labels.end(),
                                   [&](const std::string& l) { return Same(l, target, anyCase); });
            });
    // 3D entries are looked at only when no UI matched, so a pass never fills both of its lists.
    if (!p.ui.empty()) return p;
    for (const auto& entry : tappables) {
        // An entry listed as "NAME: what it shows" is tapped by its NAME too.
        if (Same(entry.name, target, anyCase) || Same(EntryName(entry), target, anyCase) ||
            (entry.object && Same(entry.object->name(), target, anyCase)))
            p.world.push_back(&entry);
    }
    return p;
}

TapTarget ToTarget(const Hit& found) {
    TapTarget t;
    if (found.row) {
        // Object and point stay at their defaults, because there is no tile to aim at; callers
        // must check offScreen before using them.
        t.offScreen = true;
        return t;
    }
    t.object = found.object;
    // An object without a rectangle keeps the default point.
    if (RectTransform* rt = AsRect(*found.object)) t.point = rt->worldCenter();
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
    RowsByContent rows;
    // These pointers go into buttons, which must not grow or be reordered from here on.
    for (const auto& b : buttons)
        if (b.unbuilt) rows[b.unbuilt->content].push_back(&b);
    std::vector<TappableEntry> tappables = AllTappables(hooks);

    // A label listed with a button taps that button.
    LabelOwnerMap owners = LabelOwners(hooks);
    // Only an object with a Text component is redirected; rows and other objects come back
    // unchanged.
    auto owner = [&](Hit hit) {
        if (hit.row) return hit;
        auto it = owners.find(hit.object);
        if (it != owners.end() && hit.object->GetComponent<Text>()) hit.object = it->second;
        return hit;
    };
    // As typed, the first hit wins even when several match, so the listing order decides.
    Pass exact = Search(screens, buttons, rows, tappables, target, false);
    if (!exact.ui.empty()) {
        r.target = ToTarget(owner(exact.ui.front()));
        return r;
    }
    if (!exact.world.empty()) {
        r.target = ToTarget(*exact.world.front());
        return r;
    }
    // Ignoring case, a match counts only when all hits come down to one thing. Two labels of the
    // same button do, since owner turns both into that button; two different buttons do not, and
    // the lookup goes on to suggestions.
    Pass loose = Search(screens, buttons, rows, tappables, target, true);
    std::vector<const void*> distinct;
    for (Hit& hit : loose.ui) {
        // Written back so that loose.ui.front() below is the button rather than its label.
        hit = owner(hit);
        if (std::find(distinct.begin(), distinct.end(), hit.identity()) == distinct.end())
            distinct.push_back(hit.identity());
    }
    for (const TappableEntry* e : loose.world)
        if (std::find(distinct.begin(), distinct.end(), e) == distinct.end()) distinct.push_back(e);
    if (distinct.size() == 1) {
        r.target = loose.ui.empty() ? ToTarget(*loose.world.front()) : ToTarget(loose.ui.front());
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
    for (const Hit& hit : FindInScreens(
             screens, rows, [](GameObject& g) { return LabelVisible(g); },
             [](const ShownButton::Unbuilt&) { return true; })) {
        if (hit.row) {
            const ShownButton::Unbuilt& row = *hit.row->unbuilt;
            for (const std::string& text : row.labels)
                if (text != row.objectName) add(text);
            continue;
        }
        const std::string text = ShownText(*hit.object);
        if (GameObject* by = owner(hit).object; by != hit.object && by->name() == text) continue;
        add(text);
    }
    for (const auto& e : tappables) add(EntryName(e));
    const std::string want = Lower(target);
    // At least 2 edits, or a third of the typed length: 5 characters allow 2, 12 allow 4.
    const size_t limit = std::max<size_t>(2, want.size() / 3);
    // "NAME #N" of a name now followed by its row's words suggests those names.
    std::string base;
    // "claim #2" gives the base "claim ". What follows " #" must be digits up to the end, and at
    // least one.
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
            // For "play" against "play now" the whole distance is 4, but the one-word run "play"
            // gives 0 + 1 = 1, within the limit of 2. The added 1 ranks a partial match behind an
            // equally close whole name.
            d = std::min(d, Distance(want, part) + 1);
        }
        if (!base.empty() && have.starts_with(base)) d = std::min(d, limit);
        // Typed text of 3 or more characters found inside a name passes however long that name is,
        // and its distance is capped at the limit for the ranking.
        const bool within = want.size() >= 3 && have.find(want) != std::string::npos;
        if (d <= limit || within) near.emplace_back(within ? std::min(d, limit) : d, n);
    }
    // Stable, so that equally close names keep the order they were collected in: buttons, labels,
    // then 3D entries.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < near.size() && i < 3; ++i) r.closest.push_back(near[i].second);
    return r;
}

std::optional<TapTarget> FindTapTarget(const FrontEndHooks& hooks, std::string_view target) {
    return LookUpTapTarget(hooks, target).target;
}

}  // namespace tallyfold
