#pragma once

#include <string>
#include <tuple>

#include "platform/storage/Json.h"

// The card record: a row of the card table, an owned card, a deck entry, a card in a pack or
// in play. The saved fields are all thirteen, in this order.
struct CardDataSO {
    std::string ID;      // decimal text of a positive integer; the key of the table
    std::string NameID;  // the picture's name inside its class folder
    int Class = 0;       // ECardClass
    std::string NameCard;
    std::string Description;
    int Rarity = 0;  // ECardRarity
    int Star = 0;    // 1 to 5
    int ATK = 0;     // base value in the table, scaled in a stats record
    int HP = 0;
    int TypeAttack = 0;  // 0 melee, any other value ranged; also the attack-type icon index
    bool rareItem = false;
    bool shinyBadge = false;
    int themeCard = 0;  // collection 1 or 2

    CardDataSO Clone() const { return *this; }

    friend bool operator==(const CardDataSO&, const CardDataSO&) = default;

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"ID", &CardDataSO::ID},
                   platform::JsonField{"NameID", &CardDataSO::NameID},
                   platform::JsonField{"Class", &CardDataSO::Class},
                   platform::JsonField{"NameCard", &CardDataSO::NameCard},
                   platform::JsonField{"Description", &CardDataSO::Description},
                   platform::JsonField{"Rarity", &CardDataSO::Rarity},
                   platform::JsonField{"Star", &CardDataSO::Star},
                   platform::JsonField{"ATK", &CardDataSO::ATK},
                   platform::JsonField{"HP", &CardDataSO::HP},
                   platform::JsonField{"TypeAttack", &CardDataSO::TypeAttack},
                   platform::JsonField{"rareItem", &CardDataSO::rareItem},
                   platform::JsonField{"shinyBadge", &CardDataSO::shinyBadge},
                   platform::JsonField{"themeCard", &CardDataSO::themeCard}};
};
