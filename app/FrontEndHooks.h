#pragma once

#include <functional>
#include <string>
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

// A 3D object that takes taps, with the screen point (engine pixels) a tap goes to.
struct TappableEntry {
    std::string name;
    platform::Vector2 screenPoint;
    platform::Ref<platform::GameObject> object;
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
};

// The active top-level children of every active canvas, front-most first (canvases in
// drawing order, later siblings in front).
std::vector<ScreenEntry> DefaultScreens();
// "time" (seconds of game time), "frame", "clock" (local time).
StateLines DefaultState();

// Builds the report from the hooks.
ScreenReport BuildScreenReport(const FrontEndHooks& hooks);
StateLines BuildState(const FrontEndHooks& hooks);
std::vector<TappableEntry> AllTappables(const FrontEndHooks& hooks);

// The report's rules for what counts as shown.
bool LabelVisible(platform::GameObject& textObject);
bool ButtonShown(platform::GameObject& buttonObject);

}  // namespace tallyfold
