/*
 * Moves bursts of icon copies with coroutines. The public spawn calls end in Launch, which starts
 * DelaySpawnCoins; that creates a temporary parent, makes the icons one at a time and gives each a
 * short scatter by DropCoins and then a flight by Fly. A fixed target travels with its flight,
 * while the other settings are members that overlapping flights share. The completion callback
 * runs on a timer of its own, not on the arrival of the last icon.
 */
#include "ui/ImageMoveAnimationUI.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/KitSounds.h"

using platform::GameObject;
using platform::Ref;
using platform::Routine;
using platform::Transform;
using platform::Vector3;

void ImageMoveAnimationUI::Awake() {
    if (!instance) instance = this;
}

void ImageMoveAnimationUI::Start() {
    for (auto& icon : iconClones)
        if (icon) icon->SetActive(false);
}

void ImageMoveAnimationUI::SpawnImagesTransform() {
    Launch(pointSpawn ? pointSpawn->position() : Vector3::zero(), std::nullopt);
}

void ImageMoveAnimationUI::SpawnImageWithPosition() {
    Launch(startPosition, std::nullopt);
}

void ImageMoveAnimationUI::SpawnRewardWithPosition(Vector3 startPoint, Vector3 endPos,
                                                   int indIcon) {
    Launch(startPoint, FixedTarget{indIcon, endPos});
}

void ImageMoveAnimationUI::WriteDefaults(int idx, Transform* posInit, Transform* posIcon,
                                         std::function<void()> done) {
    pointSpawn = posInit;
    indexIcon = idx;
    target = posIcon;
    randomX = {-30.0f, 30.0f};
    randomY = {-20.0f, -30.0f};
    timeDrop = 0.1f;
    speedDrop = 1.0f;
    timeFly = 1.0f;
    speedFly = 3.0f;
    numberOfCoins = 10;
    delayMove = 0.15f;
    timeDestroyed = 1.25f;
    onCompleted = [done = std::move(done)] {
        if (done) done();
    };
    delaySetOnCompleted = 1.0f;
}

void ImageMoveAnimationUI::SpawnImageWithTransform(int idx, Transform* posInit, Transform* posIcon,
                                                   std::function<void()> done) {
    WriteDefaults(idx, posInit, posIcon, std::move(done));
    Launch(posInit ? posInit->position() : Vector3::zero(), std::nullopt);
}

void ImageMoveAnimationUI::SpawnImageWithPosition(int idx, Transform* posInit, Transform* posIcon,
                                                  std::function<void()> done) {
    WriteDefaults(idx, posInit, posIcon, std::move(done));
    Launch(startPosition, std::nullopt);
}

void ImageMoveAnimationUI::Launch(Vector3 start, std::optional<FixedTarget> fixed) {
    StartCoroutine(DelaySpawnCoins(start, fixed));
}

// Returns null without a live parent or a usable template; the coroutines accept the empty
// reference. coinParent is the newest flight's parent, so an older flight still spawning puts its
// remaining icons under that one.
GameObject* ImageMoveAnimationUI::MakeIcon(int index, Vector3 start) const {
    GameObject* parent = coinParent.get();
    if (!parent) return nullptr;  // the latest parent's lifetime is over
    if (index < 0 || index >= static_cast<int>(iconClones.size()) ||
        !iconClones[static_cast<size_t>(index)]) {
        platform::Debug::LogWarning("[ImageMoveAnimationUI] no icon template " +
                                    std::to_string(index));
        return nullptr;
    }
    GameObject* icon =
        platform::Instantiate(*iconClones[static_cast<size_t>(index)], start,
                              platform::Quaternion::identity(), &parent->transform());
    icon->SetActive(true);
    return icon;
}

Routine ImageMoveAnimationUI::DelaySpawnCoins(Vector3 start, std::optional<FixedTarget> fixed) {
    GameObject* parent = GameObject::Create("iconMoveParent");
    if (canvas) parent->transform().SetParent(&canvas->transform(), false);
    parent->transform().SetLocalPosition(Vector3::zero());
    parent->transform().SetLocalScale(Vector3::one());
    coinParent = parent;
    // The lifetime counts from the launch, before the first icon is made, so spawning time uses it
    // up too.
    platform::Destroy(parent, timeDestroyed);

    float total = 0.0f;
    for (int i = 0; i < numberOfCoins; ++i) {
        Ref<GameObject> icon = MakeIcon(fixed ? fixed->icon : indexIcon, start);
        StartCoroutine(DropCoins(icon, start));
        const float w = platform::Random::Range(0.01f, 0.05f);
        total += w;
        co_await platform::WaitForSeconds{w};
        if (fixed)
            StartCoroutine(MoveRewardToTarget(icon, fixed->endPos));
        else
            StartCoroutine(MoveCoinToTarget(icon));
    }

    // The waits in the loop have already taken total once. If they added up to 0.3 s and the delay
    // is 1 s, the callback comes about 1.6 s after launch.
    co_await platform::WaitForSeconds{total + delaySetOnCompleted};
    // Copied first, so a callback that starts another flight can replace onCompleted while it is
    // running.
    if (std::function<void()> done = onCompleted) done();
}

Routine ImageMoveAnimationUI::DropCoins(Ref<GameObject> icon, Vector3 start) {
    float e = 0.0f;
    const float dx = platform::Random::Range(randomX.x, randomX.y);
    const float dy = platform::Random::Range(randomY.x, randomY.y);
    const Vector3 spot = start + Vector3(dx, dy, 0.0f);
    while (e < timeDrop) {
        if (!icon) co_return;
        Transform& t = icon->transform();
        // The third argument is the longest step for this frame, and speedDrop divides it: at e =
        // 0.06 and speedDrop 1.5 the icon moves at most 0.04 units. Steps grow with e, and the
        // drop ends at timeDrop whether or not spot is reached.
        t.SetPosition(Vector3::MoveTowards(t.position(), spot, e / speedDrop));
        e += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}

Routine ImageMoveAnimationUI::MoveCoinToTarget(Ref<GameObject> icon) {
    return Fly(std::move(icon), std::nullopt);
}

Routine ImageMoveAnimationUI::MoveRewardToTarget(Ref<GameObject> icon, Vector3 endPos) {
    return Fly(std::move(icon), endPos);
}

Routine ImageMoveAnimationUI::Fly(Ref<GameObject> icon, std::optional<Vector3> fixedGoal) {
    // The goal of a settings-driven flight is the current target, read every frame.
    auto goal = [this, fixedGoal]() -> std::optional<Vector3> {
        if (fixedGoal) return fixedGoal;
        if (Transform* t = target.get()) return t->position();
        return std::nullopt;
    };
    auto flying = [&icon] { return icon && icon->activeInHierarchy(); };

    float e = 0.0f;
    // This wait leaves room for the drop. With delayMove 0.15 plus the spawn wait, a flight begins
    // 0.17 to 0.25 s after its icon appears, past a timeDrop of 0.15; a much longer drop would
    // have both coroutines moving the icon.
    co_await platform::WaitForSeconds{delayMove + platform::Random::Range(0.01f, 0.05f)};
    while (e < timeFly) {
        // A missing icon or target skips the move but not the clock, so the sound below still
        // comes after timeFly.
        if (flying()) {
            if (std::optional<Vector3> g = goal()) {
                Transform& t = icon->transform();
                t.SetPosition(Vector3::MoveTowards(t.position(), *g, e / speedFly));
            }
        }
        e += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    KitSounds::PlayOneShot("coin_collect_appear", 1.0f, 1.0f);
    if (flying())
        if (std::optional<Vector3> g = goal()) icon->transform().SetPosition(*g);
}
