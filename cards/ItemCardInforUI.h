#pragma once

#include <vector>

#include "data/CardDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Where a card tile sits: the album, or the deck and the inventory of the deck editor.
enum class EStatusCard { None = 0, Equipped = 1, Inventory = 2 };

// A card tile: the card's picture, rarity background, class and attack-type icons, stars, name,
// and its scaled attack and health. A tap opens the card popup, or, on a deck tile of the deck
// editor while an inventory card is chosen, swaps that card into the deck.
class ItemCardInforUI : public platform::Behaviour {
public:
    EStatusCard StatusCard = EStatusCard::None;
    platform::Ref<platform::Image> _bgCard;
    platform::Ref<platform::Image> _iconCard;
    platform::Ref<platform::Image> _iconClass;
    platform::Ref<platform::Image> _iconTypeAttack;
    std::vector<platform::Ref<platform::GameObject>> _stars;
    platform::Ref<platform::Text> _nameText;  // optional
    platform::Ref<platform::Text> _atkText;
    platform::Ref<platform::Text> _hpText;
    platform::Ref<platform::Button> _buttonClick;  // optional: a tap calls OnClick
    CardDataSO _cardData;
    bool _isEquipCard = false;
    platform::Ref<platform::GameObject> _vfxSelectCard;  // the deck tile's highlight

    void Awake() override;

    void SetInfo(const CardDataSO& cardData, bool isEquipCard);
    void OnClick();

    platform::GameObject* VfxSelect() const { return _vfxSelectCard.get(); }
    void SetVfxSelect(platform::GameObject* obj) { _vfxSelectCard = obj; }
    const CardDataSO& GetData() const { return _cardData; }

    // "card_" (or "card_equiped_") + the rarity's name + "_" + the ID, in lower case.
    static std::string TapName(const CardDataSO& card, bool equipped);
    // The fields of a card SetInfo shows, as one text: cards with the same key show alike.
    static std::string ShownKey(const CardDataSO& card);
};
