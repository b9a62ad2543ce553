#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "SDKTemplate/IAPConfig.h"
#include "framework/engine/core/PersistentSingleton.h"
#include "platform/core/Routine.h"
#include "platform/services/PurchaseClient.h"

// Sells the catalogue's products through the store purchase client. A purchase asked for
// before the client has initialised waits (only the latest) and starts a new initialisation.
// A reported purchase is logged as "purchase_item_success" and announced as OnBuyIapSuccess,
// whose listeners store its rewards before the purchase is reported complete; a deferred one
// is left pending. Failures are logged as "purchase_item_failed" with their reason.
class QORIAPManager : public WispEngine::Core::PersistentSingleton<QORIAPManager> {
public:
    static constexpr const char* RemoveAdsId = "com.zentrovia.brightaisle.tallyfold.removeads";
    static constexpr const char* VipPackId = "com.zentrovia.brightaisle.tallyfold.vippack";
    static constexpr const char* DescriptionId = "com.zentrovia.brightaisle.tallyfold.description";

    platform::Ref<IAPConfig> iapConfig;
    // The purchase waiting for the initialisation.
    std::function<void()> ActionAfterInitialized;
    // What the store listed at the latest successful initialisation; none before.
    std::optional<std::map<std::string, ProductInfo>> productsInfo;
    bool isInit = false;

    void Awake() override;
    void Start() override;

    // Ends at the end of the frame, right after the client was asked to initialise.
    platform::Routine InitIap();
    void InitializePurchasing();
    void RequestPurchase(const std::string& packageId);
    void CheckInitializationAndInvokeProcess(std::function<void()> processingAction);
    void DoRequestPurchase(const std::string& packageId);

    void OnInitialized();
    void OnInitializeFailed(platform::InitializationFailureReason error);
    void OnInitializeFailed(platform::InitializationFailureReason error,
                            const std::string& message);
    void OnDeferredPurchase(const platform::Product& product);
    platform::ProcessingResult ProcessPurchase(const platform::Product& product);
    void OnPurchaseFailed(const platform::Product& product,
                          platform::PurchaseFailureReason failureReason);
    void OnPurchaseFailed(const platform::Product& product,
                          const platform::PurchaseFailureDescription& failureDescription);

    static bool IsGooglePlayStoreSelected();
    static bool IsAppleAppStoreSelected();
};
