#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace platform {
class Camera;
class Material;
class SpriteRenderer;
class TextMesh;
}  // namespace platform

// Tweens of world objects, made like every tween of the library (see Tweens.h): they
// start at once, read their start value when they start running, and have the object as
// their target (a destroyed material, camera or renderer stops them silently; Kill(&obj)
// finds them). A renderer's material instance is tweened through tweens on
// renderer.material().
namespace platform::tweens {

// A colour property of a material ("_Color" by default), alpha included, or its alpha.
Tween ColorTo(Material& m, Color to, float duration, const std::string& property = "_Color");
Tween Fade(Material& m, float alpha, float duration, const std::string& property = "_Color");
// The offset of a texture slot ("_MainTex" by default).
Tween TextureOffset(Material& m, Vector2 to, float duration,
                    const std::string& property = "_MainTex");

Tween FieldOfView(Camera& camera, float degrees, float duration);
Tween OrthographicSize(Camera& camera, float size, float duration);

Tween ColorTo(SpriteRenderer& sprite, Color to, float duration);
Tween Fade(SpriteRenderer& sprite, float alpha, float duration);
Tween ColorTo(TextMesh& text, Color to, float duration);
Tween Fade(TextMesh& text, float alpha, float duration);

}  // namespace platform::tweens
