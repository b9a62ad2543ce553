/*
 * Builds the hidden floating text and the sparkle effect that a counter keeps as its parts; both
 * stay idle until the counter uses them.
 */
#include "shell/HudPrefabs.h"

#include "ui/UiPrefabs.h"

namespace HudPrefabs {

platform::GameObject* FloatingAmount(platform::Transform& counter, platform::Color colour) {
    platform::RectTransform* root = platform::CreateUIObject("FloatingAmount", &counter);
    root->SetSizeDelta({240, 90});
    root->SetAnchoredPosition({40, -100});
    root->SetLocalScale({0, 0, 0});
    platform::Text* label = UiPrefabs::Label(*root, "Amount", "", 54, {0, 0}, {240, 90});
    label->SetColor(colour);
    root->gameObject().SetActive(false);
    return &root->gameObject();
}

platform::ParticleSystem* Sparkles(platform::Transform& parent, const char* name) {
    auto* effect =
        platform::GameObject::Create(name, &parent)->AddComponent<platform::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 1;
    effect->startLifetime = 0.8f;
    // With no emission over time, the burst at second 0 is the only source: 20 sparkles that live
    // 0.8 s, so they are gone within the 1 s duration.
    effect->rateOverTime = 0;
    effect->bursts = {platform::ParticleBurst(0, 20)};
    return effect;
}

}  // namespace HudPrefabs
