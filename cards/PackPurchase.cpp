/*
 * Keeps a gold purchase alive across a stopped run by storing it as a JSON mark until its pack is
 * recorded. The store tile writes the mark with the payment and clears it with the pack. If the
 * run stops in between, CompleteInterrupted reads the mark, checks it against the catalogue and
 * carries out the recording from the mark alone, without the tile.
 */
#include "cards/PackPurchase.h"

#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/IngameCardBoxDialog.h"
#include "cards/RewardPacks.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ResData.h"
#include "data/TrackingData.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/save/PlayerPrefsUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"

using platform::PlayerPrefs;

void PackPurchase::Remember(const PendingPackPurchase& purchase) {
    PlayerPrefs::SetString(kPendingKey, platform::ToJson(purchase));
}

std::optional<PendingPackPurchase> PackPurchase::Pending() {
    // `paid` is absent from marks of older versions.
    return Brask::Save::PlayerPrefsUtils::GetRecord<PendingPackPurchase>(
        kPendingKey, "the pending gold pack purchase",
        {"rarityCard", "ID", "price", "levelUnlock", "goldBefore", "packId"});
}

void PackPurchase::Forget() {
    PlayerPrefs::DeleteKey(kPendingKey);
}

bool PackPurchase::HasMark() {
    return PlayerPrefs::HasKey(kPendingKey);
}

void PackPurchase::ReportKeptAside() {
    for (const auto& [key, what] :
         {std::pair{kPendingKey, "A gold pack purchase"},
          std::pair{RewardPacks::kOwedKey, "A record of reward packs owed"}})
        if (PlayerPrefs::KeptAside(key))
            platform::Debug::LogError(std::string(what) + " (key '" + key +
                                      "') could not be read and is kept in the preference "
                                      "store's aside table; nothing is delivered from it until "
                                      "it is restored or removed");
}

void PackPurchase::LogGoldSpent(int price) {
    // The price is passed as a positive number; the direction is carried by "decrease".
    GameGlobalManager::LogEventProxy(
        TrackingData::ResourceChangeEventName,
        {TrackingData::CurrencyTypeParamName, "gold", TrackingData::ChangeTypeParamName, "decrease",
         TrackingData::ValueParamName, std::to_string(price), TrackingData::ReasonParamName,
         "buy_pack_card"});
}

bool PackPurchase::AnalyticsReady() {
    QORFirebaseManager* analytics = QORFirebaseManager::Instance();
    return analytics && analytics->inited();
}

// Null when the list is still empty after loading. The pointer leads into the service's own list,
// so it holds only while that list is not changed.
DataItemPack* PackPurchase::Catalogue(CardDataManager& cards) {
    if (cards.dataItemPack.empty()) cards.LoadDataItemPackShop();
    return cards.dataItemPack.empty() ? nullptr : &cards.dataItemPack.front();
}

bool PackPurchase::CompleteInterrupted() {
    std::optional<PendingPackPurchase> p = Pending();
    if (!p) return false;
    CardDataManager* cards = CardLinks::Cards();
    DataItemPack* catalogue = cards ? Catalogue(*cards) : nullptr;
    const auto rarity = static_cast<ECardRarity>(p->rarityCard);
    auto* row = catalogue ? catalogue->Row(rarity) : nullptr;
    // Without a catalogue the mark cannot be judged, so it stays in place for a later attempt
    // instead of being set aside.
    if (!catalogue) return false;
    // The ID is used as an index into the row below: a row of 10 packs accepts 0 to 9.
    if (!row || p->ID < 0 || p->ID >= static_cast<int>(row->size()) || p->price < 0) {
        // Paid for: kept, never dropped, and named at every start.
        PlayerPrefs::KeepAside(kPendingKey, "the pending gold pack purchase names no store pack");
        return false;
    }
    // The pack was already delivered, so only the leftover mark goes, with no second draw and no
    // second charge.
    if (cards->GetCardBoughtItemShop(rarity, p->ID)) {
        Forget();
        return false;
    }
    DataManager* data = CardLinks::Data();
    ResData* res = data ? data->resData.get() : nullptr;
    {
        // Recorded as the end of a coin stream records it: one commit, then the spending
        // logged. An older mark stored before its payment takes the gold when it was not.
        PlayerPrefs::Transaction record;
        // An unchanged balance means that the gold was never taken: with goldBefore 900 and price
        // 300, a balance of 900 is charged now, while 600 shows that the payment went through.
        if (!p->paid && res && res->Gold() == p->goldBefore && p->price > 0)
            CardLinks::AddGold(-p->price);
        if (auto* screen = Brask::DialogManager::Get<IngameCardBoxDialog>())
            screen->SetPackId(p->packId);
        cards->AddCardBoughtItemShop((*row)[static_cast<size_t>(p->ID)]);
        if (data) data->SetCountCardBought(data->CountCardBought() + 1);
        CardLinks::PlayOneShot("pack_buy", 1, 1);
        CardManager::Instance()->SpawnPackCard(rarity, CardLinks::PackSpawnPoint(), false,
                                               p->levelUnlock);
        // Inside the transaction on purpose: a stop before the commit leaves the mark with nothing
        // recorded, and the next attempt starts afresh.
        Forget();
    }
    LogGoldSpent(p->price);
    Brask::DialogManager::Show<IngameCardBoxDialog>(true);
    return true;
}
