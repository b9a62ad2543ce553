#pragma once

#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class Behaviour;
class Canvas;
class Graphic;
class RectTransform;
class Transform;

// Per-engine state of the UI: the enabled canvases and the event system. Made on first
// use; it hooks the event system into the input phase and the UI pass (canvas fitting,
// rect sync, layout) into the late phase of every frame.
class UiRuntime {
public:
    UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    static UiRuntime& Get();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    // Canvases that sort on their own (roots and overriding nested ones), active and
    // enabled, back to front.
    std::vector<Canvas*> SortedCanvases();
    // Every active, enabled graphic in drawing order, back to front.
    std::vector<Graphic*> GraphicsBackToFront();

    // The late-phase pass: fits root canvases to the screen, syncs rect transforms and
    // runs the layout pass.
    void LatePass();

    // The transforms of the active, enabled root canvases, each fitted to the screen.
    const std::vector<Transform*>& FitRootCanvases();

    // Rects waiting for a sync; SyncWaiting syncs those at or below one of `roots` and keeps
    // the others waiting.
    void QueueSync(RectTransform& rect);
    void SyncWaiting(const std::vector<Transform*>& roots);

    // The enabled layout groups and content size fitters (they add and remove themselves
    // as they are enabled and disabled).
    struct LayoutEntry {
        std::shared_ptr<Handle> component;
        bool fitter;
    };
    void AddLayout(Behaviour& component, bool fitter);
    void RemoveLayout(Behaviour& component);
    const std::vector<LayoutEntry>& layoutComponents() const { return layout_; }

    EventSystem events;

private:
    friend class LayoutPass;
    struct Placed {
        Behaviour* component;
        int depth;
        bool fitter;
        int index;  // among the object's components
    };
    // The layout order: every registered component at or below the roots, children first
    // (calculation) and parents first (placement). It depends only on the components, the
    // roots and where the objects stand, so it is kept until one of them changes.
    struct Order {
        std::vector<LayoutEntry> bottomUp, topDown;
        std::vector<Transform*> roots;
        uint64_t hierarchyVersion = 0;
        uint64_t layoutVersion = 0;
        bool valid = false;
    };

    std::vector<Ref<Canvas>> canvases_;
    std::vector<std::shared_ptr<Handle>> waiting_;
    std::vector<LayoutEntry> layout_;
    uint64_t layoutVersion_ = 0;  // changes with layout_
    // Reused from frame to frame.
    std::vector<Transform*> roots_;
    Order order_;
    std::vector<Placed> placed_;
    std::vector<Placed> placing_;
    std::vector<double> signature_;
};

}  // namespace platform
