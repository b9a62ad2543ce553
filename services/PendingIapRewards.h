#pragma once

#include <string_view>
#include <vector>

#include "services/ItemRewardData.h"

// The bought rewards that the reward pop-up's claim has not paid yet, kept in the preference
// store from the purchase to the claim, so a run that stops in between shows them again at
// the next start. Also the store transactions whose rewards were kept, so a purchase that
// the store reports again adds nothing. Main thread.
class PendingIapRewards {
public:
    static constexpr const char* kRewardsKey = "iap_pending_rewards";
    static constexpr const char* kTransactionsKey = "iap_rewarded_transactions";
    // The latest transactions remembered.
    static constexpr int kTransactionsKept = 64;

    // In purchase order. Rows are read strictly; a stored value with a row that does not read,
    // or of another shape, is kept aside in the store (named at every start, see
    // ReportKeptAside) and its rows that read stand.
    static std::vector<ItemRewardData> Load();
    // Logs each of the two records kept aside unread; at every start until it is restored or
    // removed.
    static void ReportKeptAside();
    static bool Any();
    // Appends the rows, and records the transaction when one is given, in one durable write
    // (or in the caller's transaction). Returns every pending row.
    static std::vector<ItemRewardData> Add(const std::vector<ItemRewardData>& rows,
                                           std::string_view transactionId = {});
    // The rewards of that store transaction are kept or were paid. Of a damaged list of
    // transactions, every id that can still be made out counts.
    static bool Rewarded(std::string_view transactionId);
    // After the claim has paid them.
    static void Clear();
};
