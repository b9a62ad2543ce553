/*
 * Spawns a text object one unit above the spawner and animates it until it destroys itself.
 * SpawnFlyText sets up the copy through Init, which can only set the text once Awake has found the
 * text component. Update then moves, fades and shrinks it, with alpha as the clock.
 */
#include "framework/common/samples/FlyingText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void FlyingText::Awake() {
    messess = GetComponent<platform::Text>();
    if (messess) {
        platform::Vector3 s = messess->transform().localScale();
        startScale = {s.x, s.y};
    }
}

void FlyingText::Init(const std::string& text, float spe, float dur) {
    speed = spe;
    duration = dur;
    if (messess) messess->SetText(text);
    randomPosX.x = platform::Random::Range(-1.0f, 1.0f);
}

void FlyingText::Update() {
    if (alpha > 0) {
        platform::Vector3 p = transform().position();
        platform::Vector3 target{randomPosX.x, p.y + speed * platform::Time::deltaTime(), p.z};
        float f = platform::Random::Range(0.5f, 0.9f);
        // Covers 50 to 90 percent of the gap, so x settles within a few frames while y gains only
        // that share of speed * deltaTime.
        transform().SetPosition(p + (target - p) * f);
        alpha -= platform::Time::deltaTime() / duration;
        if (messess) {
            platform::Color c = messess->color();
            c.a = alpha;
            messess->SetColor(c);
            // Runs from full size at alpha 1 to half size at alpha 0; alpha 0.5 gives 0.75.
            float k = alpha * 0.5f + 0.5f;
            messess->transform().SetLocalScale({k * startScale.x, k * startScale.y, 0});
        }
        return;
    }
    platform::Destroy(&gameObject());
}

FlyingText* TapSpawnFlyText::SpawnFlyText() {
    if (!flyTextPrefab) return nullptr;
    platform::GameObject* made = platform::Instantiate(*flyTextPrefab, parent.get(), false);
    made->transform().SetPosition(transform().position() + platform::Vector3{0, 1, 0});
    FlyingText* text = made->GetComponent<FlyingText>();
    if (text) text->Init(std::to_string(platform::Random::Range(-1, -99)), speedFlyText, duration);
    return text;
}
