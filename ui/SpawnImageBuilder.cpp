/*
 * Configures and starts icon flights through chained setters followed by a Build call. The setters
 * assign to the animator's members at once, and the Build calls just pick where a flight starts
 * and how its goal is given. Settings therefore go before the Build call, though values the
 * animator reads late, such as the target or the callback, can still change a flight under way.
 */
#include "ui/SpawnImageBuilder.h"

#include <string>

#include "framework/kit/utils/CanvasUtils.h"
#include "platform/core/Log.h"
#include "platform/world/Camera.h"

// The animator is looked up once, here; a builder created before one exists stays without it.
SpawnImageBuilder::SpawnImageBuilder() : _img(ImageMoveAnimationUI::Instance()) {}

ImageMoveAnimationUI* SpawnImageBuilder::Animator(const char* operation) const {
    ImageMoveAnimationUI* img = _img.get();
    if (!img)
        platform::Debug::LogWarning(std::string("[SpawnImageBuilder] ") + operation +
                                    ": no ImageMoveAnimationUI in the scene");
    return img;
}

SpawnImageBuilder& SpawnImageBuilder::SetIndexIcon(int indexIcon) {
    if (_img) _img->indexIcon = indexIcon;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetStartTransform(platform::Transform* startPoint) {
    if (_img) _img->pointSpawn = startPoint;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetStartPosition(
    platform::Transform* transform, platform::RectTransform* rectTransformCanvas) {
    if (!_img) return *this;
    const platform::Camera* camera = platform::Camera::main();
    // Failing here leaves the earlier startPosition in place, and a following BuildWithPosition
    // starts from that.
    if (!transform || !rectTransformCanvas || !camera) {
        platform::Debug::LogWarning(
            "[SpawnImageBuilder] SetStartPosition: needs a transform, a canvas and a main "
            "camera");
        return *this;
    }
    _img->startPosition =
        Brask::Utils::CanvasUtils::WorldToCanvasPosition(*rectTransformCanvas, *camera, *transform);
    return *this;
}
// The flight reads this transform's position every frame, so a moving end point is followed. With
// null the icons have no goal and stay where the drop left them.
SpawnImageBuilder& SpawnImageBuilder::SetEndPoint(platform::Transform* endPoint) {
    if (_img) _img->target = endPoint;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetRandomX(platform::Vector2 randomX) {
    if (_img) _img->randomX = randomX;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetRandomY(platform::Vector2 randomY) {
    if (_img) _img->randomY = randomY;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetTimeDrop(float timeDrop) {
    if (_img) _img->timeDrop = timeDrop;
    return *this;
}
// The value divides the step, so a larger one is slower: 0.12 s into the drop, 1.5 allows a step
// of 0.08 and 3 allows 0.04.
SpawnImageBuilder& SpawnImageBuilder::SetSpeedDrop(float speedDrop) {
    if (_img) _img->speedDrop = speedDrop;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetTimeFly(float timeFly) {
    if (_img) _img->timeFly = timeFly;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetSpeedFly(float speedFly) {
    if (_img) _img->speedFly = speedFly;
    return *this;
}
// With zero or less no icon is made, yet the completion callback still runs after its delay.
SpawnImageBuilder& SpawnImageBuilder::SetNumberOfCoins(int numberOfCoins) {
    if (_img) _img->numberOfCoins = numberOfCoins;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetDelayMove(float delayMove) {
    if (_img) _img->delayMove = delayMove;
    return *this;
}
SpawnImageBuilder& SpawnImageBuilder::SetTimeDestroyed(float timeDestroyed) {
    if (_img) _img->timeDestroyed = timeDestroyed;
    return *this;
}
// Delay and callback are read once a flight has finished spawning, so a call made before that also
// applies to the flight in progress.
SpawnImageBuilder& SpawnImageBuilder::SetOnCompleted(float delay,
                                                     std::function<void()> onCompleted) {
    if (_img) {
        _img->onCompleted = std::move(onCompleted);
        _img->delaySetOnCompleted = delay;
    }
    return *this;
}

void SpawnImageBuilder::BuildWithTransform() {
    if (ImageMoveAnimationUI* img = Animator("BuildWithTransform")) img->SpawnImagesTransform();
}

void SpawnImageBuilder::BuildWithPosition() {
    if (ImageMoveAnimationUI* img = Animator("BuildWithPosition")) img->SpawnImageWithPosition();
}

// Icon index and goal come from the arguments, bypassing SetIndexIcon and SetEndPoint; the count,
// times and callback set earlier still apply.
void SpawnImageBuilder::BuildRewardWithTransform(platform::Vector3 startPoint,
                                                 platform::Vector3 endPos, int indIcon) {
    if (ImageMoveAnimationUI* img = Animator("BuildRewardWithTransform"))
        img->SpawnRewardWithPosition(startPoint, endPos, indIcon);
}
