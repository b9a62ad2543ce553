#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Canvas.h"

// Runs every reward-icon flight: a burst of icon copies springs up at a start point,
// scatters a little and flies one after the other to a counter, each arrival playing
// "coin_collect_appear". The settings are shared by all flights and persist until set again;
// a flight reads each one at the moment it needs it.
class ImageMoveAnimationUI : public platform::Behaviour {
public:
    platform::Ref<platform::Canvas> canvas;
    std::vector<platform::Ref<platform::GameObject>> iconClones;  // 0 gold coin, 1 gem
    int indexIcon = 0;
    platform::Vector2 randomX{-30.0f, 30.0f};
    platform::Vector2 randomY{-20.0f, -30.0f};
    float timeDrop = 0.15f;
    float speedDrop = 1.5f;
    float timeFly = 1.0f;
    float speedFly = 3.0f;
    int numberOfCoins = 10;
    float delayMove = 0.15f;
    float timeDestroyed = 1.25f;
    float delaySetOnCompleted = 1.0f;
    std::function<void()> onCompleted;
    platform::Ref<platform::Transform> pointSpawn;
    platform::Vector3 startPosition;
    platform::Ref<platform::Transform> target;
    std::function<void()> onCompletedStep;  // never called

    // The first animator created, while it lives.
    static ImageMoveAnimationUI* Instance() { return instance.get(); }

    void Awake() override;
    void Start() override;

    // Settings-driven flight from pointSpawn's current world position.
    void SpawnImagesTransform();
    // Settings-driven flight from startPosition, taken as a world position.
    void SpawnImageWithPosition();
    // Fixed-target flight: copies of template indIcon fly to endPos; every other setting
    // comes from the animator.
    void SpawnRewardWithPosition(platform::Vector3 startPoint, platform::Vector3 endPos,
                                 int indIcon);

    // Both first write a whole set of default settings (scatter 0.1 s, divisor 1), then start
    // the flight: the first at posInit, the second at startPosition.
    void SpawnImageWithTransform(int idx, platform::Transform* posInit,
                                 platform::Transform* posIcon, std::function<void()> onCompleted);
    void SpawnImageWithPosition(int idx, platform::Transform* posInit, platform::Transform* posIcon,
                                std::function<void()> onCompleted);

    // The temporary parent of the most recent flight, while it exists.
    platform::GameObject* currentParent() const { return coinParent.get(); }

private:
    struct FixedTarget {
        int icon;
        platform::Vector3 endPos;
    };

    void WriteDefaults(int idx, platform::Transform* posInit, platform::Transform* posIcon,
                       std::function<void()> onCompleted);
    void Launch(platform::Vector3 start, std::optional<FixedTarget> fixed);
    platform::GameObject* MakeIcon(int index, platform::Vector3 start) const;

    platform::Routine DelaySpawnCoins(platform::Vector3 start, std::optional<FixedTarget> fixed);
    platform::Routine DropCoins(platform::Ref<platform::GameObject> icon, platform::Vector3 start);
    platform::Routine MoveCoinToTarget(platform::Ref<platform::GameObject> icon);
    platform::Routine MoveRewardToTarget(platform::Ref<platform::GameObject> icon,
                                         platform::Vector3 endPos);
    platform::Routine Fly(platform::Ref<platform::GameObject> icon,
                          std::optional<platform::Vector3> fixedGoal);

    platform::Ref<platform::GameObject> coinParent;

    inline static platform::Ref<ImageMoveAnimationUI> instance;
};
