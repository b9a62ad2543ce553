#pragma once

#include <string>

#include "data/CardDataSO.h"
#include "data/ECardClass.h"
#include "data/ECardRarity.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

// The base of the 3D card objects that show one card record (the revealed pack card, the
// battle card, the runner's card). Only subclasses are placed on objects.
//
// Init is deliberately not virtual. A subclass with more to set up declares its own
// Init(const CardDataSO&) (virtual if its own subclasses refine it), which hides this one and
// calls Card::Init first. A call through a Card pointer or reference then runs only this base
// Init, and a call through the subclass runs the subclass's: the subclass's function lives in
// a slot of its own and never overrides this one.
class Card : public platform::Behaviour {
public:
    // Copies the record's values (attack and health unscaled) and keeps the record.
    void Init(const CardDataSO& cardData);
    const CardDataSO& GetCardData() const { return cardData; }

    int Id() const { return id_; }
    void SetId(int value) { id_ = value; }
    const std::string& CardName() const { return cardName_; }
    void SetCardName(std::string value) { cardName_ = std::move(value); }
    // Never filled by Init; subclasses keep their own picture.
    platform::Sprite* CardIcon() const { return cardIcon_.get(); }
    void SetCardIcon(platform::Sprite* value) { cardIcon_ = value; }
    ECardClass CardClass() const { return cardClass_; }
    void SetCardClass(ECardClass value) { cardClass_ = value; }
    ECardRarity CardRarity() const { return cardRarity_; }
    void SetCardRarity(ECardRarity value) { cardRarity_ = value; }
    bool RareItem() const { return rareItem_; }
    void SetRareItem(bool value) { rareItem_ = value; }
    bool ShinyBadge() const { return shinyBadge_; }
    void SetShinyBadge(bool value) { shinyBadge_ = value; }
    int Star() const { return star_; }
    void SetStar(int value) { star_ = value; }
    int Atk() const { return atk_; }
    void SetAtk(int value) { atk_ = value; }
    int Hp() const { return hp_; }
    void SetHp(int value) { hp_ = value; }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }

    // The new-card mark of this card's id, shared by every card object and rarity with that
    // id: the preference integer "isNewCard" + Id (default 1); true exactly when it is 1.
    // Writing stores 1 or 0 and does not flush the store.
    bool isNewCard() const;
    void SetisNewCard(bool value);
    static std::string IsNewCardKey(int id);

    // The record given to Init (this card's copy of it).
    CardDataSO cardData;

protected:
    Card() = default;
    Card(const Card&) = default;

private:
    int id_ = 0;
    std::string cardName_;
    platform::Ref<platform::Sprite> cardIcon_;
    ECardClass cardClass_ = ECardClass::Metal;
    ECardRarity cardRarity_ = ECardRarity::Common;
    bool rareItem_ = false;
    bool shinyBadge_ = false;
    int star_ = 0;
    int atk_ = 0;
    int hp_ = 0;
    std::string description_;
};
