#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// What the listener did with a reported purchase: granted it (the transaction is finished), or
// not yet (the client reports it again).
enum class ProcessingResult { Complete, Pending };
// The store the client's standard module targets.
enum class AppStore { Local, Android, Apple, Mac };

// The enumeration names: "Consumable", "UserCancelled", "PurchasingUnavailable", ...
const char* ToString(ProductType type);
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);
bool ParseProductType(std::string_view text, ProductType& out);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;  // "$0.99"
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;  // "USD"
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    // Set while a purchase is being reported, and for owned non-consumables.
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionId;
};

// What the store says about a bought subscription.
struct SubscriptionInfo {
    std::string productId;
    bool isSubscribed = false;
    bool isExpired = false;
    bool isAutoRenewing = false;
};

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// The listener of the store client. Missing callbacks are skipped (a missing processPurchase
// counts as Complete).
struct StoreCallbacks {
    std::function<void()> onInitialized;
    std::function<void(InitializationFailureReason, std::string message)> onInitializeFailed;
    std::function<ProcessingResult(const Product&)> processPurchase;
    std::function<void(const Product&, const PurchaseFailureDescription&)> onPurchaseFailed;
    // A purchase waits for approval outside the app; it is reported again when it completes.
    std::function<void(const Product&)> onDeferredPurchase;
};

// The store purchase client. Calls are made on the main thread; callbacks run there.
class PurchaseClient {
public:
    virtual ~PurchaseClient() = default;

    // Registers the products and the listener and connects to the store. Each call answers
    // with onInitialized or onInitializeFailed.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreCallbacks callbacks) = 0;
    virtual bool initialized() const = 0;
    // The products the store lists, in registration order (empty before initialisation).
    virtual std::vector<Product> Products() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view productId) const = 0;
    // Opens the store's purchase screens; the outcome comes through the callbacks.
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Whether a reported purchase is deferred (not paid yet).
    virtual bool IsPurchaseDeferred(const Product& product) const = 0;
    // Finishes a purchase the listener answered with Pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    // Subscription details of a product with a receipt; none when the store offers none.
    virtual std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product& product) const = 0;
    virtual AppStore appStore() const = 0;
};

}  // namespace platform
