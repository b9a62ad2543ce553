#pragma once

#include <string>
#include <vector>

#include "cards/CardDetail.h"
#include "cards/EmptyCard.h"
#include "data/CardDataSO.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// The album's ad-unlock panel for a missing card: its silhouette and the ads watched of those
// required. Each rewarded ad (or each tap, with no-ads owned) counts one; the last one unlocks
// the card into the collection. Progress is saved per card and never reset.
class WatchAdsPanel : public platform::Behaviour {
public:
    static constexpr const char* kCountKey = "count_ads_unlock_";  // + the card's ID
    static constexpr const char* kPlacement = "watch_ads_unlock_card";

    platform::Ref<CardDetail> _itemCardInforUI;
    platform::Ref<platform::Button> _btnClose;
    platform::Ref<platform::Button> _btnGetAds;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> statusAdsTxt;
    std::vector<platform::Ref<platform::Sprite>> listMask;  // the face's silhouette by rarity
    CardDataSO _cardData;
    platform::Ref<EmptyCard> _emptyTf;  // the cell that opened the panel
    int _requireAds = 0;

    static int GetCountWatchAdsUnlock(const std::string& id);
    static void SetCountWatchAdsUnlock(const std::string& id, int value);
    // Ads required: 1 for Common, Rare and Unique, 2 for Epic, 3 for Legendary, 0 otherwise.
    static int GetRequire(int rarity);

    void Awake() override;

    // Fills the panel for the card and the cell and shows it.
    void SetInfo(const CardDataSO& cardData, EmptyCard& emptyTf);
    // The ad button: one ad counted at once with no-ads owned, else after a watched rewarded ad.
    void GetFreeAds();
    // One ad counted.
    void ActionGetCard();
    void Hide();
};
