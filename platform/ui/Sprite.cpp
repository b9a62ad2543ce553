/*
 * Builds sprites and keeps those created at run time in a store attached to the current engine.
 */
#include "platform/ui/Sprite.h"

#include <vector>

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct RuntimeSprites {
    // Held by pointer, so the addresses Create hands out stay valid when the vector grows.
    std::vector<std::unique_ptr<Sprite>> sprites;
};
}  // namespace

// A pixelsPerUnit of zero or less becomes 100.
Sprite::Sprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100) {}

Sprite* Sprite::Create(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit,
                       Object* tex) {
    auto& store = Engine::Current().Extension<RuntimeSprites>().sprites;
    store.push_back(std::make_unique<Sprite>(std::move(name), rect, pivot, pixelsPerUnit));
    store.back()->texture = tex;
    return store.back().get();
}

}  // namespace platform
