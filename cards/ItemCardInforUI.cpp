/*
 * Fills a card tile from a card's data and handles taps on it. SetInfo stores the card and its
 * equip flag, which OnClick later uses to choose between opening the card popup and swapping the
 * card in the deck editor. The tile reaches the editor and the popup only through optional
 * callbacks, so it also works where none are set.
 */
#include "cards/ItemCardInforUI.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cards/CardPicture.h"
#include "cards/CardTileLinks.h"
#include "cards/ShowCardDialog.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "framework/common/NumberParse.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Log.h"
#include "services/GameGlobalManager.h"

namespace {

platform::Sprite* At(const std::vector<platform::Ref<platform::Sprite>>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<size_t>(index)].get();
}

// The ID as the table's integer key; 0 when it is not a decimal integer.
int IdNumber(const std::string& id) {
    std::int32_t v = 0;
    return framework::NumberParse::Int32(id, v) == framework::NumberParse::Result::Ok ? v : 0;
}

}  // namespace

void ItemCardInforUI::Awake() {
    if (_buttonClick) _buttonClick->onClick.AddListener(this, &ItemCardInforUI::OnClick);
}

void ItemCardInforUI::SetInfo(const CardDataSO& cardData, bool isEquipCard) {
    // Kept for OnClick, which runs long after this call.
    _cardData = cardData;
    _isEquipCard = isEquipCard;
    if (_nameText) _nameText->SetText(cardData.NameCard);
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    auto rarity = static_cast<ECardRarity>(cardData.Rarity);
    // Without card data the pictures stay as they were and the stats below come from a default
    // record.
    if (cards) {
        if (_iconTypeAttack)
            _iconTypeAttack->SetSprite(At(cards->iconTypeAttacks, cardData.TypeAttack));
        if (_iconCard)
            _iconCard->SetSprite(CardPicture(*cards, cardData.ID, rarity, cardData.Star));
        if (_iconClass) _iconClass->SetSprite(cards->GetIconClass(cardData.Class));
        if (_bgCard) _bgCard->SetSprite(cards->GetBGCard(rarity));
    }
    // Sets each star both ways, since a reused tile may have shown more: with Star 3, indices 0 to
    // 2 are on and the rest off.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->SetActive(static_cast<int>(i) < cardData.Star);
    CardDataSO stats =
        cards ? cards->GetDataStats(IdNumber(cardData.ID), rarity, cardData.Star) : CardDataSO{};
    if (_atkText) _atkText->SetText(std::to_string(stats.ATK));
    if (_hpText) _hpText->SetText(std::to_string(stats.HP));
}

std::string ItemCardInforUI::TapName(const CardDataSO& card, bool equipped) {
    std::string name = std::string(equipped ? "card_equiped_" : "card_") +
                       ToString(static_cast<ECardRarity>(card.Rarity)) + "_" + card.ID;
    // The unsigned char parameter matters: tolower is undefined for negative values, which plain
    // char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// The line breaks keep neighbouring numbers apart: rarity 1 with star 12 would otherwise match
// rarity 11 with star 2. The equip flag and StatusCard are not part of the key.
std::string ItemCardInforUI::ShownKey(const CardDataSO& card) {
    return card.ID + '\n' + std::to_string(card.Rarity) + '\n' + std::to_string(card.Star) + '\n' +
           std::to_string(card.Class) + '\n' + std::to_string(card.TypeAttack) + '\n' +
           card.NameCard;
}

void ItemCardInforUI::OnClick() {
    platform::Debug::Log("Click Card: " + _cardData.ID);
    CardTileLinks& links = CardTileLinks::Current();
    const bool editorShowing = links.deckEditorShowing && links.deckEditorShowing();
    // -1 stands for no selection, which is also the result when no editor callback is set.
    const int chosen = links.deckEditorSelection ? links.deckEditorSelection() : -1;
    // Only an equipped tile tapped while a selection is active goes on to the swap; other taps
    // open the popup, which gets true only for an equippable card not yet equipped.
    if (chosen == -1 || StatusCard != EStatusCard::Equipped) {
        if (links.showCardPopup)
            links.showCardPopup(_cardData, _isEquipCard && StatusCard != EStatusCard::Equipped);
        // The editor takes precedence over the collection dialog, and with neither present nothing
        // is logged.
        const char* event = editorShowing ? "pvp_modify_screen_click"
                            : Brask::DialogManager::Get<ShowCardDialog>()
                                ? "collection_screen_click"
                                : nullptr;
        if (event) GameGlobalManager::LogEventProxy(event, {"ui_name", TapName(_cardData, false)});
        return;
    }
    if (links.deckEditorSwap) links.deckEditorSwap(IdNumber(_cardData.ID));
    GameGlobalManager::LogEventProxy("pvp_modify_screen_click",
                                     {"ui_name", TapName(_cardData, true)});
}
