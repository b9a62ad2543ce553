#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/world/Material.h"
#include "platform/world/TextMesh.h"

// Operations on scene objects, transforms, colours and vectors, plus a strict integer reader
// for spreadsheet cells.
struct Extensions {
    // The layer on the object and, with applyToChildren, on every descendant (inactive ones
    // too), depth first, parent before children.
    static void SetLayer(platform::GameObject& gameObject, int layer, bool applyToChildren = false);
    // The named layer on this one object. An unknown name is refused with a console error and
    // the object keeps its layer.
    static void SetLayer(platform::GameObject& gameObject, std::string_view nameLayer);
    // The named layer on the object itself and on each of its active descendants.
    static void SetLayerAllChildren(platform::GameObject& gameObject, std::string_view nameLayer);
    static void GOList(const std::vector<platform::GameObject*>& list, bool isShow = false);
    static void GOArray(std::span<platform::GameObject* const> array, bool isShow = false);
    // Destroys the children from the last to the first; they go at the end of the frame.
    static void DestroyAllChildren(platform::Transform& parent);
    // World rotation (0, y, 0), keeping the current y angle.
    static void AnulateRotationExceptY(platform::Transform& transform);
    // The object's first T that still exists, else a new T on it.
    template <class T>
    static T* GetOrAdd(platform::GameObject& gameObject) {
        if (T* existing = gameObject.GetComponent<T>()) return existing;
        return gameObject.AddComponent<T>();
    }

    static platform::Color SetAlpha(platform::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
    static platform::Color WithA(platform::Color c, float a) { return SetAlpha(c, a); }
    // The graphic's colour alpha (image or text); red, green and blue stay.
    static void SetAlpha(platform::Graphic& graphic, float alpha) {
        graphic.SetColor(SetAlpha(graphic.color(), alpha));
    }
    // SetAlpha, returning the graphic for chained calls.
    template <class T>
    requires std::is_base_of_v<platform::Graphic, T>
    static T& ChangeAlpha(T& g, float newAlpha) {
        SetAlpha(static_cast<platform::Graphic&>(g), newAlpha);
        return g;
    }
    // The text's colour alpha: a UI text, or a text label in the world.
    static void SetTextFade(platform::Text& text, float value) { SetAlpha(text, value); }
    static void SetTextFade(platform::TextMesh& text, float value) { text.color.a = value; }
    // The material's colour property of that name.
    static void SetColorMaterial(platform::Material& material, const std::string& nameID,
                                 platform::Color color) {
        material.SetColor(nameID, color);
    }
    static void SetColorMaterials(std::span<platform::Material* const> materials,
                                  const std::string& nameID, platform::Color color) {
        for (platform::Material* m : materials) SetColorMaterial(*m, nameID, color);
    }

    // (value - from1) / (to1 - from1) * (to2 - from2) + from2, in single precision, unclamped.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
    // The remainder of angle / 360 (sign of angle), less 360 when above 180.
    static float WrapAngle(float angle);

    static platform::Vector3 With(platform::Vector3 v, std::optional<float> x = std::nullopt,
                                  std::optional<float> y = std::nullopt,
                                  std::optional<float> z = std::nullopt) {
        return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
    }
    static platform::Vector3 WithX(platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static platform::Vector3 WithY(platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static platform::Vector3 WithZ(platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static platform::Vector3 Add(platform::Vector3 v, std::optional<float> x = std::nullopt,
                                 std::optional<float> y = std::nullopt,
                                 std::optional<float> z = std::nullopt) {
        return {v.x + x.value_or(0.0f), v.y + y.value_or(0.0f), v.z + z.value_or(0.0f)};
    }
    // The unit direction, or zero when the points are (nearly) the same.
    static platform::Vector3 DirectionTo(platform::Vector3 source, platform::Vector3 destination) {
        return (destination - source).normalized();
    }

    // Blanks removed, then a standard 32-bit integer; -1 with a console warning otherwise.
    static int ConvertExcelToInt(std::string_view input);
};
