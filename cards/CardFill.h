#pragma once

#include <string>
#include <vector>

#include "data/CardDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/SpriteRenderer.h"

// One card slot of the collection shelf. A slot counts as filled while its object is active; a
// slot shown before any card landed on it shows a random table card of its rarity from the
// collection shown at its first frame.
class CardFill : public platform::Behaviour {
public:
    int rarity = 0;  // the group's rarity
    platform::Ref<platform::SpriteRenderer> iconRarity;
    platform::Ref<platform::MeshRenderer> cardMeshRenderer;        // the card face
    platform::Ref<platform::MeshRenderer> cardBorderMeshRenderer;  // the card border
    std::vector<platform::Ref<platform::GameObject>> starsIcon;    // one per star
    bool isFill = false;  // a card has been given to the slot

    // A random card of the slot's rarity when none was given. A collection without a card of
    // that rarity leaves the authored face, with the card service's error on the console.
    void Start() override;

    // Stars, rarity icon, the card picture as the face's main texture and the rarity's
    // unlocked-card background as the border's "_Fontcard" texture.
    void FillData(const CardDataSO& cardData);

    // The name of the card the slot shows; empty before it shows one.
    const std::string& ShownCardName() const { return shownCard_; }

private:
    std::string shownCard_;
};
