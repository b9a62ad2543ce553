#include "app/FrontEndHooks.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRuntime.h"

namespace tallyfold {

using namespace platform;

std::vector<ScreenEntry> DefaultScreens() {
    std::vector<ScreenEntry> out;
    auto canvases = UiRuntime::Get().SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (!c->isRootCanvas()) continue;
        Transform& t = c->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) {
            GameObject& child = t.GetChild(i)->gameObject();
            if (child.activeInHierarchy()) out.push_back({child.name(), &child});
        }
    }
    return out;
}

StateLines DefaultState() {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", Time::timeAsDouble());
    return {{"time", time},
            {"frame", std::to_string(Time::frameCount())},
            {"clock", Clock::Now().ToIsoString()}};
}

bool LabelVisible(GameObject& go) {
    auto* text = go.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled() || text->text().empty()) return false;
    if (text->visibleAlpha() <= 0) return false;
    RectTransform* rt = AsRect(go);
    return !rt || !IsClippedOut(*rt);
}

bool ButtonShown(GameObject& go) {
    auto* button = go.GetComponent<platform::Button>();
    if (!button || !button->isActiveAndEnabled()) return false;
    RectTransform* rt = AsRect(go);
    return !rt || !IsClippedOut(*rt);
}

ButtonNote NoteFor(const FrontEndHooks& hooks, GameObject& button) {
    for (auto& provider : hooks.buttonNotes) {
        if (!provider) continue;
        ButtonNote note = provider(button);
        if (!note.state.empty() || !note.whyNot.empty()) return note;
    }
    return {};
}

std::string BlockerNoteFor(const FrontEndHooks& hooks, GameObject& blocker) {
    for (auto& provider : hooks.blockerNotes)
        if (provider)
            if (std::string note = provider(blocker); !note.empty()) return note;
    return {};
}

namespace {

// The shown buttons under an object (itself included), counted per object.
int CountButtons(GameObject& go, std::unordered_map<const GameObject*, int>& counts) {
    if (!go.activeInHierarchy()) return 0;
    int n = ButtonShown(go) ? 1 : 0;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) n += CountButtons(t.GetChild(i)->gameObject(), counts);
    counts[&go] = n;
    return n;
}

// The row of a button: the highest object above it (below the screen's root) that holds no
// other button, when its parent holds other buttons; else the button itself.
const GameObject* RowOf(GameObject& button, const GameObject& root,
                        const std::unordered_map<const GameObject*, int>& counts) {
    auto count = [&](const GameObject& go) {
        auto it = counts.find(&go);
        return it == counts.end() ? 0 : it->second;
    };
    if (&button == &root || count(button) != 1) return &button;
    const GameObject* row = &button;
    for (;;) {
        const Transform* parent = row->transform().parent();
        if (!parent) return &button;
        const GameObject& up = parent->gameObject();
        if (count(up) > 1) return row;
        if (&up == &root) return &button;  // the only button of the screen
        row = &up;
    }
}

struct Walker {
    ScreenReport::Dialog& dialog;
    std::vector<GameObject*> objects;  // per button of the dialog
    LabelOwnerMap* owners;
    std::unordered_map<const GameObject*, size_t> rows;   // row object -> its button's index
    std::unordered_map<const GameObject*, size_t> named;  // "NAMELabel" beside button NAME

    // A label beside a button that is its own row, named after it ("MusicLabel" by "Music").
    void NameLabels(GameObject& button, size_t index) {
        const Transform* parent = button.transform().parent();
        if (!parent) return;
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject& sibling = parent->GetChild(i)->gameObject();
            if (&sibling != &button && sibling.name().size() > button.name().size() &&
                sibling.name().starts_with(button.name()) && sibling.GetComponent<Text>() &&
                !sibling.GetComponent<platform::Button>())
                named.emplace(&sibling, index);
        }
    }

    void Walk(GameObject& go, std::optional<size_t> owner) {
        if (!go.activeInHierarchy()) return;
        if (auto it = rows.find(&go); it != rows.end()) {
            owner = it->second;
            dialog.entries.push_back({true, it->second});
        }
        if (LabelVisible(go)) {
            const std::string& text = go.GetComponent<Text>()->text();
            std::optional<size_t> by = owner;
            if (auto it = named.find(&go); !by && it != named.end()) by = it->second;
            if (by) {
                dialog.buttons[*by].texts.push_back(text);
                if (owners) (*owners)[&go] = objects[*by];
            } else
                dialog.entries.push_back({false, dialog.labels.size()});
            dialog.labels.push_back(text);
        }
        Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), owner);
    }
};

bool OffScreen(GameObject& go, Vector2 screen) {
    RectTransform* rt = AsRect(go);
    if (!rt) return false;
    auto corners = rt->GetWorldCorners();
    Vector3 c = (corners[0] + corners[2]) * 0.5f;
    if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return true;
    return !InsideMasks(*rt, c);
}

void Gather(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (ButtonShown(go)) out.push_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) Gather(t.GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<ShownButton> ShownButtons(const FrontEndHooks& hooks) {
    std::vector<ShownButton> out;
    if (!hooks.screens) return out;
    size_t index = 0;
    for (auto& s : hooks.screens()) {
        if (!s.root) continue;
        std::vector<GameObject*> found;
        Gather(*s.root, found);
        for (GameObject* go : found) out.push_back({go, go->name(), index});
        ++index;
    }
    std::unordered_map<std::string, int> uses, seen;
    for (auto& b : out) ++uses[b.name];
    for (auto& b : out)
        if (uses[b.name] > 1) b.name += " #" + std::to_string(++seen[b.name]);
    return out;
}

namespace {

ScreenReport BuildListing(const FrontEndHooks& hooks, LabelOwnerMap* owners) {
    ScreenReport r;
    const Engine* engine = Engine::TryCurrent();
    const Vector2 screen = engine ? Vector2(static_cast<float>(engine->screenWidth()),
                                            static_cast<float>(engine->screenHeight()))
                                  : Vector2(1e9f, 1e9f);
    std::vector<ShownButton> shown = ShownButtons(hooks);
    size_t next = 0;
    if (hooks.screens) {
        size_t index = 0;
        for (auto& s : hooks.screens()) {
            if (!s.root) continue;
            ScreenReport::Dialog d;
            d.name = s.name;
            std::unordered_map<const GameObject*, int> counts;
            CountButtons(*s.root, counts);
            Walker walker{d, {}, owners, {}, {}};
            for (; next < shown.size() && shown[next].screen == index; ++next) {
                GameObject& go = *shown[next].object;
                ScreenReport::Button b;
                b.name = shown[next].name;
                b.interactable = go.GetComponent<platform::Button>()->IsInteractable();
                ButtonNote note = NoteFor(hooks, go);
                b.state = note.state;
                if (!b.interactable) b.whyNot = note.whyNot;
                b.offScreen = OffScreen(go, screen);
                const GameObject* row = RowOf(go, *s.root, counts);
                walker.rows[row] = d.buttons.size();
                if (row == &go) walker.NameLabels(go, d.buttons.size());
                d.buttons.push_back(std::move(b));
                walker.objects.push_back(&go);
            }
            walker.Walk(*s.root, std::nullopt);
            r.dialogs.push_back(std::move(d));
            ++index;
        }
    }
    const float w = screen.x, h = screen.y;
    auto fraction = [](float v) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
        return std::string(text);
    };
    for (auto& t : AllTappables(hooks)) {
        r.tappables.push_back(t.name);
        std::string drag;
        if (t.dragTo)
            drag = "drag " + fraction(t.screenPoint.x / w) + " " +
                   fraction(1 - t.screenPoint.y / h) + " " + fraction(t.dragTo->x / w) + " " +
                   fraction(1 - t.dragTo->y / h);
        r.drags.push_back(drag);
    }
    for (auto& provider : hooks.notices)
        if (provider)
            for (auto& n : provider()) r.notices.push_back(n);
    return r;
}

}  // namespace

ScreenReport BuildScreenReport(const FrontEndHooks& hooks) {
    return BuildListing(hooks, nullptr);
}

LabelOwnerMap LabelOwners(const FrontEndHooks& hooks) {
    LabelOwnerMap owners;
    BuildListing(hooks, &owners);
    return owners;
}

StateLines BuildState(const FrontEndHooks& hooks) {
    StateLines out;
    for (auto& provider : hooks.state)
        if (provider)
            for (auto& line : provider()) out.push_back(line);
    return out;
}

std::vector<TappableEntry> AllTappables(const FrontEndHooks& hooks) {
    std::vector<TappableEntry> out;
    for (auto& provider : hooks.tappables)
        if (provider)
            for (auto& t : provider()) out.push_back(t);
    return out;
}

}  // namespace tallyfold
