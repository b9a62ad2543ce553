#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;

// Shared alpha, interactivity and raycast blocking for a UI subtree. With blocksRaycasts
// off, graphics below are invisible to the event system (taps go through to whatever is
// behind); with interactable off, selectables below ignore the pointer. A group with
// ignoreParentGroups ends the walk up the hierarchy. Disabled groups count for nothing.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The product of the group alphas above (and on) the object, each clamped to 0..1.
float CanvasGroupAlpha(const GameObject& go);
bool CanvasGroupsAllowRaycast(const GameObject& go);
bool CanvasGroupsAllowInteraction(const GameObject& go);

}  // namespace platform
