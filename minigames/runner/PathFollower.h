#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/world/AuthoredPath.h"
#include "platform/world/Path.h"

// Moves its object along an authored path at `speed` units per second, only while the current
// playable mode is a runner round that plays. When the path is edited the travelled distance
// becomes the path distance closest to where the object stands.
class PathFollower : public platform::Behaviour {
public:
    platform::Ref<platform::AuthoredPath> path;
    platform::EndOfPath endOfPath = platform::EndOfPath::Stop;
    float speed = 5;
    float distanceTravelled = 0;

    float pathProgress() const { return pathProgress_; }
    void SetpathProgress(float value) { pathProgress_ = value; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPathChanged();

private:
    float pathProgress_ = 0;
    int listener_ = 0;
};
