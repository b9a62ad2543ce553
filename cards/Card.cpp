/*
 * Copies a card record into the fields that the getters read and keeps the new-card mark in the
 * player preferences under a key built from the id.
 */
#include "cards/Card.h"

#include "framework/common/NumberParse.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

void Card::Init(const CardDataSO& record) {
    cardData = record;
    std::int32_t id = 0;
    // An empty ID skips the parse and reads as 0 without an error; text that fails to parse is
    // logged first.
    if (!record.ID.empty() &&
        framework::NumberParse::Int32(record.ID, id) != framework::NumberParse::Result::Ok) {
        platform::Debug::LogError("Card.Init: the card ID \"" + record.ID +
                                  "\" is not a decimal integer; the card reads as id 0");
        id = 0;
    }
    id_ = id;
    cardName_ = record.NameCard;
    cardClass_ = static_cast<ECardClass>(record.Class);
    cardRarity_ = static_cast<ECardRarity>(record.Rarity);
    rareItem_ = record.rareItem;
    shinyBadge_ = record.shinyBadge;
    star_ = record.Star;
    atk_ = record.ATK;
    hp_ = record.HP;
    description_ = record.Description;
}

std::string Card::IsNewCardKey(int id) {
    return "isNewCard" + std::to_string(id);
}

bool Card::isNewCard() const {
    // The default of 1 makes an id that was never written read as new.
    return platform::PlayerPrefs::GetInt(IsNewCardKey(id_), 1) == 1;
}

void Card::SetisNewCard(bool value) {
    platform::PlayerPrefs::SetInt(IsNewCardKey(id_), value ? 1 : 0);
}
