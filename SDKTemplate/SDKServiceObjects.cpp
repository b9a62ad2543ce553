/*
 * Runs the hooks that precede the first scene and builds the service objects. The service manager
 * is made last because it is handed four of the others. It and the store manager are assembled on
 * inactive objects, so that their fields are filled before their waking code runs.
 */
#include "SDKTemplate/SDKServiceObjects.h"

#include "SDKTemplate/AttributionManager.h"
#include "SDKTemplate/CheckAppPause.h"
#include "SDKTemplate/GoogleMobileAdsConsentController.h"
#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORIAPManager.h"
#include "SDKTemplate/QORManager.h"
#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "services/QORFirebaseManager.h"
#include "services/ServiceStartup.h"

void SDKServiceObjects::RunStartupHooks() {
    // The configuration is loaded first, so that it is in place when the app-open ad is requested.
    SDKAdsConfigLoader::Init();
    QORAdsManager::LoadAppOpenAd();
}

SDKServiceObjects::Objects SDKServiceObjects::CreateServiceObjects() {
    ServiceStartup::Objects base = ServiceStartup::CreateAnalyticsAndFacade();
    Objects made;
    made.firebase = base.firebase;
    made.facade = base.facade;
    made.ads = platform::GameObject::Create("QORAdsManager")->AddComponent<QORAdsManager>();

    platform::GameObject* iapObject = platform::GameObject::Create("QORIAPManager");
    // Added to an active object, the component would wake at once with iapConfig still null; here
    // it wakes at SetActive(true), after the catalogue has been assigned.
    iapObject->SetActive(false);
    made.iap = iapObject->AddComponent<QORIAPManager>();
    made.iap->iapConfig = platform::Resources::Load<IAPConfig>(kIapConfigPath);
    iapObject->SetActive(true);

    platform::GameObject* attributionObject = platform::GameObject::Create("AttributionManager");
    platform::DontDestroyOnLoad(*attributionObject);
    made.attribution = attributionObject->AddComponent<AttributionManager>();

    // The pause watcher is not handed back in the result.
    platform::GameObject::Create("CheckAppPause")->AddComponent<CheckAppPause>();

    // The consent step's ads initialisation runs on its object, which therefore stays.
    platform::GameObject* consentObject =
        platform::GameObject::Create("GoogleMobileAdsConsentController");
    platform::DontDestroyOnLoad(*consentObject);
    made.consent = consentObject->AddComponent<GoogleMobileAdsConsentController>();

    platform::GameObject* managerObject = platform::GameObject::Create("QORManager");
    // The start chain skips the step of a manager it does not have, so all four references must be
    // set before this object is activated.
    managerObject->SetActive(false);
    made.manager = managerObject->AddComponent<QORManager>();
    made.manager->adsManager = made.ads;
    made.manager->firebaseManager = made.firebase;
    made.manager->iapManager = made.iap;
    made.manager->appFlyerManager = made.attribution;
    managerObject->SetActive(true);
    return made;
}
