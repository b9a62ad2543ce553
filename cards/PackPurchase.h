#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "data/DataItemPack.h"
#include "data/ItemPackShopData.h"
#include "platform/storage/Json.h"

class CardDataManager;

// A gold purchase of the card store between the payment (at the tap) and the end of the coin
// stream, when the pack is recorded. The store keeps it in the preference store for that
// time, so a run that stops in between is completed at the next start: the pack is recorded,
// counted and spawned for opening, and the gold stays spent.
struct PendingPackPurchase {
    int rarityCard = 0;
    int ID = 0;
    int price = 0;
    int levelUnlock = 0;  // the tile's level number, the pack index of the drawing
    int goldBefore = 0;   // the balance before the payment
    std::string packId;
    // Stored with the payment. A mark without it comes from a version that stored the mark
    // before the payment, which the balance tells apart.
    bool paid = false;

    static constexpr auto jsonFields =
        std::tuple{platform::JsonField{"rarityCard", &PendingPackPurchase::rarityCard},
                   platform::JsonField{"ID", &PendingPackPurchase::ID},
                   platform::JsonField{"price", &PendingPackPurchase::price},
                   platform::JsonField{"levelUnlock", &PendingPackPurchase::levelUnlock},
                   platform::JsonField{"goldBefore", &PendingPackPurchase::goldBefore},
                   platform::JsonField{"packId", &PendingPackPurchase::packId},
                   platform::JsonField{"paid", &PendingPackPurchase::paid}};
};

class PackPurchase {
public:
    static constexpr const char* kPendingKey = "card_store_pending_pack";

    // Stored before the gold is taken; durable when it returns.
    static void Remember(const PendingPackPurchase& purchase);
    // None when nothing is pending; a stored value that does not read exactly is kept aside
    // in the store (named at every start, see ReportKeptAside) and counts as none.
    static std::optional<PendingPackPurchase> Pending();
    static void Forget();
    // Something is stored under the mark's key (readable or not).
    static bool HasMark();
    // Logs each paid-for record of the card store (this mark, the packs owed) that is kept
    // aside unread; at every start until it is restored or removed.
    static void ReportKeptAside();

    // "resource_change" for a pack paid with gold.
    static void LogGoldSpent(int price);
    // Analytics has started, so an event logged now is sent.
    static bool AnalyticsReady();
    // How long the start of a run waits for analytics before completing a pending purchase.
    static constexpr double kLogWaitSeconds = 30;

    // Completes a pending purchase at the start of a run: records and counts the pack, draws
    // its cards into the collection and clears the mark in one commit, then logs the spending,
    // plays "pack_buy", and shows the pack on the opening screen. A pack already recorded only
    // clears the mark. True when a pack was spawned.
    static bool CompleteInterrupted();

    // The store's catalogue: entry 0 of the card service's catalogue, built first when the
    // scene gave none.
    static DataItemPack* Catalogue(CardDataManager& cards);
};
