/*
 * Helpers that walk the transform tree or convert single values. A layer given by name is resolved
 * once and passes through a range check, while the numeric SetLayer hands its value straight to
 * the engine. The two recursive walks differ in reach: the numeric one enters inactive children,
 * the named one does not.
 */
#include "framework/common/Extensions.h"

#include <cmath>

#include "framework/common/NumberParse.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

namespace {

// The engine refuses layers outside 0..31.
bool ApplyNamedLayer(platform::GameObject& go, std::string_view nameLayer, int layer) {
    if (layer < 0 || layer > 31) {
        platform::Debug::LogError("SetLayer: '" + std::string(nameLayer) +
                                  "' is not a defined layer; the layer must be in 0..31");
        return false;
    }
    go.SetLayer(layer);
    return true;
}

void SetLayerOnActive(platform::GameObject& go, std::string_view nameLayer, int layer) {
    platform::Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        platform::GameObject& child = t.GetChild(i)->gameObject();
        // Skipping the child drops its whole subtree, since nothing below an inactive object is
        // active in the hierarchy.
        if (!child.activeInHierarchy()) continue;
        ApplyNamedLayer(child, nameLayer, layer);
        SetLayerOnActive(child, nameLayer, layer);
    }
}

}  // namespace

void Extensions::SetLayer(platform::GameObject& gameObject, int layer, bool applyToChildren) {
    gameObject.SetLayer(layer);
    if (!applyToChildren) return;
    platform::Transform& t = gameObject.transform();
    for (int i = 0; i < t.childCount(); ++i) SetLayer(t.GetChild(i)->gameObject(), layer, true);
}

void Extensions::SetLayer(platform::GameObject& gameObject, std::string_view nameLayer) {
    ApplyNamedLayer(gameObject, nameLayer, platform::LayerMask::NameToLayer(nameLayer));
}

void Extensions::SetLayerAllChildren(platform::GameObject& gameObject, std::string_view nameLayer) {
    int layer = platform::LayerMask::NameToLayer(nameLayer);
    // Stopping here on an undefined name gives one console error instead of one for each
    // descendant.
    if (!ApplyNamedLayer(gameObject, nameLayer, layer)) return;
    SetLayerOnActive(gameObject, nameLayer, layer);
}

void Extensions::GOList(const std::vector<platform::GameObject*>& list, bool isShow) {
    for (platform::GameObject* go : list) go->SetActive(isShow);
}

void Extensions::GOArray(std::span<platform::GameObject* const> array, bool isShow) {
    for (platform::GameObject* go : array) go->SetActive(isShow);
}

void Extensions::DestroyAllChildren(platform::Transform& parent) {
    for (int i = parent.childCount() - 1; i >= 0; --i)
        platform::Destroy(&parent.GetChild(i)->gameObject());
}

void Extensions::AnulateRotationExceptY(platform::Transform& transform) {
    transform.SetEulerAngles({0.0f, transform.eulerAngles().y, 0.0f});
}

float Extensions::WrapAngle(float angle) {
    // fmod keeps the sign, so the result lies above -360 and at most 180: 270 gives -90, 540 gives
    // 180, but -270 stays -270.
    float r = std::fmod(angle, 360.0f);
    return r > 180.0f ? r - 360.0f : r;
}

int Extensions::ConvertExcelToInt(std::string_view input) {
    // Spaces inside the number go too, so "1 234" reads as 1234. A cell holding -1 returns the
    // same value as a failure; only the warning tells them apart.
    std::string text;
    for (char c : input)
        if (c != ' ') text += c;
    std::int32_t value = 0;
    if (framework::NumberParse::Int32(text, value) == framework::NumberParse::Result::Ok)
        return value;
    platform::Debug::LogWarning("Unable to convert '" + text + "' to an integer.");
    return -1;
}
