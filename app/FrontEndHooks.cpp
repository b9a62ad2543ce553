/*
 * Turns the live object tree into the listing a player reads and types commands against.
 * ShownButtons gathers the shown controls screen by screen and gives them distinguishable names;
 * BuildListing takes that list and walks the same trees again to place labels beside their
 * controls. Both number the screens by skipping those without a root, and both put a list's rows
 * without tiles after its children, so these rules have to change together. Everything is read
 * afresh from the providers in the hooks, apart from the optional memo of rows without tiles.
 */
#include "app/FrontEndHooks.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <unordered_map>

#include "app/TapTarget.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRuntime.h"

namespace tallyfold {

using namespace platform;

// Both loops run backwards, so the last canvas of the sorted list and the last child of a canvas
// come first.
std::vector<ScreenEntry> DefaultScreens() {
    std::vector<ScreenEntry> out;
    auto canvases = UiRuntime::Get().SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        // A nested canvas lies inside some root canvas, and its objects are reached through that
        // one's children.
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

// Tags are stripped only where the label interprets them; otherwise they are part of the text on
// the screen. An object without a Text gives an empty string.
std::string ShownText(const GameObject& go) {
    const auto* text = go.GetComponent<Text>();
    if (!text) return {};
    return text->supportRichText() ? StripRichText(text->text()) : text->text();
}

// A text made of nothing but tags counts as empty, since it draws no characters.
bool LabelVisible(GameObject& go) {
    auto* text = go.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled() || text->text().empty()) return false;
    if (text->supportRichText() && StripRichText(text->text()).empty()) return false;
    if (text->visibleAlpha() <= 0) return false;
    RectTransform* rt = AsRect(go);
    // An object without a rectangle cannot be tested for clipping and counts as visible.
    return !rt || !IsClippedOut(*rt);
}

namespace {

// Whether anything of the object or under it is drawn: a graphic that is not fully clear.
bool Seen(GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->isActiveAndEnabled() && g->visibleAlpha() > 0) return true;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (Seen(t.GetChild(i)->gameObject())) return true;
    return false;
}

// A clear control laid over the whole of its parent (a tile's tap area) is seen as its
// parent is.
bool CoversSeenParent(GameObject& go) {
    RectTransform* rt = AsRect(go);
    const Transform* parent = go.transform().parent();
    RectTransform* up = parent ? AsRect(parent->gameObject()) : nullptr;
    if (!rt || !up) return false;
    // The slack of one unit lets small differences pass: in a parent 100 wide, a control 99 wide
    // still covers it.
    return rt->rect().width >= up->rect().width - 1 && rt->rect().height >= up->rect().height - 1 &&
           Seen(up->gameObject());
}

// Does not ask whether the control can be used, so a button that is not interactable is still
// listed; ControlEntry records that apart.
bool ControlSeen(GameObject& go, const Selectable* control) {
    if (!control || !control->isActiveAndEnabled()) return false;
    RectTransform* rt = AsRect(go);
    return (!rt || !IsClippedOut(*rt)) && (Seen(go) || CoversSeenParent(go));
}

}  // namespace

bool ButtonShown(GameObject& go) {
    return ControlSeen(go, go.GetComponent<platform::Button>());
}

bool FieldShown(GameObject& go) {
    return ControlSeen(go, go.GetComponent<InputField>());
}

// One ending at most is dropped: "NameField" gives "Name". An object called just "Input" keeps its
// name, since the rest would be empty.
std::string FieldName(const GameObject& go) {
    const std::string& name = go.name();
    for (std::string_view end : {"Field", "Input"})
        if (name.size() > end.size() && name.ends_with(end))
            return name.substr(0, name.size() - end.size());
    return name;
}

// The text is for the player's eyes; a character limit of 0 means there is none, and it is then
// not mentioned.
std::string FieldRules(const InputField& field) {
    std::string rules = field.contentType() == InputField::ContentType::IntegerNumber ? "number"
                        : field.contentType() == InputField::ContentType::Alphanumeric
                            ? "letters and digits"
                            : "text";
    if (field.characterLimit() > 0)
        rules += ", at most " + std::to_string(field.characterLimit()) + " characters";
    return rules;
}

// The first provider with something to say wins and the later ones are not asked, so their order
// in the hooks matters.
ButtonNote NoteFor(const FrontEndHooks& hooks, GameObject& button) {
    for (auto& provider : hooks.buttonNotes) {
        if (!provider) continue;
        ButtonNote note = provider(button);
        if (!note.state.empty() || !note.whyNot.empty()) return note;
    }
    return {};
}

// As with NoteFor, the first non-empty note ends the search.
std::string BlockerNoteFor(const FrontEndHooks& hooks, GameObject& blocker) {
    for (auto& provider : hooks.blockerNotes)
        if (provider)
            if (std::string note = provider(blocker); !note.empty()) return note;
    return {};
}

namespace {

bool ControlShown(GameObject& go) {
    return ButtonShown(go) || FieldShown(go);
}

using ObjectCounts = std::unordered_map<const GameObject*, int>;

// The shown buttons and fields under an object (itself included), counted per object; `rows`
// holds those of rows without tiles, per content.
int CountButtons(GameObject& go, ObjectCounts& counts, const ObjectCounts& rows) {
    // A hidden subtree gets no entry in counts; RowOf reads a missing entry as 0.
    if (!go.activeInHierarchy()) return 0;
    int n = ControlShown(go) ? 1 : 0;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        n += CountButtons(t.GetChild(i)->gameObject(), counts, rows);
    // Rows without tiles count for their content: one built tile beside nine such rows makes 10,
    // so RowOf still sees that tile as one row among several.
    if (auto it = rows.find(&go); it != rows.end()) n += it->second;
    counts[&go] = n;
    return n;
}

// The controls of rows without tiles, per content.
ObjectCounts UnbuiltCounts(const std::vector<ShownButton>& shown) {
    ObjectCounts out;
    for (const auto& b : shown)
        if (b.unbuilt) ++out[b.unbuilt->content];
    return out;
}

// The row of a button: the highest object above it (below the screen's root) that holds no
// other button, when its parent holds other buttons; else the button itself.
const GameObject* RowOf(GameObject& button, const GameObject& root,
                        const std::unordered_map<const GameObject*, int>& counts) {
    auto count = [&](const GameObject& go) {
        auto it = counts.find(&go);
        return it == counts.end() ? 0 : it->second;
    };
    // A button with another control inside it counts more than 1 and is its own row.
    if (&button == &root || count(button) != 1) return &button;
    const GameObject* row = &button;
    // Climbs while the parent still holds this one control. With Content (3) over Tile (1) over
    // Buy (1), Buy climbs to Tile and stops there, because Content holds more than one.
    for (;;) {
        const Transform* parent = row->transform().parent();
        // The top was reached without meeting root, so no row can be named.
        if (!parent) return &button;
        const GameObject& up = parent->gameObject();
        if (count(up) > 1) return row;
        if (&up == &root) return &button;  // the only button of the screen
        row = &up;
    }
}

// An amount as rewards and prices show it: "x20", "+5", "1,000" (no other characters).
bool IsAmount(std::string_view text) {
    // One leading sign is dropped, then a digit must follow: "x20" and "1,000" pass, while "x",
    // ",5" and "1-2" do not.
    if (!text.empty() && (text.front() == 'x' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
           text.find_first_not_of("0123456789,.") == std::string_view::npos;
}

// The unit an icon's name stands for ("Shop/icon_gem": gems), one or many; empty for none.
std::string UnitOf(std::string name, bool one) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The order of the tests decides: "vip_pack" has to meet "vip" before "pack", or it would be
    // listed as a card pack.
    if (name.find("noads") != std::string::npos || name.find("no_ads") != std::string::npos)
        return "no-ads";
    if (name.find("vip") != std::string::npos) return one ? "VIP pack" : "VIP packs";
    if (name.find("description") != std::string::npos) return "card descriptions";
    if (name.find("gold") != std::string::npos || name.find("coin") != std::string::npos)
        return "gold";
    if (name.find("gem") != std::string::npos) return one ? "gem" : "gems";
    if (name.find("pack") != std::string::npos) return one ? "card pack" : "card packs";
    return {};
}

// Whether an active label with a text is in the object or under it, seen or not.
bool HoldsLabel(GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    if (auto* text = go.GetComponent<Text>();
        text && text->isActiveAndEnabled() && !text->text().empty())
        return true;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (HoldsLabel(t.GetChild(i)->gameObject())) return true;
    return false;
}

// The unit of the first drawn icon beside a label (a sibling, or inside a sibling that holds
// no label of its own), by its picture's name or else its object's.
std::string UnitBeside(GameObject& label, bool one) {
    const Transform* parent = label.transform().parent();
    if (!parent) return {};
    // A std::function, because the lambda calls itself. The level starts at 2, so the search
    // covers a sibling, its children and their children.
    std::function<std::string(GameObject&, int)> look = [&](GameObject& go, int level) {
        if (!go.activeInHierarchy() || &go == &label) return std::string();
        if (auto* image = go.GetComponent<Image>();
            image && image->isActiveAndEnabled() && image->visibleAlpha() > 0) {
            // The picture's name is tried first; the object's name serves when there is no picture
            // or its name tells no unit.
            std::string unit = UnitOf(image->sprite() ? image->sprite()->name() : go.name(), one);
            if (unit.empty() && image->sprite()) unit = UnitOf(go.name(), one);
            if (!unit.empty()) return unit;
        }
        // An icon further inside an object with its own label belongs to that label, so the search
        // does not go deeper there. The object's own image was already tried above.
        if (level == 0 || HoldsLabel(go)) return std::string();
        Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (std::string unit = look(t.GetChild(i)->gameObject(), level - 1); !unit.empty())
                return unit;
        return std::string();
    };
    for (int i = 0; i < parent->childCount(); ++i)
        if (std::string unit = look(parent->GetChild(i)->gameObject(), 2); !unit.empty())
            return unit;
    return {};
}

// A label's text as listed: an amount takes the unit of its icon ("x20 gold"); "x0", which
// stands for a thing that is had or not, only its name ("no-ads").
std::string ListedText(GameObject& go) {
    // With an icon for gems beside the label, "x20" becomes "x20 gems", "x1" becomes "x1 gem" and
    // "x0" becomes "gem". Without a known unit the text stays as it is.
    std::string text = ShownText(go);
    if (!IsAmount(text)) return text;
    std::string_view digits = text;
    if (digits.front() == 'x' || digits.front() == '+') digits.remove_prefix(1);
    // Needs the "x": a "+0" is no such mark and keeps its number.
    const bool zero =
        text.front() == 'x' && digits.find_first_not_of("0,.") == std::string_view::npos;
    const std::string unit = UnitBeside(go, zero || digits == "1");
    if (unit.empty()) return text;
    return zero ? unit : text + " " + unit;
}

// Walks one screen and fills the dialog's entries and labels in reading order. The caller first
// fills buttons, objects, rows, named and unbuilt; the indices stored in them point into
// dialog.buttons, so that list must not be reordered before Walk is done.
struct Walker {
    ScreenReport::Dialog& dialog;
    // Runs parallel to dialog.buttons; null for a control of a row without a tile.
    std::vector<GameObject*> objects;  // per button of the dialog
    // Null when the caller does not want to know which button a label belongs to.
    LabelOwnerMap* owners;
    std::unordered_map<const GameObject*, size_t> rows;   // row object -> its button's index
    std::unordered_map<const GameObject*, size_t> named;  // "NAMELabel" beside button NAME
    // content -> its rows without tiles (their buttons' indices), listed after its children
    std::unordered_map<const GameObject*, std::vector<size_t>> unbuilt;

    // A label beside a button that is its own row, named after it ("MusicLabel" by "Music").
    void NameLabels(GameObject& button, size_t index) {
        // When two buttons could claim the same label, emplace keeps the one that came first in
        // listing order.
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

    // The owner is handed down the tree: below a row object, labels go to that row's button until
    // a deeper row takes over. Outside the rows it is empty.
    void Walk(GameObject& go, std::optional<size_t> owner) {
        if (!go.activeInHierarchy()) return;
        if (auto it = rows.find(&go); it != rows.end()) {
            owner = it->second;
            // Entered on reaching the row and not the button inside it, so the button's line comes
            // before the labels of its row.
            dialog.entries.push_back({true, it->second});
        }
        if (LabelVisible(go)) {
            std::string text = ListedText(go);
            std::optional<size_t> by = owner;
            // The match by name is a fallback; a label inside a row stays with that row's button.
            if (auto it = named.find(&go); !by && it != named.end()) by = it->second;
            if (by) {
                dialog.buttons[*by].texts.push_back(text);
                if (owners) (*owners)[&go] = objects[*by];
            } else
                dialog.entries.push_back({false, dialog.labels.size()});
            // Must follow the entry above, which uses the size of labels before this push as the
            // index. A label that has an owner is added here too, without an entry of its own.
            dialog.labels.push_back(text);
        }
        Transform& t = go.transform();
        for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), owner);
        // Runs after the children, in the same place as in Gather, so the rows without tiles
        // follow the built ones in both.
        if (auto it = unbuilt.find(&go); it != unbuilt.end())
            for (size_t index : it->second) {
                dialog.entries.push_back({true, index});
                for (const auto& text : dialog.buttons[index].texts) dialog.labels.push_back(text);
            }
    }
};

bool OffScreen(GameObject& go, Vector2 screen) {
    RectTransform* rt = AsRect(go);
    if (!rt) return false;
    auto corners = rt->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so this is the centre. A control that sticks out
    // over an edge still counts as on screen while its centre is inside.
    Vector3 c = (corners[0] + corners[2]) * 0.5f;
    if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return true;
    // A control scrolled out of its list lies within the screen but outside the list's mask.
    return !InsideMasks(*rt, c);
}

// Puts a control before those inside it, the same order that Gather uses.
void GatherControls(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (ControlShown(go)) out.push_back(&go);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) GatherControls(t.GetChild(i)->gameObject(), out);
}

// The visible labels under an object, in order: as listed and as they read.
void GatherTexts(GameObject& go, std::vector<std::string>& listed,
                 std::vector<std::string>& shown) {
    if (!go.activeInHierarchy()) return;
    if (LabelVisible(go)) {
        // The two lists stay parallel: where listed gets "x20 gold", shown gets "x20" at the same
        // index.
        listed.push_back(ListedText(go));
        shown.push_back(ShownText(go));
    }
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        GatherTexts(t.GetChild(i)->gameObject(), listed, shown);
}

// Bytes from 0x80 up belong to UTF-8 characters outside ASCII and are taken as letters, so words
// in other scripts pass while "1,000" does not.
bool HasLetter(std::string_view text) {
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// The first label of `go`'s subtree that has a letter, leaving out `skip`'s subtree and texts
// equal to `base`.
std::string FirstWords(GameObject& go, const GameObject& skip, const std::string& base) {
    // Leaving out skip keeps the button's own caption from being taken for the words that tell its
    // row from others.
    if (&go == &skip || !go.activeInHierarchy()) return {};
    if (LabelVisible(go))
        if (std::string text = ShownText(go); text != base && HasLetter(text)) return text;
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (std::string text = FirstWords(t.GetChild(i)->gameObject(), skip, base); !text.empty())
            return text;
    return {};
}

std::string ControlName(GameObject& go) {
    return go.GetComponent<InputField>() ? FieldName(go) : go.name();
}

// A control's line without its name, texts and place.
ScreenReport::Button ControlEntry(const FrontEndHooks& hooks, GameObject& go) {
    // The object must have an InputField or a Button, as the callers ensure through ControlShown;
    // the Button is used below without a null check.
    ScreenReport::Button b;
    if (auto* field = go.GetComponent<InputField>()) {
        b.field = true;
        b.value = field->text();
        b.rules = FieldRules(*field);
        b.interactable = field->IsInteractable();
        if (field->isFocused()) b.state = "editing";
    } else {
        b.interactable = go.GetComponent<platform::Button>()->IsInteractable();
        ButtonNote note = NoteFor(hooks, go);
        b.state = note.state;
        // The reason is passed on only for a control that cannot be used, even if the provider
        // gave one.
        if (!b.interactable) b.whyNot = note.whyNot;
    }
    return b;
}

using UnbuiltByContent = std::unordered_map<const GameObject*, const UnbuiltRows*>;

// The controls of a list's rows without tiles, each as its spare cell shows it. A cell with
// one control is that control's row, as a tile among others is.
void ListUnbuilt(const FrontEndHooks& hooks, GameObject& content, const UnbuiltRows& rows,
                 size_t screen, std::vector<ShownButton>& out) {
    // Stays null when the rows have no key or the hooks have no memo; each row is then bound
    // afresh.
    UnbuiltMemo::Content* memo = nullptr;
    if (rows.key && hooks.unbuiltMemo) {
        memo = &hooks.unbuiltMemo->contents[&content];
        // The map is keyed by address, which a new object may reuse after the old one is gone. If
        // the stored reference does not lead to this content, the entry starts again empty.
        if (memo->content.get() != &content) *memo = {&content, {}};
    }
    const std::string contentPath = ObjectPath(content);
    for (int r = 0; r < rows.count; ++r) {
        std::vector<std::shared_ptr<const UnbuiltControl>>* listed = nullptr;
        if (memo) {
            // A key that was seen before brings back the earlier controls without binding the
            // cell. The key therefore has to differ whenever the row would be listed differently.
            auto [it, fresh] = memo->rows.try_emplace(rows.key(r));
            listed = &it->second;
            if (!fresh) {
                for (const auto& u : *listed)
                    out.push_back({nullptr, u->listed.name, screen, {}, u});
                continue;
            }
        }
        // Binding may fill the same cell for row after row, so what is needed is copied into
        // UnbuiltControl before the next turn of the loop.
        GameObject* cell = rows.bind ? rows.bind(r) : nullptr;
        if (!cell) continue;
        std::vector<GameObject*> controls;
        GatherControls(*cell, controls);
        for (GameObject* control : controls) {
            auto u = std::make_shared<UnbuiltControl>();
            u->listed = ControlEntry(hooks, *control);
            u->listed.name = ControlName(*control);
            u->listed.offScreen = true;
            u->objectName = control->name();
            u->path = contentPath + "/" + ObjectPath(*control);
            // With several controls in the cell, none of them owns all its labels, so each takes
            // only the texts inside itself.
            GameObject& row = controls.size() == 1 ? *cell : *control;
            GatherTexts(row, u->listed.texts, u->labels);
            if (&row != control) u->rowWords = FirstWords(row, *control, u->listed.name);
            u->content = &content;
            // Has to come before the next line, which moves u away. There the name is still read
            // in time, because a braced list is evaluated from left to right.
            if (listed) listed->push_back(u);
            out.push_back({nullptr, u->listed.name, screen, {}, std::move(u)});
        }
    }
}

// The shown controls under an object in listing order, a content's rows without tiles after
// its children.
void Gather(const FrontEndHooks& hooks, GameObject& go, const UnbuiltByContent& unbuilt,
            size_t screen, std::vector<ShownButton>& out) {
    // The screen number goes into each entry, and BuildListing uses it to hand the controls back
    // to their screens.
    if (!go.activeInHierarchy()) return;
    if (ControlShown(go)) out.push_back({&go, ControlName(go), screen});
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Gather(hooks, t.GetChild(i)->gameObject(), unbuilt, screen, out);
    if (auto it = unbuilt.find(&go); it != unbuilt.end())
        ListUnbuilt(hooks, go, *it->second, screen, out);
}

}  // namespace

// Rows whose content no longer exists and lists with no rows are dropped here, so later code can
// use the content without a check.
std::vector<UnbuiltRows> AllUnbuiltRows(const FrontEndHooks& hooks) {
    std::vector<UnbuiltRows> out;
    for (auto& provider : hooks.unbuiltRows)
        if (provider)
            for (auto& rows : provider())
                if (rows.content && rows.count > 0) out.push_back(std::move(rows));
    return out;
}

// Works in three passes: gather, add words, number. Two "Buy" buttons in rows reading "Gems" and
// "Gold" become "Buy Gems" and "Buy Gold"; if both rows read "Gems", they end as "Buy Gems #1" and
// "Buy Gems #2".
std::vector<ShownButton> ShownButtons(const FrontEndHooks& hooks) {
    std::vector<ShownButton> out;
    if (!hooks.screens) return out;
    std::vector<ScreenEntry> screens = hooks.screens();
    const std::vector<UnbuiltRows> unbuilt = AllUnbuiltRows(hooks);
    UnbuiltByContent byContent;
    // The map points into unbuilt, which must stay unchanged until the gathering is done. If two
    // providers name the same content, the first is kept.
    for (const auto& rows : unbuilt) byContent.emplace(rows.content.get(), &rows);
    std::vector<GameObject*> roots;
    for (auto& s : screens) {
        if (!s.root) continue;
        // The number is taken before the root is added, so it is the index of this root in roots.
        Gather(hooks, *s.root, byContent, roots.size(), out);
        roots.push_back(s.root.get());
    }
    // A name several controls share takes the first words of each one's row.
    std::unordered_map<std::string, int> uses;
    // Counted before any renaming, so whether a name is shared does not depend on the order of the
    // loop below.
    for (auto& b : out) ++uses[b.name];
    const ObjectCounts unbuiltCounts = UnbuiltCounts(out);
    std::vector<ObjectCounts> counts(roots.size());
    for (auto& b : out) {
        if (uses[b.name] < 2) continue;
        if (b.unbuilt) {
            b.title = b.unbuilt->rowWords;
            if (!b.title.empty()) b.name += " " + b.title;
            continue;
        }
        auto& screenCounts = counts[b.screen];
        // Counted once per screen, and only for a screen where some name is shared.
        if (screenCounts.empty()) CountButtons(*roots[b.screen], screenCounts, unbuiltCounts);
        const GameObject* row = RowOf(*b.object, *roots[b.screen], screenCounts);
        // A button that is its own row has no words around it and waits for the numbering.
        if (row == b.object) continue;
        b.title = FirstWords(const_cast<GameObject&>(*row), *b.object, b.name);
        if (!b.title.empty()) b.name += " " + b.title;
    }
    // Those still shared are numbered in listing order.
    std::unordered_map<std::string, int> again, seen;
    // Counted anew, because the added words may have made names equal or told them apart.
    for (auto& b : out) ++again[b.name];
    for (auto& b : out)
        if (again[b.name] > 1) b.name += " #" + std::to_string(++seen[b.name]);
    return out;
}

namespace {

// Makes one dialog per screen: it copies that screen's controls, notes their rows, then lets a
// Walker place the labels. Tappables and notices follow. With owners given, the labels that belong
// to a built button are recorded there as well.
ScreenReport BuildListing(const FrontEndHooks& hooks, LabelOwnerMap* owners) {
    ScreenReport r;
    const Engine* engine = Engine::TryCurrent();
    // Without an engine the size is set so large that no ordinary position lies beyond the right
    // or top edge.
    const Vector2 screen = engine ? Vector2(static_cast<float>(engine->screenWidth()),
                                            static_cast<float>(engine->screenHeight()))
                                  : Vector2(1e9f, 1e9f);
    std::vector<ShownButton> shown = ShownButtons(hooks);
    const ObjectCounts unbuiltCounts = UnbuiltCounts(shown);
    // Runs on across all screens; it works because ShownButtons returns the controls grouped by
    // screen, in the same order as the loop below.
    size_t next = 0;
    if (hooks.screens) {
        size_t index = 0;
        for (auto& s : hooks.screens()) {
            if (!s.root) continue;
            ScreenReport::Dialog d;
            d.name = s.name;
            ObjectCounts counts;
            // Needed afresh for this screen, since RowOf finds a button's row from these counts.
            CountButtons(*s.root, counts, unbuiltCounts);
            Walker walker{d, {}, owners, {}, {}, {}};
            for (; next < shown.size() && shown[next].screen == index; ++next) {
                if (const auto& u = shown[next].unbuilt) {
                    // A copy, because the listed control may be shared with the memo; only the
                    // copy gets the final name.
                    ScreenReport::Button b = u->listed;
                    b.name = shown[next].name;
                    b.title = shown[next].title;
                    // The size before the push is the index this button is about to take.
                    walker.unbuilt[u->content].push_back(d.buttons.size());
                    d.buttons.push_back(std::move(b));
                    // Keeps objects in step with d.buttons, though there is no object to name.
                    walker.objects.push_back(nullptr);
                    continue;
                }
                GameObject& go = *shown[next].object;
                ScreenReport::Button b = ControlEntry(hooks, go);
                b.name = shown[next].name;
                b.title = shown[next].title;
                b.offScreen = OffScreen(go, screen);
                const GameObject* row = RowOf(go, *s.root, counts);
                walker.rows[row] = d.buttons.size();
                // A button inside a larger row gets its labels from that row, so a neighbour's
                // name is searched only when the button stands alone.
                if (row == &go) walker.NameLabels(go, d.buttons.size());
                d.buttons.push_back(std::move(b));
                walker.objects.push_back(&go);
            }
            walker.Walk(*s.root, std::nullopt);
            // The walker refers to d, so d is moved away only after the walk.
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
        // Points count y from the bottom, the drag command from the top, hence the 1 - y. On a
        // 1080 x 1920 screen the point (540, 480) becomes "0.50 0.75".
        if (t.dragTo)
            drag = "drag " + fraction(t.screenPoint.x / w) + " " +
                   fraction(1 - t.screenPoint.y / h) + " " + fraction(t.dragTo->x / w) + " " +
                   fraction(1 - t.dragTo->y / h);
        // Added even when empty, so drags and tappables share their indices.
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

// Runs the whole listing for the map alone and drops the report. Labels of rows without tiles are
// missing from the map, as they have no object.
LabelOwnerMap LabelOwners(const FrontEndHooks& hooks) {
    LabelOwnerMap owners;
    BuildListing(hooks, &owners);
    return owners;
}

// Lines are joined in the order of the providers; equal keys from two of them are both kept.
StateLines BuildState(const FrontEndHooks& hooks) {
    StateLines out;
    for (auto& provider : hooks.state)
        if (provider)
            for (auto& line : provider()) out.push_back(line);
    return out;
}

// Entries keep the order of their providers, and names are not made unique here as they are for
// buttons.
std::vector<TappableEntry> AllTappables(const FrontEndHooks& hooks) {
    std::vector<TappableEntry> out;
    for (auto& provider : hooks.tappables)
        if (provider)
            for (auto& t : provider()) out.push_back(t);
    return out;
}

}  // namespace tallyfold
