/*
 * Fills the album page from the card tables and the player's owned cards, and keeps the daily
 * ad-unlock counts in PlayerPrefs. Awake binds the buttons and rolls the counts over; FillData
 * draws the page, calling CheckStatusBtn first so that title, arrows and tabs match the cards
 * below. The shown theme lives in CardDataManager, so SelectCollection writes it there before
 * FillData reads it back. Themes count from 0 while CardDataSO::themeCard counts from 1, hence the
 * theme + 1 in both.
 */
#include "cards/ShowCardDialog.h"

#include <cstdio>
#include <map>

#include "cards/CardStoreDialog.h"
#include "cards/FillCardCtrl.h"
#include "cards/ShelfsDialog.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ECardRarity.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/ui/LayoutPass.h"
#include "services/GameGlobalManager.h"

using platform::GameObject;
using platform::Transform;

namespace {

// Falls back to theme 0 when there is no card data, so the page still gets a title and arrows.
int ShownTheme() {
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    return cards ? cards->currTheme() : 0;
}

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

void ShowCardDialog::Awake() {
    if (closeBtn) closeBtn->onClick.AddListener(this, &ShowCardDialog::OnClose);
    if (buyPackBtn) buyPackBtn->onClick.AddListener(this, &ShowCardDialog::OnBuyPack);
    if (nextBtn) nextBtn->onClick.AddListener([this] { SelectCollection(true); });
    if (prevBtn) prevBtn->onClick.AddListener([this] { SelectCollection(false); });
    ResetDailyCounters();
}

void ShowCardDialog::OnClose() {
    GameGlobalManager::LogEventProxy("collection_screen_click", {"ui_name", "back"});
    Hide(nullptr);
    Brask::DialogManager::Show<ShelfsDialog>(false);
}

void ShowCardDialog::OnBuyPack() {
    GameGlobalManager::LogEventProxy("collection_screen_click", {"ui_name", "card_store"});
    Brask::DialogManager::Show<CardStoreDialog>(true);
}

void ShowCardDialog::SelectCollection(bool isNext) {
    if (CardDataManager* cards = DataManager::Instance()->cardData.get())
        cards->SetcurrTheme(cards->currTheme() + (isNext ? 1 : -1));
    FillData();
    if (tweenPlayer) tweenPlayer->Play();
    GameGlobalManager::LogEventProxy(
        "collection_screen_click",
        {"ui_name", std::string("collection_") + (isNext ? "next" : "prev")});
}

// Exactly one arrow shows: next at theme 0, previous from theme 1 on. SelectCollection adds or
// subtracts one unconditionally, so these two conditions are what bounds the player's switching.
void ShowCardDialog::CheckStatusBtn() {
    const int theme = ShownTheme();
    if (nextBtn) nextBtn->gameObject().SetActive(theme <= 0);
    if (prevBtn) prevBtn->gameObject().SetActive(theme > 0);
    if (collectionImg)
        collectionImg->SetSprite(
            FillCardCtrl::LoadSprite(FillCardCtrl::CollectionTitlePath(theme + 1)));
    if (collectionLabel) collectionLabel->SetText("Collection " + std::to_string(theme + 1));
    if (tabCtrl) tabCtrl->ChangeCollection(theme);
}

void ShowCardDialog::FillData() {
    CheckStatusBtn();
    CardDataManager* cards = DataManager::Instance()->cardData.get();
    const int theme = ShownTheme();
    const int shown = theme + 1;
    // With ThemeSelected() at 0, collection 2 (theme 1) is locked and collection 1 is not. The
    // flag only reaches empty cells; owned cards are drawn the same either way.
    const bool locked = DataManager::Instance()->ThemeSelected() < theme;
    // Taken once for all sections and kept until the end of the method, because the owned maps
    // below hold pointers into this vector.
    const std::vector<CardDataSO> ownedCards =
        cards ? cards->GetListCardUnlock() : std::vector<CardDataSO>{};
    float total = 0;
    for (int i = 0; i < static_cast<int>(cardGroup.size()); ++i) {
        GroupCard* group = cardGroup[static_cast<size_t>(i)].get();
        if (!group) continue;
        std::vector<const CardDataSO*> table;
        if (cards)
            for (const CardDataSO* row : cards->GetAllCardWithRariry(i))
                if (row->themeCard == shown) table.push_back(row);
        // Keyed by ID, and emplace keeps the first entry, so a card held twice counts once. Both
        // this map and the table are narrowed to one rarity and collection, which makes their
        // sizes a valid "owned of total" pair.
        std::map<std::string, const CardDataSO*> owned;
        for (const CardDataSO& card : ownedCards)
            if (card.Rarity == i && card.themeCard == shown) owned.emplace(card.ID, &card);
        group->Clear();
        RowPref* row = nullptr;
        const std::string rarityName = ToString(static_cast<ECardRarity>(i));
        for (int k = 0; k < static_cast<int>(table.size()); ++k) {
            // Every third card starts a row: k = 7 is row 2, cell 1. The row is reset to null
            // first, so that when none can be had its three cards are skipped instead of
            // overwriting the previous row.
            if (k % 3 == 0) {
                const int r = k / 3;
                Transform* rows = group->content.get();
                row = nullptr;
                // The last child of the rows is the "End" spacer, not a row, hence the minus one.
                // With five rows and the spacer, r = 5 fails 5 < 5 and a new row is made;
                // SetSiblingIndex(5) then moves it in front of the spacer.
                if (rows && r < rows->childCount() - 1)
                    row = rows->GetChild(r)->GetComponent<RowPref>();
                else if (rows && rowPref)
                    row = platform::Instantiate(*rowPref, rows);
                if (!row) continue;
                row->gameObject().SetActive(true);
                row->transform().SetSiblingIndex(r);
                row->Clear();
            }
            if (!row) continue;
            const size_t c = static_cast<size_t>(k % 3);
            ItemCardInfor* cell = c < row->itemCard.size() ? row->itemCard[c].get() : nullptr;
            if (!cell) continue;
            cell->gameObject().SetActive(true);
            if (c < row->listText.size() && row->listText[c])
                row->listText[c]->SetText(TwoDigits(k + 1));
            const std::string cellName = rarityName + " " + TwoDigits(k + 1);
            const CardDataSO& card = *table[static_cast<size_t>(k)];
            if (auto it = owned.find(card.ID); it != owned.end()) {
                // The leading :: names the class, which the member of the same name hides here.
                // The tile is filled from the player's own entry, not from the table row.
                if (!ItemCardInforUI) continue;
                ::ItemCardInforUI* tile = cell->GetItemCard(*ItemCardInforUI);
                if (!tile) continue;
                tile->gameObject().SetName(cellName);
                tile->SetInfo(*it->second, false);
            } else {
                if (!cardEmpty) continue;
                EmptyCard* empty = cell->GetEmptyCard(*cardEmpty);
                if (!empty) continue;
                empty->gameObject().SetName(cellName);
                empty->Init(card, locked);
            }
        }
        // Runs before the group's own FillData, whose results add up to the height given to the
        // scrolled content after the loop.
        platform::LayoutPass::RunAll(true);
        total += group->FillData(static_cast<int>(owned.size()), static_cast<int>(table.size()));
    }
    if (content) content->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, total);
}

int ShowCardDialog::CountUnlockCommon() {
    return platform::PlayerPrefs::GetInt(kCountUnlockCommonKey, 0);
}
void ShowCardDialog::SetCountUnlockCommon(int value) {
    platform::PlayerPrefs::SetInt(kCountUnlockCommonKey, value);
}
int ShowCardDialog::CountUnlockEpic() {
    return platform::PlayerPrefs::GetInt(kCountUnlockEpicKey, 0);
}
void ShowCardDialog::SetCountUnlockEpic(int value) {
    platform::PlayerPrefs::SetInt(kCountUnlockEpicKey, value);
}
int ShowCardDialog::CountUnlockLegend() {
    return platform::PlayerPrefs::GetInt(kCountUnlockLegendKey, 0);
}
void ShowCardDialog::SetCountUnlockLegend(int value) {
    platform::PlayerPrefs::SetInt(kCountUnlockLegendKey, value);
}
int ShowCardDialog::DaySaveUnlockCard() {
    return platform::PlayerPrefs::GetInt(kDaySaveUnlockCardKey, 0);
}
void ShowCardDialog::SetDaySaveUnlockCard(int value) {
    platform::PlayerPrefs::SetInt(kDaySaveUnlockCardKey, value);
}

// Packs the date so that integer order is date order: 9 March 2024 becomes 20240309, below
// 20240401.
int ShowCardDialog::Today() {
    platform::DateTime now = platform::Clock::Now();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

// A missing day reads as 0, which is below every date, so the first run also writes zero counts.
// On the same day the counts stay as they are and only the day is written again.
void ShowCardDialog::ResetDailyCounters() {
    const int today = Today();
    platform::StoreTransaction reset;  // the counts with their day
    if (DaySaveUnlockCard() < today) {
        SetCountUnlockCommon(0);
        SetCountUnlockEpic(0);
        SetCountUnlockLegend(0);
    }
    SetDaySaveUnlockCard(today);
}
