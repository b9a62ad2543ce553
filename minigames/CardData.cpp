/*
 * Copies a card record without its outline textures and matches two records by card, leaving
 * idCard out.
 */
#include "minigames/CardData.h"

void CardData::CoppyData(const CardData& data) {
    idCard = data.idCard;
    CardDataSO = data.CardDataSO;
    textureForward = data.textureForward;
    textureBackward = data.textureBackward;
}

bool CardData::IsPair(const CardData& _data) const {
    return CardDataSO.ID == _data.CardDataSO.ID && CardDataSO.Class == _data.CardDataSO.Class;
}
