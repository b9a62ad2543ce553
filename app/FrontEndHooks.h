#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/ScreenReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace tallyfold {

// An open screen: its name and the root of its objects.
struct ScreenEntry {
    std::string name;
    platform::Ref<platform::GameObject> root;
};

// A 3D object that takes taps, with the screen point (engine pixels) a tap goes to. One that
// is dragged rather than tapped says where to: the listing shows the drag command.
struct TappableEntry {
    std::string name;
    platform::Vector2 screenPoint;
    platform::Ref<platform::GameObject> object;
    std::optional<platform::Vector2> dragTo = std::nullopt;  // engine pixels
};

// What a screen tells about one of its buttons beyond its texts.
struct ButtonNote {
    std::string state;   // a switch's "on" or "off"; empty for other buttons
    std::string whyNot;  // why it does not answer now, when the screen tells
};

// A list that builds tiles only for the cells the screen shows tells the listing about its
// other rows: they are listed after the list's tiles (the children of `content`), each as its
// tile would list it, and off screen (the list builds a tile for every cell the screen shows).
// `bind` fills a spare cell, kept outside every screen, with the `row`th of them and returns
// it (null: the row is left out). Such a row is tapped by the name listed, and the tap is
// refused as off screen, as on a tile out of view.
struct UnbuiltRows {
    platform::Ref<platform::GameObject> content;
    int count = 0;
    std::function<platform::GameObject*(int row)> bind;
    // Optional: what the `row`th shows. Rows of one key list alike, so the spare cell is bound
    // and read once per key while the content lives (FrontEndHooks::unbuiltMemo).
    std::function<std::string(int row)> key = nullptr;
};

// A control of a row without a tile, as its spare cell showed it.
struct UnbuiltControl {
    ScreenReport::Button listed;      // its name, texts and marks, off screen
    std::string objectName;           // its control's object
    std::string path;                 // the control's, as a child of the content
    std::vector<std::string> labels;  // what its labels read, in order
    std::string rowWords;             // the first words of its row, for a shared name
    const platform::GameObject* content = nullptr;
};

// What rows without tiles listed, per content and row key.
struct UnbuiltMemo {
    struct Content {
        platform::Ref<platform::GameObject> content;
        std::unordered_map<std::string, std::vector<std::shared_ptr<const UnbuiltControl>>> rows;
    };
    std::unordered_map<const platform::GameObject*, Content> contents;
};

// How the front end learns what is on the screen. The program installs the defaults; the
// scenes it builds replace or extend them.
struct FrontEndHooks {
    // The open screens, front-most first. Default: DefaultScreens().
    std::function<std::vector<ScreenEntry>()> screens;
    // Each provider adds tappable 3D objects, in order.
    std::vector<std::function<std::vector<TappableEntry>()>> tappables;
    // Each provider adds lines to `state`; the default one gives the simulated time, the
    // frame and the clock.
    std::vector<std::function<StateLines()>> state;
    // Each provider adds notices to the screen.
    std::vector<std::function<std::vector<std::string>()>> notices;
    // Notes on a shown button (its object); the first provider with a note gives it.
    std::vector<std::function<ButtonNote(platform::GameObject&)>> buttonNotes;
    // What an object that takes a tap meant for another is ("a tutorial block", "a hint");
    // the first provider with an answer gives it, empty for none.
    std::vector<std::function<std::string(platform::GameObject&)>> blockerNotes;
    // Each provider adds the rows without tiles of the lists it knows.
    std::vector<std::function<std::vector<UnbuiltRows>()>> unbuiltRows;
    std::shared_ptr<UnbuiltMemo> unbuiltMemo = std::make_shared<UnbuiltMemo>();
};

// The active top-level children of every active canvas, front-most first (canvases in
// drawing order, later siblings in front).
std::vector<ScreenEntry> DefaultScreens();
// "time" (seconds of game time), "frame", "clock" (local time).
StateLines DefaultState();

// Builds the report from the hooks. The controls are the shown buttons and input fields. A
// control's texts are its own labels and those of the row it sits in: the largest group of
// objects around it that holds no other control, when the group's parent holds other
// controls. A name several controls share is followed by the first words of each one's row
// (the first label outside the control with a letter: "Claim Win 3 rounds"), so it holds
// still as other rows come and go; names still shared are listed as "NAME #1", "NAME #2", ...
// in listing order. Controls are tapped by the names listed.
ScreenReport BuildScreenReport(const FrontEndHooks& hooks);
// The button each label listed with a button belongs to.
using LabelOwnerMap = std::unordered_map<const platform::GameObject*, platform::GameObject*>;
LabelOwnerMap LabelOwners(const FrontEndHooks& hooks);
// The note of the hooks for a button (empty when none).
ButtonNote NoteFor(const FrontEndHooks& hooks, platform::GameObject& button);
std::string BlockerNoteFor(const FrontEndHooks& hooks, platform::GameObject& blocker);
StateLines BuildState(const FrontEndHooks& hooks);
std::vector<TappableEntry> AllTappables(const FrontEndHooks& hooks);

// A shown control of an open screen, with the name to type, the row words that name took
// (when shared) and the index of its screen among those the hooks list.
struct ShownButton {
    platform::GameObject* object = nullptr;  // null for a row without a tile
    std::string name;
    size_t screen = 0;
    std::string title = {};
    // A row without a tile (UnbuiltRows).
    using Unbuilt = UnbuiltControl;
    std::shared_ptr<const Unbuilt> unbuilt = nullptr;
};
// Every shown button and field, in listing order, the rows without tiles included.
std::vector<ShownButton> ShownButtons(const FrontEndHooks& hooks);
std::vector<UnbuiltRows> AllUnbuiltRows(const FrontEndHooks& hooks);

// The report's rules for what counts as shown. A button or field is shown when it is active,
// enabled, not clipped away and something of it is drawn (a graphic that is not clear).
bool LabelVisible(platform::GameObject& textObject);
bool FieldShown(platform::GameObject& fieldObject);
// The name a field is listed by: its object's, without a trailing "Field" or "Input".
std::string FieldName(const platform::GameObject& fieldObject);
// What a label reads: its rich-text tags left out when it takes them.
std::string ShownText(const platform::GameObject& textObject);
bool ButtonShown(platform::GameObject& buttonObject);

}  // namespace tallyfold
