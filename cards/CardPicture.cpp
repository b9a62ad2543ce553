/*
 * Looks for the card's own art first and falls back to the picture at the table row's icon path.
 */
#include "cards/CardPicture.h"

#include <cstdint>

#include "framework/common/NumberParse.h"
#include "platform/world/PictureLibrary.h"

platform::Sprite* CardPicture(const CardDataManager& cards, const std::string& id,
                              ECardRarity rarity, int star) {
    if (platform::Sprite* art = cards.GetIconCard(id, rarity, star)) return art;
    std::int32_t number = 0;
    if (framework::NumberParse::Int32(id, number) != framework::NumberParse::Result::Ok)
        return nullptr;
    CardDataSO row = cards.GetDataStats(number, rarity, star);
    // An empty ID marks a row the table does not have, so there is no path to load.
    if (row.ID.empty()) return nullptr;
    return platform::PictureLibrary::LoadSprite(CardDataManager::IconPath(row));
}
