/*
 * The pointer picture and hot spot are stored together on the current engine, so switching engines
 * switches cursors. Setting replaces both values at once.
 */
#include "platform/ui/Cursor.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct CursorState {
    Ref<Object> texture;
    Vector2 hotspot;
};
CursorState& State() {
    return Engine::Current().Extension<CursorState>();
}
}  // namespace

void Cursor::SetCursor(Object* texture, Vector2 hotspot) {
    State().texture = texture;
    State().hotspot = hotspot;
}
Object* Cursor::texture() {
    return State().texture.get();
}
Vector2 Cursor::hotspot() {
    return State().hotspot;
}

}  // namespace platform
