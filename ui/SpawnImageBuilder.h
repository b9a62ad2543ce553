#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/ImageMoveAnimationUI.h"

// A throwaway front of the shared reward-icon animator: each setter writes straight into
// the animator, so a setting stays in force for every later flight until set again. With no
// animator in the scene the setters do nothing and a build logs a line.
class SpawnImageBuilder {
public:
    SpawnImageBuilder();

    SpawnImageBuilder& SetIndexIcon(int indexIcon);
    SpawnImageBuilder& SetStartTransform(platform::Transform* startPoint);
    // startPosition = the canvas point over the transform as seen by the main camera, in the
    // space of the transform's parent (the view centre is the canvas centre).
    SpawnImageBuilder& SetStartPosition(platform::Transform* transform,
                                        platform::RectTransform* rectTransformCanvas);
    SpawnImageBuilder& SetEndPoint(platform::Transform* endPoint);
    SpawnImageBuilder& SetRandomX(platform::Vector2 randomX);
    SpawnImageBuilder& SetRandomY(platform::Vector2 randomY);
    SpawnImageBuilder& SetTimeDrop(float timeDrop);
    SpawnImageBuilder& SetSpeedDrop(float speedDrop);
    SpawnImageBuilder& SetTimeFly(float timeFly);
    SpawnImageBuilder& SetSpeedFly(float speedFly);
    SpawnImageBuilder& SetNumberOfCoins(int numberOfCoins);
    SpawnImageBuilder& SetDelayMove(float delayMove);
    SpawnImageBuilder& SetTimeDestroyed(float timeDestroyed);
    SpawnImageBuilder& SetOnCompleted(float delay, std::function<void()> onCompleted);

    // Settings-driven flight from the start transform's current world position.
    void BuildWithTransform();
    // Settings-driven flight from the start position.
    void BuildWithPosition();
    // Icons of template indIcon fly from startPoint to the fixed endPos (world positions).
    void BuildRewardWithTransform(platform::Vector3 startPoint, platform::Vector3 endPos,
                                  int indIcon);

private:
    ImageMoveAnimationUI* Animator(const char* operation) const;

    platform::Ref<ImageMoveAnimationUI> _img;
};
