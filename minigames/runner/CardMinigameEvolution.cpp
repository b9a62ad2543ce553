/*
 * Keeps a runner card's level, rarity and stars and redraws the card when they change. AddLevel
 * and DeeLevel first settle the stars, then the level, and on leaving the level range move the
 * rarity one step and redraw through UpdateCard. rarityInit itself is never clamped; ShownRarity
 * gives the bounded value used for drawing.
 */
#include "minigames/runner/CardMinigameEvolution.h"

#include <algorithm>
#include <string>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "platform/core/Log.h"
#include "platform/world/SpriteTextures.h"
#include "shell/AudioManager.h"

using namespace platform;

namespace {

void Sound(const char* name) {
    AudioManager::Instance()->PlayOneShot(name, 1, 1);
}

Texture* TextureOfSprite(Sprite* sprite) {
    return sprite ? SpriteTexture(*sprite) : nullptr;
}

}  // namespace

void CardMinigameEvolution::Init(Sprite* icon) {
    rarityInit = 0;
    levelCard = 1;
    // Set before UpdateTextStar(0), which adds nothing and just writes "10" to the label. The
    // level is likewise set before UpdateCard, which draws the pips from it.
    currentStar = 10;
    ChangeHeader(0);
    UpdateTextStar(0);
    if (cardMeshRenderer)
        if (Material* face = cardMeshRenderer->material())
            face->SetTexture("_MainTex", TextureOfSprite(icon));
    SetCardIcon(icon);
    UpdateCard(0);
}

void CardMinigameEvolution::ChangeHeader(int rarity) {
    // Both sprite lists are needed: if either is empty, neither picture changes.
    if (sprHeaders.empty() || sprBoderStars.empty()) return;
    const auto r = static_cast<size_t>(std::clamp(rarity, 0, kShownRarities - 1));
    if (imgHeader && r < sprHeaders.size()) imgHeader->sprite = sprHeaders[r];
    if (imgBoderStar && r < sprBoderStars.size()) imgBoderStar->sprite = sprBoderStars[r];
}

void CardMinigameEvolution::UpdateTextStar(int value) {
    if (!TextStar) return;
    const int before = currentStar;
    // Stops at 0 and forgets the excess: 10 stars with -30 leave 0, and a later +10 gives 10.
    const int after = std::max(0, currentStar + value);
    Debug::Log("check_star_value_add_" + std::to_string(value) + "_current_" +
               std::to_string(before) + "_result_" + std::to_string(after));
    currentStar = after;
    TextStar->text = std::to_string(currentStar);
}

void CardMinigameEvolution::RefreshPips() {
    for (size_t i = 0; i < _start.size(); ++i)
        if (_start[i]) _start[i]->SetActive(static_cast<int>(i) < levelCard);
}

void CardMinigameEvolution::UpdateCard(int rarity) {
    RefreshPips();
    // Matches the exact index, so a rarity outside the list turns every effect off, whereas the
    // header clamps it.
    for (size_t i = 0; i < vfxShowUp.size(); ++i)
        if (vfxShowUp[i]) vfxShowUp[i]->gameObject().SetActive(static_cast<int>(i) == rarity);
    ChangeHeader(rarity);
    if (cardBorderMeshRenderer.empty() || !cardBorderMeshRenderer.front()) return;
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data ? data->cardData.get() : nullptr;
    if (!cards || rarity < 0 || rarity >= static_cast<int>(cards->bgRarityCardEvolution.size()))
        return;
    if (Material* border = cardBorderMeshRenderer.front()->material())
        border->SetTexture(
            "_Fontcard",
            TextureOfSprite(cards->bgRarityCardEvolution[static_cast<size_t>(rarity)].get()));
}

void CardMinigameEvolution::DisableVFXCard() {
    for (auto& vfx : vfxShowUp)
        if (vfx) vfx->gameObject().SetActive(false);
}

int CardMinigameEvolution::ShownRarity() const {
    return std::clamp(rarityInit, 0, kShownRarities - 1);
}

int CardMinigameEvolution::PipsShown() const {
    int shown = 0;
    for (const auto& pip : _start)
        if (pip && pip->activeSelf()) ++shown;
    return shown;
}

// At level 3, a change of 2 adds 20 stars and reaches 5, past the limit of 4, so the rarity rises
// and the level restarts at 1. A change of 8 also gives just one rarity step, though 80 stars.
int CardMinigameEvolution::AddLevel(int levelChange) {
    UpdateTextStar(levelChange * valuePerStar);
    levelCard += levelChange;
    int result = 0;
    if (levelCard > kMaxLevel) {
        Sound("minigame_runner_card_level_up");
        ++rarityInit;
        UpdateCard(ShownRarity());
        levelCard = 1;
        result = 1;
    }
    // UpdateCard above drew the pips before the level went back to 1, so they are drawn again.
    RefreshPips();
    return result;
}

// At level 2, a change of -3 takes up to 30 stars and reaches -1, so the rarity falls one step and
// the level becomes 1. Below rarity 0 the card looks the same, but the debt counts: from -1, one
// raise still shows rarity 0.
int CardMinigameEvolution::DeeLevel(int levelChange) {
    UpdateTextStar(levelChange * valuePerStar);
    levelCard += levelChange;
    int result = 0;
    if (levelCard <= 0) {
        Sound("minigame_runner_blue_fence");
        --rarityInit;
        UpdateCard(ShownRarity());
        levelCard = 1;
        result = 1;
    }
    RefreshPips();
    return result;
}

// Leaves level and stars alone; a negative value lowers the rarity.
void CardMinigameEvolution::AddRarity(int value) {
    rarityInit += value;
    UpdateCard(ShownRarity());
}
