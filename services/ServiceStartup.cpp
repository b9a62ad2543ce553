/*
 * Registers the data assets that the service objects need, builds those objects and starts the
 * services in sequence. RegisterAssets has to run first, since CreateAnalyticsAndFacade loads its
 * assets by the same paths. CreateServiceObjects adds the asynchronous start chain on top and
 * returns without waiting for it.
 */
#include "services/ServiceStartup.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/services/Services.h"
#include "services/GameGlobalManager.h"
#include "services/GlobalVariables.h"
#include "services/IAPPackConfig.h"
#include "services/QORFirebaseManager.h"

using platform::Resources;

namespace {

// The reference is taken by value so that it lives in the coroutine across its waits. When it is
// empty, only the analytics step is skipped; the pause and the attribution start still happen.
platform::Task StartChain(platform::Ref<QORFirebaseManager> firebase) {
    if (QORFirebaseManager* manager = firebase.get()) co_await manager->FirebaseInit();
    co_await platform::WaitForSecondsRealtime{1};
    platform::Services::Attribution().Start();
}

}  // namespace

void ServiceStartup::RegisterAssets() {
    Resources::RegisterAsset<BoolVariable>(kBoughtNoAdsPath,
                                           [] { return std::make_unique<BoolVariable>(); });
    Resources::RegisterAsset<PopupRewardsGameVariable>(
        kPopupRewardPath, [] { return std::make_unique<PopupRewardsGameVariable>(); });
    Resources::RegisterAsset<GameEvent<>>(kShowLoadingPath,
                                          [] { return std::make_unique<GameEvent<>>(); });
    Resources::RegisterAsset<GameEvent<>>(kHideLoadingPath,
                                          [] { return std::make_unique<GameEvent<>>(); });
    // Registered after the two values it loads, so both paths are known whenever this factory
    // runs.
    GlobalVariables::RegisterAsset(kGlobalVariablesPath, [] {
        auto asset = std::make_unique<GlobalVariables>();
        asset->boughtNoAds = Resources::Load<BoolVariable>(kBoughtNoAdsPath);
        asset->eventPopupRewardVariable =
            Resources::Load<PopupRewardsGameVariable>(kPopupRewardPath);
        return asset;
    });
}

ServiceStartup::Objects ServiceStartup::CreateServiceObjects() {
    Objects made = CreateAnalyticsAndFacade();
    platform::Engine::Current().RunTask(StartChain(made.firebase));
    return made;
}

ServiceStartup::Objects ServiceStartup::CreateAnalyticsAndFacade() {
    Objects made;
    platform::GameObject* firebaseObject = platform::GameObject::Create("QORFirebaseManager");
    made.firebase = firebaseObject->AddComponent<QORFirebaseManager>();

    // The facade reads its scene values when it is first enabled.
    platform::GameObject* facadeObject = platform::GameObject::Create("GameGlobalManager");
    // Has to come before AddComponent, or the facade could be enabled while the fields below are
    // still unset.
    facadeObject->SetActive(false);
    made.facade = facadeObject->AddComponent<GameGlobalManager>();
    made.facade->GlobalVariables = Resources::Load<GlobalVariables>(kGlobalVariablesPath);
    made.facade->eventCommandShowLoading = Resources::Load<GameEvent<>>(kShowLoadingPath);
    made.facade->eventCommandHideLoading = Resources::Load<GameEvent<>>(kHideLoadingPath);
    // RegisterAssets does not cover this path; the program must have registered the layout before
    // this call.
    made.facade->configReward = Resources::Load<IAPPackConfigVariable>(kShopLayoutPath);
    facadeObject->SetActive(true);
    return made;
}
