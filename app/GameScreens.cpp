/*
 * Reports on the running game by reading its live scene objects: what is open, what can be tapped,
 * why a button or cover does not answer, and the player's counters. The functions look their
 * objects up on every call and keep no state between calls, so where the object is missing they
 * give an empty result or the default screens. The results carry plain object pointers, so they
 * hold only while those objects live and should be used before the scene changes.
 */
#include "app/GameScreens.h"

#include <string>

#include "SDKTemplate/PanelReward.h"
#include "battle/GameBattle.h"
#include "battle/ModifyCardDialog.h"
#include "cards/CardStoreDialog.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/ItemPackShopUI.h"
#include "cards/PackCardUI.h"
#include "cards/PromoCard.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "home/HomeUI.h"
#include "minigames/MemorizeCardController.h"
#include "minigames/SelectMiniGameButton.h"
#include "platform/core/Objects.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/WorldTaps.h"
#include "shell/GiftBoxBtnCtrl.h"
#include "shell/ItemQuest.h"
#include "shell/QuestDialog.h"
#include "shell/SettingButtonStatus.h"

namespace tallyfold {

using namespace platform;

// Walks the dialog root's children from last to first, because later children are drawn in front:
// children A, B, C are listed as C, B, A.
std::vector<ScreenEntry> OpenDialogs() {
    Brask::DialogManager* registry = Brask::DialogManager::Instance();
    // A missing registry and an unset root both fall back to the default screens. A registry with
    // nothing open gives an empty list instead.
    Transform* root = registry ? registry->parrentAllDialog.get() : nullptr;
    if (!root) return DefaultScreens();
    std::vector<ScreenEntry> out;
    for (int i = root->childCount() - 1; i >= 0; --i) {
        GameObject& child = root->GetChild(i)->gameObject();
        // The reward pop-up is a panel of its own holder, listed while it is open.
        if (auto* popup = child.GetComponent<PanelReward>()) {
            // The holder can be active while its panel is closed, so the panel's own state
            // decides. The continue below keeps the holder itself from being listed as a dialog
            // too.
            if (popup->uiElement && popup->uiElement->gameObject().activeInHierarchy())
                out.push_back({"PanelReward", &popup->uiElement->gameObject()});
            continue;
        }
        if (!child.activeInHierarchy() || !child.GetComponent<Brask::Dialog>()) continue;
        const std::string& name = child.name();
        // Keeps what follows the last slash: "UI/Toast" is listed as "Toast", and a name without a
        // slash stays whole.
        const size_t slash = name.rfind('/');
        out.push_back({slash == std::string::npos ? name : name.substr(slash + 1), &child});
    }
    return out;
}

// Tiles stand for the first cards of the inventory, so the rows without one start at index
// `built`. With 30 cards and 12 tiles there are 18 rows, and row 0 is card index 12.
std::vector<UnbuiltRows> DeckEditorRows() {
    auto* editor = Brask::DialogManager::Get<ModifyCardDialog>();
    if (!editor || !editor->gameObject().activeInHierarchy() || !editor->_boardCardsInventory)
        return {};
    const size_t built = editor->_listCardInfoUIInventory.size();
    // Must come before the subtraction below: both sizes are unsigned, and more tiles than cards
    // would wrap to a huge count.
    if (built >= editor->_listCardInventory.size()) return {};
    // The two callbacks run after this function has returned, so they hold a Ref and test it on
    // each call rather than keep the plain pointer.
    Ref<ModifyCardDialog> ref(editor);
    return {{&editor->_boardCardsInventory->gameObject(),
             static_cast<int>(editor->_listCardInventory.size() - built),
             [ref, built](int row) -> GameObject* {
                 ItemCardInforUI* tile =
                     ref ? ref->SpareInventoryTile(built + static_cast<size_t>(row)) : nullptr;
                 return tile ? &tile->gameObject() : nullptr;
             },
             [ref, built](int row) {
                 // The inventory may have shrunk since the rows were listed, so the index is
                 // checked again and a row past the end gives an empty key.
                 const size_t index = built + static_cast<size_t>(row);
                 return ref && index < ref->_listCardInventory.size()
                            ? ItemCardInforUI::ShownKey(ref->_listCardInventory[index])
                            : std::string();
             }}};
}

StateLines PlayerState() {
    // Looked up, never made: the splash scene has no player-data root.
    DataManager* data = FindObjectOfType<DataManager>();
    // Gold and gems are read through resData, so without it no line is given at all rather than a
    // partial list.
    if (!data || !data->resData) return {};
    auto text = [](int v) { return std::to_string(v); };
    return {{"gold", text(data->resData->Gold())},
            {"gems", text(data->resData->Gem())},
            {"minigames_started", text(data->CountPlayMiniGame())},
            {"minigames_ended", text(data->CountPlayMiniGameEnd())},
            {"packs_bought", text(data->CountCardBought())},
            {"login_days", text(data->LoginDay())},
            {"pvp_score", text(data->ScorePVP())},
            {"pvp_played", text(data->CountPlayPVP())},
            {"pvp_won", text(data->CountWinPVP())}};
}

std::vector<TappableEntry> MemoryCards() {
    std::vector<TappableEntry> out;
    auto* round = FindObjectOfType<MemorizeCardController>();
    if (!round) return out;
    for (size_t i = 0; i < round->_listMem.size(); ++i) {
        CardMemorize* card = round->_listMem[i].get();
        // Skipped cards still use up their number, so the others keep theirs: once card 2 is gone,
        // the list reads card 1, card 3.
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        // The name is read only for a card that is face up, so the list does not give away a
        // hidden one.
        const std::string face =
            card->FaceUp() ? card->CardData().CardDataSO.NameCard : "face down";
        out.push_back({"card " + std::to_string(i + 1) + ": " + face,
                       AimAtWorldObject(card->gameObject()).screenPoint, &card->gameObject()});
    }
    return out;
}

namespace {

// Whether `go` is `part` or lies inside it.
bool Within(const GameObject& go, const GameObject* part) {
    // A null part gives false, so callers can pass fields that are not set.
    return part && (&go == part || go.transform().IsChildOf(part->transform()));
}

}  // namespace

// Tries a settings switch first, then the gift box, then the nearest quest, shop tile or mini-game
// tile around the button. The first text of a note is a state, the second a reason.
ButtonNote GameButtonNote(GameObject& button) {
    if (auto* sw = button.GetComponent<SettingButtonStatus>()) {
        // Icon 1 means on and icon 0 means off, matched by sprite identity. The size test covers
        // both indices, and a sprite that is neither falls through to the knob's position.
        if (sw->_icon && sw->_icons.size() > 1 && sw->_icon->sprite()) {
            if (sw->_icon->sprite() == sw->_icons[1].get()) return {"on", ""};
            if (sw->_icon->sprite() == sw->_icons[0].get()) return {"off", ""};
        }
        // Before its first change: where the knob stands (on to the right).
        if (sw->_iconClick)
            if (RectTransform* knob = sw->_iconClick->rectTransform())
                return {knob->anchoredPosition().x > 0 ? "on" : "off", ""};
        // A switch whose state cannot be told ends here with an empty note and is not searched for
        // in the rows below.
        return {};
    }
    // The gift box's button lies in the box: found going up, not by searching every object
    // for each listed button.
    for (Transform* t = &button.transform(); t; t = t->parent())
        if (auto* gift = t->gameObject().GetComponent<GiftBoxBtnCtrl>();
            gift && gift->m_BtnAdsReward && &gift->m_BtnAdsReward->gameObject() == &button)
            return {"", !gift->isCoolDown ? "locked"
                        : gift->m_TimeFreeSpinTxt
                            ? "the next gift in " + gift->m_TimeFreeSpinTxt->text()
                            : "the next gift is on its way"};
    // The nearest ancestor of one of these three types decides. If it has no reason to give, the
    // break stops the climb, so an outer object cannot claim the button.
    for (Transform* t = &button.transform(); t; t = t->parent()) {
        if (auto* quest = t->gameObject().GetComponent<ItemQuest>()) {
            // Whether the button can be pressed is not tested here, so the text fits a button
            // already known not to answer.
            if (quest->_btnCollect && &quest->_btnCollect->gameObject() == &button)
                return {"", quest->claimed() ? "claimed" : "not done yet"};
            break;
        }
        if (auto* tile = t->gameObject().GetComponent<ItemPackShopUI>()) {
            if (tile->isSpecial && tile->buyButton && &tile->buyButton->gameObject() == &button)
                return {"", "opens once 9 packs of its row are bought"};
            break;
        }
        if (auto* game = t->gameObject().GetComponent<SelectMiniGameButton>()) {
            // Applies to every button inside a locked tile, not to one particular button.
            if (!game->isUnlock) return {"", "locked"};
            break;
        }
    }
    return {};
}

// Climbs from the blocker to the scene's root and asks each owner on the way whether the blocker
// is, or lies in, one of its covers. Unlike in GameButtonNote, an owner that does not match does
// not end the climb, so a row inside a larger screen still leaves that screen to be asked. The
// innermost match wins.
std::string GameBlockerNote(GameObject& blocker) {
    for (Transform* t = &blocker.transform(); t; t = t->parent()) {
        GameObject& up = t->gameObject();
        if (auto* home = up.GetComponent<HomeUI>()) {
            if (Within(blocker, home->_objBlock.get()))
                return "the first visit's tutorial block (BuyPack answers)";
            if (Within(blocker, home->_handTutorial.get()) ||
                Within(blocker, home->_handTutorialBuyPack.get()))
                return "a tutorial hint";
        }
        if (auto* row = up.GetComponent<PackCardUI>())
            if (Within(blocker, row->_blockImageTutorial.get()))
                return "the cover of a locked row (it opens as the collection fills)";
        if (auto* store = up.GetComponent<CardStoreDialog>())
            if (Within(blocker, store->_objBlock.get()))
                return "a cover while the coins fly (wait)";
        if (auto* quests = up.GetComponent<QuestDialog>())
            if (Within(blocker, quests->_buttonBlock.get()))
                return "a cover while the rewards are claimed (wait)";
        if (auto* box = up.GetComponent<IngameCardBoxDialog>())
            if (Within(blocker, box->_handTut.get())) return "a tutorial hint";
        if (auto* tile = up.GetComponent<ItemPackShopUI>())
            if (Within(blocker, tile->animBuyPack.get())) return "a tutorial hint";
        if (auto* promo = up.GetComponent<PromoCard>())
            if (Within(blocker, promo->handTutorialOpenCard.get())) return "a tutorial hint";
    }
    return {};
}

std::vector<std::string> BattleNotices() {
    GameBattle* battle = FindObjectOfType<GameBattle>();
    return battle ? battle->StatusLines() : std::vector<std::string>{};
}

}  // namespace tallyfold
