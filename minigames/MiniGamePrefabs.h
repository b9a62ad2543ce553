#pragma once

#include <string>

#include "minigames/BaseCard.h"
#include "minigames/BaseMiniGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "shell/Tutorial.h"

// Building blocks of the card mini-games' round templates: card faces and bodies, effects, and
// the parts of the round frame every card game sets on its BaseMiniGame.
namespace MiniGamePrefabs {

// A child `name` at local height y with a mesh of `size`; mesh and material are named
// prefix + name.
platform::MeshRenderer* Mesh(platform::Transform& parent, const std::string& prefix,
                             const std::string& name, platform::Vector3 size, float y);
// A particle effect that plays once, for `duration` s, when asked.
platform::ParticleSystem* Effect(platform::Transform& parent, const std::string& name,
                                 float duration = 0.5f);
// The card's front (0.05 up), back (0.05 down) and outline meshes, named prefix + "Front",
// "Back" and "Outline".
void Faces(BaseCard& card, const std::string& prefix, platform::Vector3 size);
// A body that only taps reach: a kinematic rigid body without gravity and a box collider of
// `size` on the card's object, set on the card.
void StillBody(BaseCard& card, platform::Vector3 size);

// The camera target "TargetCam" under the root at a local position, pitched down by
// `pitch` degrees.
void CameraTarget(BaseMiniGame& round, platform::GameObject& root, platform::Vector3 position,
                  float pitch);
// The inactive "Templates" folder under the root, where the round's templates wait.
platform::Transform& Templates(platform::GameObject& root);
// The hint template, an inactive "TutorialHand" in the templates folder, as prefTut.
template <class T = Tutorial>
T* Hint(BaseMiniGame& round, platform::Transform& templates) {
    platform::GameObject* hint = platform::GameObject::Create("TutorialHand", &templates);
    hint->AddComponent<platform::MeshRenderer>()->mesh = "TutorialHand";
    hint->SetActive(false);
    T* tutorial = hint->AddComponent<T>();
    round.prefTut = tutorial;
    return tutorial;
}
// One border texture per card class, in class order.
void ClassBorders(BaseMiniGame& round);
// The round music (a minute long) and the shared start sound.
void RoundSounds(BaseMiniGame& round, const std::string& music);

}  // namespace MiniGamePrefabs
