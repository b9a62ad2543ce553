#pragma once

#include "data/CardDataSO.h"
#include "platform/core/Object.h"
#include "platform/world/Texture.h"

// The record bound to a mini-game card: the card, its index in the round (the picture
// puzzle keeps the quarter 0..3 here) and the pictures of its faces and borders.
struct CardData {
    int idCard = 0;
    ::CardDataSO CardDataSO;
    platform::Ref<platform::Texture> textureForward;
    platform::Ref<platform::Texture> textureBackward;
    platform::Ref<platform::Texture> textureOutlineForward;
    platform::Ref<platform::Texture> textureOutlineBackward;

    // Takes the id, the card and the two face pictures of `data`; the borders stay.
    void CoppyData(const CardData& data);
    // The same card: equal ID text and class.
    bool IsPair(const CardData& _data) const;
};
