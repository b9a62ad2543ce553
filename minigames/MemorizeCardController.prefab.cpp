/*
 * Builds the template of the memory round and registers it under the controller's resource path.
 * BuildRound sets up the controller on the root, and the card and hint go into an inactive
 * templates folder, from which the round takes its copies.
 */
#include "minigames/MemorizeCardController.h"
#include "minigames/MiniGamePrefabs.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

using namespace platform;
using namespace MiniGamePrefabs;

namespace {

// A card lying flat on the table, face up (+y) at rotation 0.
CardMemorize* BuildCard(Transform& parent) {
    // One size serves the collider and all faces. With the 7 by 10 spacing, 5 by 7 cards leave
    // gaps of 2 and 3.
    const Vector3 size{5, 0.2f, 7};
    GameObject* go = GameObject::Create("CardMemorize", &parent);
    auto* card = go->AddComponent<CardMemorize>();
    StillBody(*card, size);
    Faces(*card, "MemoryCard", size);
    card->VFXDone = Effect(go->transform(), "Done");
    go->SetActive(false);
    return card;
}

GameObject* BuildRound() {
    GameObject* root = GameObject::Create("MemorizeCardController");
    auto* round = root->AddComponent<MemorizeCardController>();
    round->spacing = {7, 10};

    // x 175 is the centre of the grids that Init places; move one and the other must follow.
    CameraTarget(*round, *root, {175, 55, -90}, 60);
    GameObject* holder = GameObject::Create("CardHolder", &root->transform());
    round->CardHolder = &holder->transform();

    Transform& templates = Templates(*root);
    round->prefCard = BuildCard(templates);
    Hint(*round, templates);

    ClassBorders(*round);
    round->VfxWin = Effect(root->transform(), "VfxWin");
    RoundSounds(*round, "music_minigame_memorize");
    round->sfxFlipCard = AudioClip::Create("card_common_flip", 0.6f);
    round->sfxPairSuccess = AudioClip::Create("minigame_pair_success", 0.8f);
    round->sfxPairFail = AudioClip::Create("minigame_pair_fail", 0.6f);
    round->sfxCardShow = AudioClip::Create("minigame_card_show", 0.4f);
    return root;
}

}  // namespace

void RegisterMemorizeCardTemplate() {
    // Hands over the builder function, not a finished object.
    Resources::RegisterPrefab(MemorizeCardController::kResourcePath, BuildRound);
}
