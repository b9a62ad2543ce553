#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

enum class KeyCode {
    None,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Mouse0,
    Mouse1,
};

// "0".."9", "a".."z", "space", "return"/"enter", "escape"/"esc", "backspace", "tab",
// "up", "down", "left", "right"; KeyCode::None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode key);

// One pointer (a press of the first mouse button stands for a touch) and the keys.
// A front end or a test injects the state; the engine turns it into per-frame edges.
class Input {
public:
    static Vector3 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static bool anyKey();
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }

    // Injection: takes effect at the next frame.
    static void SetPointerPosition(Vector2 screen);
    static void SetPointerDown(bool down);
    static void PressKey(KeyCode key);  // down now, up at the next frame's end
    static void SetKeyHeld(KeyCode key, bool held);
};

}  // namespace platform
