#pragma once

#include <vector>

#include "cards/Card.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

// The runner's card (the player's and the rival's): a level of 1 to 4 within its rarity shown
// by pips, a rarity with no bounds that the card shows clamped to 0..5, and a star counter that
// never goes below 0. It is never bound to a card record.
class CardMinigameEvolution : public Card {
public:
    static constexpr int kMaxLevel = 4;
    static constexpr int kShownRarities = 6;

    int levelCard = 1;
    std::vector<platform::Ref<platform::GameObject>> _start;  // the level pips
    platform::Ref<platform::MeshRenderer> cardMeshRenderer;
    std::vector<platform::Ref<platform::MeshRenderer>> cardBorderMeshRenderer;
    std::vector<platform::Ref<platform::ParticleSystem>> vfxShowUp;  // by rarity
    int rarityInit = 0;
    platform::Ref<platform::TextMesh> TextStar;
    platform::Ref<platform::SpriteRenderer> imgHeader, imgBoderStar;
    std::vector<platform::Ref<platform::Sprite>> sprHeaders, sprBoderStars;  // by rarity
    int currentStar = 0;
    int valuePerStar = 10;

    // Rarity 0, level 1, 10 stars, the icon on the face. A runner card has no record, so this
    // takes the place of the record-binding Init of the base.
    void Init(platform::Sprite* icon);
    void ChangeHeader(int rarity);
    // Without a star label the counter does not change.
    void UpdateTextStar(int value);
    void UpdateCard(int rarity);
    void DisableVFXCard();
    // Raises the level; past level 4 the rarity rises by one step and the level goes back to
    // 1 (levels beyond the step are dropped). 1 when the rarity rose, else 0.
    int AddLevel(int levelChange);
    // Lowers the level by -levelChange (levelChange <= 0); at 0 or below the rarity falls by
    // one step and the level goes back to 1. 1 when the rarity fell, else 0.
    int DeeLevel(int levelChange);
    void AddRarity(int value);

    // The rarity the card shows: rarityInit clamped to 0..5.
    int ShownRarity() const;
    // The pips shown.
    int PipsShown() const;

private:
    void RefreshPips();
};
