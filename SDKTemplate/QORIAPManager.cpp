/*
 * Connects the game to the store's purchase client: it registers the products and a set of
 * callbacks, forwards purchase requests and turns the client's replies into log lines, analytics
 * events and a bus event. A request first passes the initialisation check; until isInit is set it
 * is parked in ActionAfterInitialized while InitIap runs, and OnInitialized releases it. The
 * outcome of a purchase comes back through the callbacks set up in InitializePurchasing, where
 * ProcessPurchase's return value tells the client whether the purchase is finished.
 */
#include "SDKTemplate/QORIAPManager.h"

#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/StoreTransaction.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/OnBuyIapSuccess.h"
#include "services/PendingIapRewards.h"

using platform::Debug;

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

const char* StoreName(platform::AppStore store) {
    switch (store) {
        case platform::AppStore::Android:
            return "android store";
        case platform::AppStore::Apple:
            return "ios store";
        case platform::AppStore::Mac:
            return "mac store";
        default:
            return "local store";
    }
}

}  // namespace

void QORIAPManager::Awake() {
    PersistentSingleton::Awake();
}

void QORIAPManager::Start() {
    // The registration step runs once more; it changes nothing for the kept instance.
    PersistentSingleton::Awake();
}

// Completes once the client has been asked to initialise, not when it has answered; the result
// comes later through OnInitialized or OnInitializeFailed. Awaiting this does not mean isInit is
// true.
platform::Routine QORIAPManager::InitIap() {
    co_await platform::WaitForEndOfFrame{};
    InitializePurchasing();
}

void QORIAPManager::InitializePurchasing() {
    Debug::Log("IAP TESTING: Started Initializing Purchase");
    std::vector<platform::ProductDefinition> products;
    if (IAPConfig* config = iapConfig.get())
        for (const IapProductMapping& m : config->listIapProduct)
            products.push_back({m.productId, m.productType});
    // The callbacks can run long after this method has returned, so they hold a Ref and look the
    // manager up on each call instead of capturing this.
    platform::Ref<QORIAPManager> self = this;
    platform::StoreCallbacks callbacks;
    callbacks.onInitialized = [self] {
        if (QORIAPManager* m = self.get()) m->OnInitialized();
    };
    callbacks.onInitializeFailed = [self](platform::InitializationFailureReason reason,
                                          std::string message) {
        if (QORIAPManager* m = self.get()) {
            if (message.empty())
                m->OnInitializeFailed(reason);
            else
                m->OnInitializeFailed(reason, message);
        }
    };
    callbacks.processPurchase = [self](const platform::Product& product) {
        QORIAPManager* m = self.get();
        // Without the manager nothing can store the rewards: the purchase stays unfinished.
        return m ? m->ProcessPurchase(product) : platform::ProcessingResult::Pending;
    };
    callbacks.onPurchaseFailed = [self](const platform::Product& product,
                                        const platform::PurchaseFailureDescription& failure) {
        if (QORIAPManager* m = self.get()) m->OnPurchaseFailed(product, failure);
    };
    callbacks.onDeferredPurchase = [self](const platform::Product& product) {
        if (QORIAPManager* m = self.get()) m->OnDeferredPurchase(product);
    };
    platform::Services::Purchases().Initialize(std::move(products), std::move(callbacks));
}

// The id is captured by value because the action may run frames later, when the caller's string
// could be gone.
void QORIAPManager::RequestPurchase(const std::string& packageId) {
    platform::Ref<QORIAPManager> self = this;
    CheckInitializationAndInvokeProcess([self, packageId] {
        if (QORIAPManager* m = self.get()) m->DoRequestPurchase(packageId);
    });
}

void QORIAPManager::CheckInitializationAndInvokeProcess(std::function<void()> processingAction) {
    Debug::Log(std::string("IAP TESTING: Checking Initialization Condition. Initialized = ") +
               TrueFalse(isInit));
    if (isInit) {
        processingAction();
        return;
    }
    // There is one slot. Asking for A and then B before the client is ready leaves only B stored,
    // yet each request starts its own InitIap; the first OnInitialized runs B and empties the
    // slot, so a second one finds nothing to run.
    ActionAfterInitialized = std::move(processingAction);
    StartCoroutine(InitIap());
}

void QORIAPManager::DoRequestPurchase(const std::string& packageId) {
    Debug::Log("IAP TESTING: Started Requesting Store To Initiate A New Purchase " + packageId);
    platform::Services::Purchases().InitiatePurchase(packageId);
}

void QORIAPManager::OnInitialized() {
    Debug::Log("IAP TESTING: Initialized purchasing. Controller = " +
               std::string(StoreName(platform::Services::Purchases().appStore())));
    if (ActionAfterInitialized) {
        Debug::Log("IAP TESTING: To Invoke Action After Initialized");
        // Moved out and cleared before the call, so a new action parked meanwhile is not wiped.
        // During a first initialisation isInit is still false here, so the action has to use
        // DoRequestPurchase: RequestPurchase would park it again and start another initialisation.
        std::function<void()> action = std::move(ActionAfterInitialized);
        ActionAfterInitialized = nullptr;
        action();
    }
    isInit = true;
    // Built aside and swapped in whole, so products of an earlier initialisation do not linger; if
    // two share an id, emplace keeps the first.
    std::map<std::string, ProductInfo> listed;
    for (const platform::Product& p : platform::Services::Purchases().Products())
        listed.emplace(p.definition.id, ProductInfo{p});
    productsInfo = std::move(listed);
}

// Leaves the parked action in place, so a waiting purchase stays until a later initialisation
// succeeds or a newer request replaces it.
void QORIAPManager::OnInitializeFailed(platform::InitializationFailureReason error) {
    Debug::Log(std::string("IAP TESTING: Purchasing Initialize Failed. Reason: ") +
               platform::ToString(error));
}

void QORIAPManager::OnInitializeFailed(platform::InitializationFailureReason error,
                                       const std::string& message) {
    Debug::Log(std::string("IAP TESTING: Purchasing Initialize Failed. Reason: ") +
               platform::ToString(error) + " with message: " + message);
}

void QORIAPManager::OnDeferredPurchase(const platform::Product& product) {
    Debug::Log("IAP TESTING: Purchase of " + product.definition.id + " is deferred");
}

platform::ProcessingResult QORIAPManager::ProcessPurchase(const platform::Product& product) {
    Debug::Log("IAP TESTING: ProcessPurchase");
    // Checked before anything is logged or published, so a deferred purchase does not reach the
    // listeners.
    if (platform::Services::Purchases().IsPurchaseDeferred(product))
        return platform::ProcessingResult::Pending;
    // The listeners store the purchase's rewards before this returns; the success is logged
    // once they are, and not again for a purchase the store reports again.
    platform::StoreTransaction keep;
    // Has to be asked before Publish: once the listeners have stored the rewards, a first report
    // would look like a repeat. Publish itself runs for repeats too.
    if (!PendingIapRewards::Rewarded(product.transactionId))
        GameGlobalManager::LogEventProxy("purchase_item_success",
                                         {"purchase_item_id", product.definition.id});
    EventBus<OnBuyIapSuccess>::Publish({product});
    return platform::ProcessingResult::Complete;
}

void QORIAPManager::OnPurchaseFailed(const platform::Product& product,
                                     platform::PurchaseFailureReason failureReason) {
    Debug::Log("IAP TESTING: purchase failed product id: " + product.definition.id +
               " - failed with reason: " + platform::ToString(failureReason));
}

// The client's failure callback reaches this overload; the reason-only one above writes a log line
// but sends no analytics event.
void QORIAPManager::OnPurchaseFailed(const platform::Product& product,
                                     const platform::PurchaseFailureDescription& failure) {
    const char* reason = platform::ToString(failure.reason);
    GameGlobalManager::LogEventProxy("purchase_item_failed",
                                     {"purchase_item_id", product.definition.id, "reason", reason});
    Debug::Log("IAP TESTING: purchase failed product id: " + product.definition.id +
               " - failed with reason: " + reason + " - message: " + failure.message);
}

bool QORIAPManager::IsGooglePlayStoreSelected() {
    return platform::Services::Purchases().appStore() == platform::AppStore::Android;
}

// Mac counts as Apple here, although StoreName logs the two apart.
bool QORIAPManager::IsAppleAppStoreSelected() {
    const platform::AppStore store = platform::Services::Purchases().appStore();
    return store == platform::AppStore::Apple || store == platform::AppStore::Mac;
}
