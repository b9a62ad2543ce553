#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/DeviceStatus.h"
#include "platform/services/JsonLinesFile.h"
#include "platform/services/PurchaseClient.h"
#include "platform/services/ServiceRuntime.h"

namespace platform {

// How the buyer answers the store's purchase screens.
struct PurchaseOutcome {
    enum class Kind { Complete, Cancel, Fail, Defer };
    Kind kind = Kind::Complete;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
    // For Defer: simulated seconds until the purchase is approved; none: it waits for
    // CompleteDeferredPurchases.
    std::optional<double> approveAfter;

    static PurchaseOutcome Complete() { return {}; }
    static PurchaseOutcome Cancel() {
        return {Kind::Cancel, PurchaseFailureReason::UserCancelled, {}, std::nullopt};
    }
    static PurchaseOutcome Fail(PurchaseFailureReason reason, std::string message = {}) {
        return {Kind::Fail, reason, std::move(message), std::nullopt};
    }
    static PurchaseOutcome Defer(std::optional<double> approveAfter = std::nullopt) {
        return {Kind::Defer, PurchaseFailureReason::Unknown, {}, approveAfter};
    }
};

// The store's purchase screens, waiting for the buyer.
struct ShownPurchase {
    std::string productId;
    std::string title;
    std::string price;
    ProductType type = ProductType::Consumable;
};

// The local store. It knows every product registered with it (unless told otherwise), priced
// 0.99 USD unless set. Initialisation answers after 0.5 simulated seconds; without network it
// fails. A purchase opens the store's screens, which wait for the buyer (ConfirmPurchase,
// CancelPurchase, ...) or answer after 1 s with the next scripted outcome. Every step is a
// line of `purchases.jsonl` in the data directory:
//   {"t":<seconds>,"kind":"started"|"purchased"|"deferred"|"finished"|"cancelled"|"failed",
//    "product":<id>[,"transaction":<id>][,"type":<product type>][,"reason":..,"message":..]}
// and the file is read back at start: a purchase that was paid but never finished by the
// listener is reported again after the next successful initialisation, and non-consumables
// stay owned. Callbacks run on the main thread.
class LocalPurchases : public PurchaseClient {
public:
    static constexpr const char* kFileName = "purchases.jsonl";

    LocalPurchases(std::shared_ptr<ServiceRuntime> runtime, const DeviceStatus& device,
                   const std::filesystem::path& dataDir);

    void Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) override;
    bool initialized() const override;
    std::vector<Product> Products() const override;
    std::optional<Product> FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    bool IsPurchaseDeferred(const Product& product) const override;
    void ConfirmPendingPurchase(const Product& product) override;
    // The local store offers no subscription details.
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product&) const override {
        return std::nullopt;
    }
    // The local store stands in for the Android store module.
    AppStore appStore() const override { return AppStore::Android; }

    // Test controls and the front end. Main thread.
    // Initialisations fail with this reason from now on; none: they succeed.
    void SetInitializeFailure(std::optional<InitializationFailureReason> reason,
                              std::string message = "The store is not available.");
    void SetPrice(const std::string& productId, double price, std::string currency = "USD");
    void SetMetadata(const std::string& productId, ProductMetadata metadata);
    // Whether the store lists a product (all registered products by default).
    void SetListed(const std::string& productId, bool listed);
    // The next purchase screens answer by themselves, in order.
    void ScriptPurchase(PurchaseOutcome outcome);

    std::optional<ShownPurchase> PendingPurchase() const;
    // The buyer answers the screens on show; false when none are shown.
    bool ConfirmPurchase();
    bool CancelPurchase();
    bool FailPurchase(PurchaseFailureReason reason, std::string message = {});
    bool DeferPurchase(std::optional<double> approveAfter = std::nullopt);
    // Approves every deferred purchase now; returns how many.
    int CompleteDeferredPurchases();

    std::vector<nlohmann::ordered_json> Records() const;
    // Paid purchases the listener has not finished.
    int unfinishedCount() const;
    int deferredCount() const;
    bool owns(const std::string& productId) const;

    // "$0.99", "0,99 €", "£0.99", "¥120", otherwise "0.99 XXX".
    static std::string FormatPrice(double price, const std::string& currency);

private:
    enum class TxState { Deferred, Purchased };
    struct Transaction {
        std::string id, productId;
        ProductType type = ProductType::Consumable;
        TxState state = TxState::Purchased;
        bool finished = false;
    };
    struct Screens {
        std::string productId;
        std::uint64_t id = 0;
    };

    void Replay(const std::filesystem::path& path);
    void DoInitialize();
    void DoPurchase(const std::string& productId);
    void Resolve(std::uint64_t screens, PurchaseOutcome outcome);
    void Report(const std::string& txId);
    void Approve(const std::string& txId);
    void Finish(const std::string& txId);
    void Failed(const std::string& productId, PurchaseFailureReason reason, std::string message);
    bool Answer(PurchaseOutcome outcome);

    // Under the lock.
    std::optional<ProductDefinition> Definition(const std::string& productId) const;
    bool Listed(const std::string& productId) const;
    ProductMetadata Metadata(const std::string& productId) const;
    Product MakeProduct(const ProductDefinition& definition, const Transaction* tx) const;
    Transaction* FindTx(const std::string& txId);
    const Transaction* FindTx(const std::string& txId) const;
    std::string NewTransactionId();
    void Write(nlohmann::ordered_json line);

    std::shared_ptr<ServiceRuntime> runtime_;
    const DeviceStatus& device_;
    JsonLinesFile file_;

    mutable std::mutex mutex_;
    std::optional<InitializationFailureReason> initFailure_;
    std::string initFailureMessage_;
    std::map<std::string, ProductMetadata> metadata_;
    std::set<std::string> unlisted_;
    std::vector<PurchaseOutcome> script_;
    std::vector<ProductDefinition> catalog_;
    StoreCallbacks callbacks_;
    bool initialized_ = false;
    std::optional<Screens> screens_;
    std::uint64_t nextScreens_ = 1;
    std::vector<Transaction> transactions_;
    int nextTx_ = 1;
    std::vector<nlohmann::ordered_json> records_;
};

}  // namespace platform
