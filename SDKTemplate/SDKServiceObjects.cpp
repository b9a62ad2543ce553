#include "SDKTemplate/SDKServiceObjects.h"

#include "SDKTemplate/QORAdsManager.h"
#include "SDKTemplate/QORManager.h"
#include "SDKTemplate/SDKAdsConfigLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "services/QORFirebaseManager.h"
#include "services/ServiceStartup.h"

namespace {

platform::Task StartChain(platform::Ref<QORFirebaseManager> firebase,
                          platform::Ref<QORAdsManager> ads) {
    if (QORFirebaseManager* manager = firebase.get()) co_await manager->FirebaseInit();
    if (QORAdsManager* manager = ads.get()) co_await manager->Init();
    co_await platform::WaitForSecondsRealtime{1};
    platform::Services::Attribution().Start();
}

}  // namespace

void SDKServiceObjects::RunStartupHooks() {
    SDKAdsConfigLoader::Init();
    QORAdsManager::LoadAppOpenAd();
}

SDKServiceObjects::Objects SDKServiceObjects::CreateServiceObjects() {
    ServiceStartup::Objects base = ServiceStartup::CreateAnalyticsAndFacade();
    Objects made;
    made.firebase = base.firebase;
    made.facade = base.facade;
    made.ads = platform::GameObject::Create("QORAdsManager")->AddComponent<QORAdsManager>();

    platform::GameObject* managerObject = platform::GameObject::Create("QORManager");
    managerObject->SetActive(false);
    made.manager = managerObject->AddComponent<QORManager>();
    made.manager->adsManager = made.ads;
    made.manager->firebaseManager = made.firebase;
    managerObject->SetActive(true);

    platform::Engine::Current().RunTask(StartChain(made.firebase, made.ads));
    return made;
}
