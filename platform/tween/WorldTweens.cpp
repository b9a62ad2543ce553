/*
 * Builds tweens for materials, cameras, sprites and text meshes, each as a getter and setter pair
 * given to ToTarget, which makes the object the tween's target. Material tweens also carry the
 * property name they address, while sprites and text meshes share two templates that work directly
 * on a color member.
 */
#include "platform/tween/WorldTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

namespace platform::tweens {

Tween ColorTo(Material& m, Color to, float duration, const std::string& property) {
    // Both closures copy the property name because they run after this call returns, when a string
    // made from the default argument is already gone.
    return ToTarget<Color>(
        m, [property](Material& t) { return t.GetColor(property); },
        [property](Material& t, Color c) { t.SetColor(property, c); }, to, duration);
}

Tween Fade(Material& m, float alpha, float duration, const std::string& property) {
    return ToTarget<float>(
        m, [property](Material& t) { return t.GetColor(property).a; },
        [property](Material& t, float a) {
            // Fetches the whole colour at each step, so only alpha is replaced and other changes
            // to the property survive.
            Color c = t.GetColor(property);
            c.a = a;
            t.SetColor(property, c);
        },
        alpha, duration);
}

Tween TextureOffset(Material& m, Vector2 to, float duration, const std::string& property) {
    return ToTarget<Vector2>(
        m, [property](Material& t) { return t.GetTextureOffset(property); },
        [property](Material& t, Vector2 v) { t.SetTextureOffset(property, v); }, to, duration);
}

Tween FieldOfView(Camera& camera, float degrees, float duration) {
    return ToTarget<float>(
        camera, [](Camera& c) { return c.fieldOfView(); },
        [](Camera& c, float v) { c.SetFieldOfView(v); }, degrees, duration);
}

Tween OrthographicSize(Camera& camera, float size, float duration) {
    return ToTarget<float>(
        camera, [](Camera& c) { return c.orthographicSize(); },
        [](Camera& c, float v) { c.SetOrthographicSize(v); }, size, duration);
}

namespace {
// Works for any engine object with an accessible color member of type Color.
template <class T>
Tween ColorOf(T& target, Color to, float duration) {
    return ToTarget<Color>(
        target, [](T& t) { return t.color; }, [](T& t, Color c) { t.color = c; }, to, duration);
}
template <class T>
Tween AlphaOf(T& target, float alpha, float duration) {
    // Writes the alpha component alone, so unlike ColorOf it leaves red, green and blue to other
    // code.
    return ToTarget<float>(
        target, [](T& t) { return t.color.a; }, [](T& t, float a) { t.color.a = a; }, alpha,
        duration);
}
}  // namespace

Tween ColorTo(SpriteRenderer& sprite, Color to, float duration) {
    return ColorOf(sprite, to, duration);
}
Tween Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return AlphaOf(sprite, alpha, duration);
}
Tween ColorTo(TextMesh& text, Color to, float duration) {
    return ColorOf(text, to, duration);
}
Tween Fade(TextMesh& text, float alpha, float duration) {
    return AlphaOf(text, alpha, duration);
}

}  // namespace platform::tweens
