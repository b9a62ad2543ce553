#pragma once

#include <string>
#include <vector>

#include "cards/EmptyCard.h"
#include "cards/GroupCard.h"
#include "cards/ItemCardInforUI.h"
#include "cards/RowPref.h"
#include "cards/TabCtrl.h"
#include "cards/WatchAdsPanel.h"
#include "data/CardDataSO.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/world/ParticleSystem.h"

// The album: one scrolling page of the shown collection (CardDataManager::currTheme) with a
// section per rarity, every card of the collection in table order, owned cards as tiles and
// missing ones as empty cells from which rewarded ads unlock them, under daily caps per rarity
// group that start again on the first creation of the album on a later day.
class ShowCardDialog : public Brask::Dialog {
public:
    static constexpr const char* kCountUnlockCommonKey = "count_unlock_common";
    static constexpr const char* kCountUnlockEpicKey = "count_unlock_Epic";
    static constexpr const char* kCountUnlockLegendKey = "count_unlock_legend";
    static constexpr const char* kDaySaveUnlockCardKey = "day_save_unlock_card";

    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> buyPackBtn;
    platform::Ref<::ItemCardInforUI> ItemCardInforUI;  // template of the owned-card tile
    platform::Ref<EmptyCard> cardEmpty;                // template of the missing-card cell
    platform::Ref<RowPref> rowPref;                    // template of a row
    std::vector<platform::Ref<GroupCard>> cardGroup;   // by rarity
    platform::Ref<TabCtrl> tabCtrl;
    platform::Ref<WatchAdsPanel> watchAdsPanel;
    platform::Ref<platform::ParticleSystem> fxUnlock;
    platform::Ref<platform::Button> nextBtn;
    platform::Ref<platform::Button> prevBtn;
    platform::Ref<platform::RectTransform> content;
    platform::Ref<platform::Image> collectionImg;
    platform::Ref<platform::TweenPlayer> tweenPlayer;
    // Optional: the shown collection's name ("Collection 1") for text front ends.
    platform::Ref<platform::Text> collectionLabel;

    // Binds the buttons, then the daily reset of the ad-unlock counters.
    void Awake() override;

    void FillData();
    void CheckStatusBtn();
    void SelectCollection(bool isNext);

    // Cards unlocked by ads today: Common, Rare and Unique together; Epic; Legendary.
    static int CountUnlockCommon();
    static void SetCountUnlockCommon(int value);
    static int CountUnlockEpic();
    static void SetCountUnlockEpic(int value);
    static int CountUnlockLegend();
    static void SetCountUnlockLegend(int value);
    // The day the counters belong to: year × 10000 + month × 100 + day.
    static int DaySaveUnlockCard();
    static void SetDaySaveUnlockCard(int value);
    static int Today();

    // True when today's cap of the rarity's group is reached (3, 2 and 1 a day).
    static bool CheckLimitCard(int rarity);
    // The toast of the group's cap; empty for rarities without one.
    static std::string LimitMessage(int rarity);
    // The ad-unlock panel for a missing card, or the cap's toast.
    void ShowWatchAdsDetail(const CardDataSO& cardDataSO, EmptyCard& emptyTf);
    // Turns the cell of emptyTf into the card's tile with the unlock effect and sound, and
    // counts the unlock for today.
    void GenCard(const CardDataSO& cardDataSO, platform::Transform& emptyTf);

private:
    void OnClose();
    void OnBuyPack();
    void ResetDailyCounters();
};

// The album as authored, hidden, under the dialog root: the bar with "Back", "CardStore", the
// collection title and "PrevCollection"/"NextCollection", the tabs "TabCommon" to "TabUltimate",
// the scrolling sections "Common" to "Ultimate" (rows of three cells; a tile or empty card is
// named after its section and number, "Rare 07"), and the hidden "WatchAdsPanel" with "Close"
// and "WatchAd".
ShowCardDialog* BuildShowCardDialog(platform::Transform& dialogRoot);
