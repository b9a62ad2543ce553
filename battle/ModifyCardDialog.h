#pragma once

#include <vector>

#include "cards/CardTileLinks.h"
#include "cards/ItemCardInforUI.h"
#include "data/CardDataSO.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// The deck editor: the battle deck's tiles above every other owned card (the inventory, by
// scaled attack plus health). A card chosen in the card popup replaces the deck card tapped
// next; auto fill takes the strongest owned cards. The deck is saved when the editor opens and
// when it closes; closing goes back to the opponent search.
//
// The inventory's grid does not scroll: tiles are built only for the cards whose cells meet
// the screen (`_listCardInfoUIInventory` holds the first cards' tiles); the other cards are in
// `_listCardInventory` alone.
class ModifyCardDialog : public Brask::Dialog {
public:
    std::vector<CardDataSO> _listCardEquipped;
    std::vector<CardDataSO> _listCardInventory;
    int selectedInventoryID = -1;
    int selectedEquipID = -1;
    platform::Ref<platform::Text> _scoreText;
    platform::Ref<ItemCardInforUI> tileTemplate;
    platform::Ref<platform::Transform> _boardCardsEquipped;
    platform::Ref<platform::Transform> _boardCardsInventory;
    platform::Ref<platform::Button> _autoFillButton;
    platform::Ref<platform::Button> _closeButton;
    std::vector<platform::Ref<ItemCardInforUI>> _listCardInfoUIEquipped;
    std::vector<platform::Ref<ItemCardInforUI>> _listCardInfoUIInventory;
    float _timeStartShow = 0;
    platform::Ref<platform::GameObject> highlightTemplate;

    void Show(Action onShow) override;
    void Hide(Action onHide) override;

    void ShowScore();
    void ShowListCardsEquip();
    void ShowListCardInventory();
    // Chooses the inventory card of that ID (the first such inventory card).
    void OnInventorySlotClicked(int idCard);
    // Chooses exactly that inventory card (its ID and rarity).
    void OnInventorySlotClicked(const CardDataSO& card);
    void OnEquipSlotClicked(int index);
    void SwapCards();
    void AutoFill();
    void OnClickClose();
    bool IsCheckCanEquip() const { return selectedInventoryID != -1; }

    static int Atk(const CardDataSO& card);
    static int Hp(const CardDataSO& card);

    // How many of the inventory's first cells meet the screen (whole rows of the grid).
    size_t InventoryCellsInView() const;
    // A tile outside every screen showing inventory card `index` as its cell's tile would
    // (null past the inventory): how a text front end lists the cards without a tile.
    ItemCardInforUI* SpareInventoryTile(size_t index);

    // Binds the two buttons.
    void Wire();
    // The card tiles' ways to the registered editor and the card popup.
    static void InstallTileLinks(CardTileLinks& links);

private:
    ItemCardInforUI* AddDeckTile(const CardDataSO& card);
    void ClearDeck();
    std::vector<CardDataSO> OwnedByStrength() const;
    int selectedInventoryRarity_ = -1;  // the chosen card's rarity, -1 for any
    platform::Ref<ItemCardInforUI> spareTile_;
};

ModifyCardDialog* BuildModifyCardDialog(platform::Transform& dialogRoot);
