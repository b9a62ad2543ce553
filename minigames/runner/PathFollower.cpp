#include "minigames/runner/PathFollower.h"

#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

bool RoundPlays() {
    auto* round =
        dynamic_cast<CardEvolution*>(GameCollectionManager::Instance()->currentGame.get());
    return round && round->isPlaying();
}

}  // namespace

void PathFollower::Start() {
    if (!pathCreator) return;
    Ref<PathFollower> self = this;
    listener_ = pathCreator->AddChangedListener([self] {
        if (self) self->OnPathChanged();
    });
}

void PathFollower::OnDestroy() {
    if (pathCreator && listener_) pathCreator->RemoveChangedListener(listener_);
}

void PathFollower::Update() {
    if (!pathCreator || !RoundPlays()) return;
    distanceTravelled += speed * Time::deltaTime();
    transform().SetPositionAndRotation(
        pathCreator->GetPointAtDistance(distanceTravelled, endOfPathInstruction),
        pathCreator->GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
    pathProgress_ = pathCreator->GetTimeAtDistance(distanceTravelled, endOfPathInstruction);
}

void PathFollower::OnPathChanged() {
    if (pathCreator)
        distanceTravelled = pathCreator->GetClosestDistanceAlongPath(transform().position());
}
