#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/PanelReward.h"
#include "SDKTemplate/QORIAPManager.h"
#include "SDKTemplate/ShopDialog.h"
#include "cards/CardsFixture.h"
#include "data/AssetFiles.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "services/GameGlobalManager.h"
#include "services/ShopAssets.h"

// The game scene with handles on the shop and the reward pop-up, and the store manager on the
// store catalogue read from the asset file, initialised.
class ShopTest : public CardRoadTest {
protected:
    ShopTest() {
        catalogue = IAPConfig::FromJson(AssetFiles::ReadJson("IAPConfig.json"), "IAPConfig.json");
        catalogue->OnAfterDeserialize();
        auto* storeObject = platform::GameObject::Create("QORIAPManager");
        storeObject->SetActive(false);
        store = storeObject->AddComponent<QORIAPManager>();
        store->iapConfig = catalogue.get();
        storeObject->SetActive(true);
        store->StartCoroutine(store->InitIap());
        EXPECT_TRUE(RunUntil([&] { return store->isInit; }));

        shop = scene.dialogs->GetDialog<ShopDialog>();
        popup = platform::FindObjectOfType<PanelReward>(true);
        engine.Step();
    }

    // Opens the shop and waits for its listing.
    void OpenShop() {
        Brask::DialogManager::Show<ShopDialog>(false);
        engine.Advance(0.2);
    }

    // The pack rows shown, by object name, in list order.
    std::vector<std::string> ShownPacks() const {
        std::vector<std::string> out;
        for (IAPGroupItem* group : shop->groupManager->GetItemsActive())
            for (IAPItemUI* row : group->groupContent->GetItemsActive())
                if (row->gameObject().activeInHierarchy()) out.push_back(row->gameObject().name());
        return out;
    }
    IAPItemUI* Row(const std::string& name) const {
        for (IAPGroupItem* group : shop->groupManager->GetItemsActive())
            for (IAPItemUI* row : group->groupContent->GetItemsActive())
                if (row->gameObject().name() == name) return row;
        return nullptr;
    }
    bool PopupOpen() const { return popup->uiElement->gameObject().activeInHierarchy(); }
    int Gems() const { return prefs.GetInt("Gem", 0); }
    void SetGems(int gems) { scene.data->resData->SetGem(gems); }

    // Buys a store product through its row and confirms the purchase screens.
    void BuyFromStore(const std::string& row) {
        IAPItemUI* r = Row(row);
        ASSERT_NE(r, nullptr) << row;
        r->OnBuyPack();
        engine.Step();
        ASSERT_TRUE(local->purchases().ConfirmPurchase());
        engine.Advance(0.2);
    }

    std::unique_ptr<IAPConfig> catalogue;
    QORIAPManager* store = nullptr;
    ShopDialog* shop = nullptr;
    PanelReward* popup = nullptr;
};
