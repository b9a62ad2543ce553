#pragma once

#include <string>

#include "data/CardDataManager.h"
#include "data/ECardRarity.h"
#include "platform/ui/Sprite.h"

// The picture a card view shows for card `id`: its art, else the platform's placeholder
// picture of the art's path. Null for an id the card table does not have.
platform::Sprite* CardPicture(const CardDataManager& cards, const std::string& id,
                              ECardRarity rarity, int star);
