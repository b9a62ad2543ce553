#pragma once

namespace platform {

class RectTransform;

// The layout pass over a UI tree: every active, enabled layout group is asked for its
// needs (children first), then content size fitters and groups are applied from the top
// down. The UI runs it for every root canvas in the late phase of each frame; call it
// directly to see a layout at once.
class LayoutPass {
public:
    // With force, groups are placed even when nothing they depend on changed.
    static void Run(RectTransform& root, bool force = false);
    static void Rebuild(RectTransform& root) { Run(root, true); }
    // Every root canvas of the current engine.
    static void RunAll(bool force = false);
};

}  // namespace platform
