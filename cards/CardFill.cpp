/*
 * Fills one shelf slot with a card, either one handed in through FillData or, at Start, a random
 * one of the slot's rarity. Both ways end in FillData, which sets isFill, and that flag keeps
 * Start from replacing a card given earlier.
 */
#include "cards/CardFill.h"

#include <stdexcept>

#include "cards/CardPicture.h"
#include "cards/FillCardCtrl.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "platform/core/Log.h"
#include "platform/world/SpriteTextures.h"

using platform::Sprite;
using platform::SpriteTexture;

namespace {

platform::Texture2D* TextureOf(Sprite* sprite) {
    return sprite ? SpriteTexture(*sprite) : nullptr;
}

// Gives null for an index outside the table, so a bad rarity value becomes a null texture.
Sprite* At(const std::vector<platform::Ref<Sprite>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

}  // namespace

void CardFill::Start() {
    if (isFill) return;
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    if (!cards) return;
    try {
        // The collection number passed is one above currTheme(): a value of 0 asks for collection
        // 1.
        FillData(cards->RandomCardWithRarity(rarity, false, cards->currTheme() + 1));
    } catch (const std::logic_error& e) {
        // isFill stays false here and the shelf text is not refreshed, since no card was placed.
        platform::Debug::LogError(e.what());
        return;
    }
    if (auto* shelf = GetComponentInParent<FillCardCtrl>(true)) shelf->RefreshShelfText();
}

void CardFill::FillData(const CardDataSO& cardData) {
    // Set before the service is looked up, so the slot counts as given, with its name and stars,
    // even when the pictures cannot be fetched.
    isFill = true;
    shownCard_ = cardData.NameCard;
    for (size_t i = 0; i < starsIcon.size(); ++i)
        if (starsIcon[i]) starsIcon[i]->SetActive(static_cast<int>(i) < cardData.Star);
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    if (!cards) return;
    auto rarityValue = static_cast<ECardRarity>(cardData.Rarity);
    if (iconRarity) iconRarity->sprite = cards->GetRarityIcon(rarityValue);
    if (cardMeshRenderer)
        cardMeshRenderer->material()->SetMainTexture(
            TextureOf(CardPicture(*cards, cardData.ID, rarityValue, cardData.Star)));
    if (cardBorderMeshRenderer)
        cardBorderMeshRenderer->material()->SetTexture(
            "_Fontcard", TextureOf(At(cards->bgRarityCardUnlock, cardData.Rarity)));
}
