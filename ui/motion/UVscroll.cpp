/*
 * Looks up the renderer once at start and keeps it.
 */
#include "ui/motion/UVscroll.h"

#include "platform/core/GameObject.h"

void UVscroll::Start() {
    rend = GetComponent<platform::Renderer>();
}
