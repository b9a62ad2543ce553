#pragma once

#include <vector>

namespace platform {

class RectTransform;
class Transform;

// The layout pass over a UI tree: every active, enabled layout group is asked for its
// needs (children first), then content size fitters and groups are applied from the top
// down. The UI runs it for every root canvas in the late phase of each frame; call it
// directly to see a layout at once.
//
// The pass visits only the enabled groups and fitters (they register themselves), never
// the rest of the tree; a group is placed again only when what its placement depends on
// changed.
class LayoutPass {
public:
    // With force, groups are placed even when nothing they depend on changed.
    static void Run(RectTransform& root, bool force = false);
    static void Rebuild(RectTransform& root) { Run(root, true); }
    // Every root canvas of the current engine.
    static void RunAll(bool force = false);
    // The groups and fitters at or below any of `roots`.
    static void RunUnder(const std::vector<Transform*>& roots, bool force);
};

}  // namespace platform
