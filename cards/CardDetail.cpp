/*
 * Fills the card detail view from one record, either in full or as a silhouette. Both entry points
 * share FillCommon for the name, description, stars and class icon, and ShowBorder for the frame;
 * they differ in the numbers and in the face texture. Unassigned view parts are skipped, but the
 * DataManager instance must exist, since only its card service is tested for null.
 */
#include "cards/CardDetail.h"

#include <string>

#include "cards/CardPicture.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "framework/common/NumberParse.h"
#include "framework/kit/CustomDebug.h"
#include "framework/kit/utils/StringUtils.h"
#include "platform/world/SpriteTextures.h"

using platform::Sprite;

namespace {

platform::Texture2D* TextureOf(Sprite* sprite) {
    return sprite ? platform::SpriteTexture(*sprite) : nullptr;
}

// Any parse failure, an empty id included, gives 0 without a message.
int IdNumber(const std::string& id) {
    std::int32_t v = 0;
    return framework::NumberParse::Int32(id, v) == framework::NumberParse::Result::Ok ? v : 0;
}

}  // namespace

void CardDetail::FillCommon(const CardDataSO& cardData) {
    if (nameText) nameText->SetText(cardData.NameCard);
    if (desText)
        desText->SetText(
            Brask::Utils::StringUtils::ShortenString(cardData.Description, kDescriptionLength));
    Brask::CustomDebug::Log("cardData.Star " + std::to_string(cardData.Star));
    // Icons with an index below Star are lit: Star 3 with five icons lights 0 to 2 and turns off 3
    // and 4, so nothing of the previous card stays on.
    for (size_t i = 0; i < starsIcon.size(); ++i)
        if (starsIcon[i]) starsIcon[i]->SetActive(static_cast<int>(i) < cardData.Star);
    if (iconClass)
        if (CardDataManager* cards = DataManager::Instance()->cardData.get())
            iconClass->SetSprite(cards->GetIconClass(cardData.Class));
}

void CardDetail::ShowBorder(int rarity) {
    // Every border is hidden first, because the view is reused and the last card may have used the
    // other one.
    for (auto& border : cardBorderMeshRenderer)
        if (border) border->gameObject().SetActive(false);
    // Only Ultimate takes slot 1. With a single border in the list an Ultimate card therefore
    // shows none.
    size_t index = rarity == static_cast<int>(ECardRarity::Ultimate) ? 1 : 0;
    if (index >= cardBorderMeshRenderer.size() || !cardBorderMeshRenderer[index]) return;
    platform::MeshRenderer& border = *cardBorderMeshRenderer[index];
    border.gameObject().SetActive(true);
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    Sprite* background = nullptr;
    // A rarity outside the background table leaves the pointer null, and the border then gets a
    // null texture instead of an out-of-range read.
    if (cards && rarity >= 0 && rarity < static_cast<int>(cards->bgRarityCardUnlock.size()))
        background = cards->bgRarityCardUnlock[static_cast<size_t>(rarity)].get();
    border.material()->SetTexture("_Fontcard", TextureOf(background));
}

void CardDetail::FillData(const CardDataSO& cardData) {
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    auto rarity = static_cast<ECardRarity>(cardData.Rarity);
    // The numbers shown come from the service's stats for this id, rarity and star, not from the
    // record's own ATK and HP. Without the service they come from a default record.
    CardDataSO stats =
        cards ? cards->GetDataStats(IdNumber(cardData.ID), rarity, cardData.Star) : CardDataSO{};
    if (attackText) attackText->SetText(std::to_string(stats.ATK));
    if (healthText) healthText->SetText(std::to_string(stats.HP));
    FillCommon(cardData);
    cardIcon = cards ? CardPicture(*cards, cardData.ID, rarity, cardData.Star) : nullptr;
    if (cardMeshRenderer) cardMeshRenderer->material()->SetMainTexture(TextureOf(cardIcon.get()));
    ShowBorder(cardData.Rarity);
}

void CardDetail::ViewWatchAds(const CardDataSO& cardData, platform::Texture* texture) {
    if (attackText) attackText->SetText("?");
    if (healthText) healthText->SetText("?");
    FillCommon(cardData);
    if (cardMeshRenderer) cardMeshRenderer->material()->SetMainTexture(texture);
    ShowBorder(cardData.Rarity);
}
