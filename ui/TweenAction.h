#pragma once

#include <memory>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/world/Rigidbody2D.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/TweenEasings.h"

namespace Brask {

// One running tween of the kit's runner. The runner keeps records by shared pointer so a
// capture routine of a record that was replaced still has it to write into.
class TweenAction : public std::enable_shared_from_this<TweenAction> {
public:
    enum class Type {
        Position = 0,
        LocalPosition = 1,
        Rotation = 2,
        Scale = 3,
        Color = 4,
        BodyPosition = 5,
        BodyRotation = 6,
    };

    platform::Ref<platform::Transform> theObject;
    platform::Ref<platform::Rigidbody2D> body;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::Image> uiImage;
    platform::Vector3 startPos;
    platform::Vector3 targetPos;
    platform::Quaternion startRot;
    platform::Quaternion targetRot;
    platform::Color startColor;
    platform::Color targetColor;
    float tweenPos = 0.0f;
    float tweenDuration = 0.0f;
    float tweenDelay = 0.0f;
    int customEasing = -1;
    Type type = Type::Position;
    TweenEasings::EasingFunction easeFunction;
    bool hasBeenInit = false;

    // One frame; true once the tween is finished or its target is gone.
    bool Process();
    // The eased progress.
    float DoEase() const;

    // Clamped to [0, 1] unless an authored curve drives the tween.
    platform::Vector3 Lerp(platform::Vector3 start, platform::Vector3 end, float time) const;
    platform::Quaternion Lerp(platform::Quaternion start, platform::Quaternion end,
                              float time) const;
    platform::Color Lerp(platform::Color start, platform::Color end, float time) const;

    // Start-value captures: each waits the delay (at least until a later frame), marks the
    // tween started and takes its start value from the target as it is then.
    platform::Routine SetStartPos();
    platform::Routine SetStartLocalPos();
    platform::Routine SetStartRot();
    platform::Routine SetStartScale();
    platform::Routine SetStartColor();
    platform::Routine SetBodyStartPos();
    platform::Routine SetBodyStartRot();

private:
    using Capture = void (TweenAction::*)();
    static platform::Routine CaptureAfterDelay(std::shared_ptr<TweenAction> self, Capture take);

    void TakeStartPos();
    void TakeStartLocalPos();
    void TakeStartRot();
    void TakeStartScale();
    void TakeStartColor();
    void TakeBodyStartPos();
    void TakeBodyStartRot();
};

}  // namespace Brask
