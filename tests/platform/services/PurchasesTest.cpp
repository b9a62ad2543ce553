/*
 * Drives the purchase client through initialisation, buying, cancelling, deferral and restart,
 * with a Listener that records what the store reports. InitiatePurchase waits for a confirmation
 * or follows a scripted outcome, and the result reaches the listener as frames run. What
 * processPurchase returns then decides the end: Complete finishes the transaction, while Pending
 * leaves it unfinished until it is confirmed or delivered again. The data directory holds the
 * record of events, and a second engine set up on it carries on with unfinished purchases.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"

using namespace platform;

namespace {

const std::string kNoAds = "com.zentrovia.brightaisle.tallyfold.removeads";
const std::string kGems = "gems_small";

// A store listener that records what it is told.
struct Listener {
    int initialized = 0;
    std::vector<std::string> initFailures;
    std::vector<Product> processed;
    std::vector<bool> processedDeferred;
    std::vector<PurchaseFailureDescription> failures;
    std::vector<std::string> deferred;

    // The lambdas capture this, so the Listener must outlive the callbacks and stay where it is.
    // Assigning a fresh value to it, as the failure test does, keeps them valid. The entries are
    // matched by position, so their order matters.
    StoreCallbacks Callbacks() {
        return {
            [this] { ++initialized; },
            [this](InitializationFailureReason r, std::string message) {
                initFailures.push_back(std::string(ToString(r)) + ": " + message);
            },
            [this](const Product& p) {
                // A deferred purchase is not paid yet, so it is answered with Pending and stays
                // open. When it is delivered again after approval the same check is false, and
                // Complete finishes it.
                bool isDeferred = Services::Purchases().IsPurchaseDeferred(p);
                processed.push_back(p);
                processedDeferred.push_back(isDeferred);
                return isDeferred ? ProcessingResult::Pending : ProcessingResult::Complete;
            },
            [this](const Product&, const PurchaseFailureDescription& d) { failures.push_back(d); },
            [this](const Product& p) { deferred.push_back(p.definition.id); },
        };
    }
};

class PurchasesTest : public ServicesTest {
protected:
    // store is the interface a game would use; local_ reaches the local service behind it, to
    // script outcomes and to count what is deferred or unfinished.
    PurchaseClient& store = Services::Purchases();
    LocalPurchases& local_ = local->purchases();
    Listener listener;

    void Initialize() {
        store.Initialize({{kNoAds, ProductType::NonConsumable}, {kGems, ProductType::Consumable}},
                         listener.Callbacks());
        // Runs frames so that the answer to Initialize has arrived when this returns.
        RunFor(0.6);
    }

    // Reduces each record to its kind and product, such as "started gems_small", so that tests
    // compare the order of events without their times. A record lacking either key makes get
    // throw, which fails the test.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const auto& line : ReadLines(dir / LocalPurchases::kFileName)) {
            auto json = nlohmann::json::parse(line);
            kinds.push_back(json["kind"].get<std::string>() + " " +
                            json["product"].get<std::string>());
        }
        return kinds;
    }
};

}  // namespace

TEST_F(PurchasesTest, InitialisationListsTheCatalogueWithLocalisedPrices) {
    // Only kGems is given a price; kNoAds shows $0.99 without one being set.
    local_.SetPrice(kGems, 1.99, "EUR");
    EXPECT_TRUE(store.Products().empty());
    Initialize();
    EXPECT_EQ(listener.initialized, 1);
    EXPECT_TRUE(store.initialized());
    auto products = store.Products();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].definition.id, kNoAds);
    EXPECT_EQ(products[0].definition.type, ProductType::NonConsumable);
    EXPECT_EQ(products[0].metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(products[1].metadata.localizedPriceString, "1,99 \u20ac");
    EXPECT_EQ(products[1].metadata.isoCurrencyCode, "EUR");
    EXPECT_FALSE(products[0].hasReceipt);
    // The currency decides the layout. EUR above takes a decimal comma and a trailing sign, JPY
    // takes no decimals (120 stays 120), and GBP takes two (0.5 becomes 0.50).
    EXPECT_EQ(LocalPurchases::FormatPrice(120, "JPY"), "\u00a5120");
    EXPECT_EQ(LocalPurchases::FormatPrice(0.5, "GBP"), "\u00a30.50");
}

TEST_F(PurchasesTest, InitialisationFailsWithAReason) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string expected;
    };
    // Each case runs on a fresh engine: the arrangement speaks to its clients.
    const Case cases[] = {
        {"set",
         [] {
             Services::Local().purchases().SetInitializeFailure(
                 InitializationFailureReason::AppNotKnown, "x");
         },
         "AppNotKnown: x"},
        {"offline", [] { Services::Local().device().SetReachability(Reachability::None); },
         "PurchasingUnavailable: The store is not reachable."},
        {"nothing listed",
         [] {
             Services::Local().purchases().SetListed(kNoAds, false);
             Services::Local().purchases().SetListed(kGems, false);
         },
         "NoProductsAvailable: The store lists none of the products."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        // Setup must come before arrange, which reaches the services through Services::Local().
        // The fixture's store and local_ belong to the earlier setup, so this loop does not use
        // them.
        Services::Setup({});
        listener = {};
        c.arrange();
        Services::Purchases().Initialize({{kNoAds, ProductType::NonConsumable}, {kGems}},
                                         listener.Callbacks());
        fresh.Advance(1);
        EXPECT_EQ(listener.initFailures, std::vector<std::string>{c.expected});
        EXPECT_FALSE(Services::Purchases().initialized());
    }
}

TEST_F(PurchasesTest, AConfirmedPurchaseIsReportedOnceWithItsReceiptAndFinished) {
    Initialize();
    store.InitiatePurchase(kNoAds);
    // Without a scripted outcome the purchase waits for the buyer: after 5 s the screen is still
    // open and nothing has been processed.
    RunFor(5);
    auto shown = Services::Screen().purchase;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->productId, kNoAds);
    EXPECT_EQ(Describe(Services::Screen()),
              std::vector<std::string>{"purchase: \"" + kNoAds +
                                       "\" for $0.99, waiting for confirmation"});
    EXPECT_TRUE(listener.processed.empty());

    EXPECT_TRUE(Services::ConfirmPurchase());
    RunFor(0.1);
    ASSERT_EQ(listener.processed.size(), 1u);
    const Product& p = listener.processed[0];
    EXPECT_TRUE(p.hasReceipt);
    // Transaction ids count up from local.1, and the JSON receipt repeats the id under
    // TransactionID.
    EXPECT_EQ(p.transactionId, "local.1");
    EXPECT_EQ(nlohmann::json::parse(p.receipt)["TransactionID"], "local.1");
    EXPECT_FALSE(Services::Screen().purchase);
    // The finished record follows with no further call from the test, because the listener
    // answered Complete.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"started " + kNoAds, "purchased " + kNoAds,
                                                 "finished " + kNoAds}));
    EXPECT_TRUE(local_.owns(kNoAds));
    EXPECT_TRUE(store.FindProduct(kNoAds)->hasReceipt);

    // A non-consumable cannot be bought twice.
    store.InitiatePurchase(kNoAds);
    RunFor(0.1);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].reason, PurchaseFailureReason::DuplicateTransaction);
}

TEST_F(PurchasesTest, CancelledAndFailedPurchasesReportTheirReasonOnce) {
    Initialize();
    store.InitiatePurchase(kGems);
    RunFor(0.1);
    store.InitiatePurchase(kNoAds);  // while the first screens are open
    RunFor(0.1);
    EXPECT_TRUE(Services::CancelPurchase());
    RunFor(0.1);
    local_.ScriptPurchase(PurchaseOutcome::Fail(PurchaseFailureReason::PaymentDeclined, "card"));
    store.InitiatePurchase(kGems);
    store.InitiatePurchase("unknown.product");
    RunFor(2);

    ASSERT_EQ(listener.failures.size(), 4u);
    // The request for kNoAds is refused while the screen for kGems is still open, so its failure
    // comes before the cancellation, which names kGems.
    EXPECT_EQ(listener.failures[0].reason, PurchaseFailureReason::ExistingPurchasePending);
    EXPECT_EQ(listener.failures[1].reason, PurchaseFailureReason::UserCancelled);
    EXPECT_STREQ(ToString(listener.failures[1].reason), "UserCancelled");
    EXPECT_EQ(listener.failures[1].productId, kGems);
    // The unknown product was asked for last but is refused first, as the scripted failure takes
    // longer. Hence ProductUnavailable stands before PaymentDeclined.
    EXPECT_EQ(listener.failures[2].reason, PurchaseFailureReason::ProductUnavailable);
    EXPECT_EQ(listener.failures[3].reason, PurchaseFailureReason::PaymentDeclined);
    EXPECT_EQ(listener.failures[3].message, "card");
    EXPECT_TRUE(listener.processed.empty());

    auto lines = ReadLines(dir / LocalPurchases::kFileName);
    // The time is a little over 0.8: the 0.6 s of Initialize and two runs of 0.1 s come before the
    // cancellation.
    EXPECT_EQ(lines[2],
              R"({"t":0.817,"kind":"cancelled","product":"gems_small",)"
              R"("reason":"UserCancelled","message":"The buyer cancelled the purchase."})");
}

TEST_F(PurchasesTest, ADeferredPurchaseCompletesLaterAndIsDeliveredAgain) {
    Initialize();
    local_.ScriptPurchase(PurchaseOutcome::Defer());
    store.InitiatePurchase(kGems);
    RunFor(1.1);
    EXPECT_EQ(listener.deferred, std::vector<std::string>{kGems});
    // A deferral reaches the listener twice, through the deferred callback and through
    // processPurchase, where it is answered with Pending.
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processedDeferred, std::vector<bool>{true});
    EXPECT_EQ(local_.deferredCount(), 1);

    RunFor(60);
    // No approval time was scripted, so a minute changes nothing until CompleteDeferredPurchases,
    // which returns how many it completed.
    EXPECT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(local_.CompleteDeferredPurchases(), 1);
    RunFor(0.1);
    ASSERT_EQ(listener.processed.size(), 2u);
    EXPECT_EQ(listener.processedDeferred, (std::vector<bool>{true, false}));
    // Both deliveries carry one transaction id: they are the same purchase, first unpaid and then
    // paid, and must not be granted twice.
    EXPECT_EQ(listener.processed[0].transactionId, listener.processed[1].transactionId);
    EXPECT_EQ(local_.deferredCount(), 0);
    EXPECT_EQ(local_.unfinishedCount(), 0);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"started " + kGems, "deferred " + kGems,
                                                 "purchased " + kGems, "finished " + kGems}));

    // With an approval time the purchase completes by itself.
    local_.ScriptPurchase(PurchaseOutcome::Defer(30));
    store.InitiatePurchase(kGems);
    // The first 1.1 s bring the deferred report, the third entry, and the 29 s after it stay short
    // of the 30 s approval. The next 1.1 s pass that mark and bring the fourth entry, now paid.
    RunFor(1.1 + 29);
    EXPECT_EQ(listener.processed.size(), 3u);
    RunFor(1.1);
    EXPECT_EQ(listener.processed.size(), 4u);
    EXPECT_EQ(listener.processedDeferred.back(), false);
}

TEST_F(PurchasesTest, APaidPurchaseNotFinishedIsReportedAgainAfterARestart) {
    Initialize();
    // The listener keeps the purchase pending (the app stops before granting it).
    StoreCallbacks keep = listener.Callbacks();
    keep.processPurchase = [&](const Product& p) {
        listener.processed.push_back(p);
        return ProcessingResult::Pending;
    };
    // This second Initialize puts keep in place of the callbacks given by Initialize() above, so
    // that the purchase stays unfinished.
    store.Initialize({{kGems}}, keep);
    RunFor(0.6);
    store.InitiatePurchase(kGems);
    RunFor(0.1);
    Services::ConfirmPurchase();
    RunFor(0.1);
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(local_.unfinishedCount(), 1);

    Engine next;
    Listener after;
    auto& again = Services::Setup({.dataDir = dir.path()});
    // The purchase is already counted before Initialize, so it comes from the data directory. It
    // is delivered once a listener is there, and since after answers Complete the count then drops
    // to 0.
    EXPECT_EQ(again.purchases().unfinishedCount(), 1);
    again.purchases().Initialize({{kGems}}, after.Callbacks());
    next.Advance(0.6);
    ASSERT_EQ(after.processed.size(), 1u);
    EXPECT_EQ(after.processed[0].transactionId, "local.1");
    EXPECT_EQ(again.purchases().unfinishedCount(), 0);

    // New transactions continue the numbering.
    again.purchases().ScriptPurchase(PurchaseOutcome::Complete());
    // kGems, listed here without a type, can be bought a second time, unlike the non-consumable in
    // the earlier test.
    again.purchases().InitiatePurchase(kGems);
    next.Advance(1.1);
    ASSERT_EQ(after.processed.size(), 2u);
    EXPECT_EQ(after.processed[1].transactionId, "local.2");
}

TEST_F(PurchasesTest, ConfirmPendingPurchaseFinishesIt) {
    StoreCallbacks keep = listener.Callbacks();
    keep.processPurchase = [&](const Product& p) {
        listener.processed.push_back(p);
        return ProcessingResult::Pending;
    };
    store.Initialize({{kGems}}, keep);
    RunFor(0.6);
    // A scripted Complete needs no ConfirmPurchase: 1.1 s of frames are enough for the purchase to
    // be processed.
    local_.ScriptPurchase(PurchaseOutcome::Complete());
    store.InitiatePurchase(kGems);
    RunFor(1.1);
    ASSERT_EQ(listener.processed.size(), 1u);
    // The listener answered Pending, so the transaction is still open; handing back the recorded
    // product finishes it from outside the callback.
    store.ConfirmPendingPurchase(listener.processed[0]);
    EXPECT_EQ(local_.unfinishedCount(), 0);
}
