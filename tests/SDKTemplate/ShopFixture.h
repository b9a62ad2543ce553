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
#include "platform/core/Resources.h"
#include "services/GameGlobalManager.h"
#include "services/ShopAssets.h"

// The card road with the shop, the reward pop-up and the store manager, the shop's item
// assets, layout and store catalogue read from the asset files, the store initialised.
class ShopTest : public CardRoadTest {
protected:
    ShopTest() {
        using platform::Resources;
        Resources::RegisterAsset<ItemCatalogue>(ServiceStartup::kShopItemsPath, [] {
            return ItemCatalogue::FromJson(AssetFiles::ReadJson("shop_items.json"),
                                           "shop_items.json");
        });
        Resources::RegisterAsset<IAPPackConfigVariable>(ServiceStartup::kShopLayoutPath, [] {
            auto v = std::make_unique<IAPPackConfigVariable>();
            v->SetValue(ShopLayoutFromJson(
                AssetFiles::ReadJson("IAPPackConfig.json"), "IAPPackConfig.json",
                *Resources::Load<ItemCatalogue>(ServiceStartup::kShopItemsPath)));
            return v;
        });
        services.facade->configReward =
            Resources::Load<IAPPackConfigVariable>(ServiceStartup::kShopLayoutPath);
        catalogue = IAPConfig::FromJson(AssetFiles::ReadJson("IAPConfig.json"), "IAPConfig.json");
        catalogue->OnAfterDeserialize();
        auto* storeObject = platform::GameObject::Create("QORIAPManager");
        storeObject->SetActive(false);
        store = storeObject->AddComponent<QORIAPManager>();
        store->iapConfig = catalogue.get();
        storeObject->SetActive(true);
        store->StartCoroutine(store->InitIap());
        EXPECT_TRUE(RunUntil([&] { return store->isInit; }));

        platform::Transform& root = *scene.dialogs->parrentAllDialog;
        shop = BuildShopDialog(root);
        popup = BuildPanelReward(root);
        scene.dialogs->GetAllDialogsForChild();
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
