/*
 * Advances an object along a path by a travelled distance, from which position, rotation and
 * progress are all read each frame. A path edit resets that distance through a listener that lives
 * from Start to OnDestroy.
 */
#include "minigames/runner/PathFollower.h"

#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

bool RoundPlays() {
    // The cast gives null for another mode or for none, and both count as not playing.
    auto* round =
        dynamic_cast<CardEvolution*>(GameCollectionManager::Instance()->currentGame.get());
    return round && round->isPlaying();
}

}  // namespace

void PathFollower::Start() {
    if (!path) return;
    // The listener tests this reference before using it, as the path may outlive the follower.
    Ref<PathFollower> self = this;
    listener_ = path->AddChangedListener([self] {
        if (self) self->OnPathChanged();
    });
}

void PathFollower::OnDestroy() {
    if (path && listener_) path->RemoveChangedListener(listener_);
}

void PathFollower::Update() {
    if (!path || !RoundPlays()) return;
    // At speed 5, a frame of 0.02 s adds 0.1 units.
    distanceTravelled += speed * Time::deltaTime();
    transform().SetPositionAndRotation(
        path->GetPointAtDistance(distanceTravelled, endOfPath),
        path->GetRotationAtDistance(distanceTravelled, endOfPath));
    pathProgress_ = path->GetTimeAtDistance(distanceTravelled, endOfPath);
}

void PathFollower::OnPathChanged() {
    if (path)
        distanceTravelled = path->GetClosestDistanceAlongPath(transform().position());
}
