#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class Canvas;
class Graphic;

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

    EventSystem events;

private:
    std::vector<Ref<Canvas>> canvases_;
};

}  // namespace platform
