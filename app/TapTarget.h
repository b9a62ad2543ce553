#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/FrontEndHooks.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace tallyfold {

// Where a `tap TARGET` goes.
struct TapTarget {
    platform::Ref<platform::GameObject> object;
    platform::Vector2 point;  // engine screen pixels
    bool world = false;       // a 3D object rather than UI
    bool offScreen = false;   // a row its list builds no tile for (UnbuiltRows)
};

// Finds the target among the open screens, front-most screen first: a shown button by the
// name the listing gives it ("Claim #2" for the second of several named Claim) or by its
// object's name or path, then any UI object by name or path, then a visible label by its
// exact text; failing those, a tappable 3D object by name. A path is the names from the
// scene root down ("Canvas/Home/Play"), and may be shortened from the front ("Home/Play").
// When nothing matches exactly, a match that ignores case is taken when it is the only one.
std::optional<TapTarget> FindTapTarget(const FrontEndHooks& hooks, std::string_view target);

struct TapLookup {
    std::optional<TapTarget> target;
    // Without a target: the names on the screen closest to what was asked, best first.
    std::vector<std::string> closest;
};
TapLookup LookUpTapTarget(const FrontEndHooks& hooks, std::string_view target);

// "Root/Child/Leaf".
std::string ObjectPath(const platform::GameObject& go);
bool MatchesNameOrPath(const platform::GameObject& go, std::string_view target);

}  // namespace tallyfold
