#pragma once

#include <cstdint>
#include <tuple>

#include "data/ECardRarity.h"
#include "platform/storage/Json.h"

// One pack of the card store. The price is never saved: not with the catalogue, not in the
// bought lists.
//
// A record also has an identity that is not saved: a new record (made by the constructor, or
// read from stored text) is a new object; a copy is the same object. The bought-pack record
// uses it to tell the very catalogue entry from an equal one.
struct ItemPackShopData {
    int ID = 0;  // position in the row, 0 to 9; 0 is the row's special pack
    ECardRarity rarityCard = ECardRarity::Common;
    int numberStar = 0;
    bool isSpecial = false;
    int price = 0;  // not saved

    ItemPackShopData();

    int IDCard() const { return ID; }
    ECardRarity RarityCard() const { return rarityCard; }
    int NumberStar() const { return numberStar; }
    int Price() const { return price; }
    bool IsSpecial() const { return isSpecial; }

    void SetData(bool isSpecial, int ID, ECardRarity rarityCard, int numberStar, int price);

    bool IsSameObject(const ItemPackShopData& other) const { return identity_ == other.identity_; }

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"ID", &ItemPackShopData::ID},
                   platform::JsonField{"rarityCard", &ItemPackShopData::rarityCard},
                   platform::JsonField{"numberStar", &ItemPackShopData::numberStar},
                   platform::JsonField{"isSpecial", &ItemPackShopData::isSpecial}};

private:
    std::uint64_t identity_;
};
