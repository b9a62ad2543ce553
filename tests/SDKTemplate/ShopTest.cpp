// The shop's listing, its gem and store purchases, and the reward pop-up's claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "cards/IngameCardBoxDialog.h"
#include "framework/kit/dialog/NotificationDialog.h"
#include "home/HomeUI.h"
#include "platform/core/Objects.h"
#include "platform/world/PictureLibrary.h"
#include "services/EventBus.h"
#include "services/OnClaimIapRewardSuccess.h"
#include "services/PendingIapRewards.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

// The packs listed when nothing is owned, in list order; the tests compare whole vectors, so a
// moved row fails them as much as a missing one.
const Names kAllPacks = {"Descriptions", "VIPPack",  "RemoveAds", "GemPouch",  "GemChest",
                         "GemVault",     "RarePack", "EpicPack",  "LegendPack"};

// Counts the claims reported as successful: the bool is added as 0 or 1, so a failed one leaves
// heard unchanged. Subscribe is given the test's local listener, so a test unsubscribes it before
// it goes out of scope.
struct ClaimListener : IEventBusListener<OnClaimIapRewardSuccess> {
    int heard = 0;
    void OnEventRaised(const OnClaimIapRewardSuccess& n) override { heard += n.isClaimSuccess; }
};

TEST_F(ShopTest, OwnedProductsAreHiddenByTheirFlags) {
    struct Case {
        std::vector<const char*> owned;
        Names shown;
    };
    const std::vector<Case> cases = {
        {{}, kAllPacks},
        {{"boughtNoAds"},
         {"Descriptions", "VIPPack", "GemPouch", "GemChest", "GemVault", "RarePack", "EpicPack",
          "LegendPack"}},
        // The description group goes with its product.
        {{"boughtDescription"},
         {"VIPPack", "RemoveAds", "GemPouch", "GemChest", "GemVault", "RarePack", "EpicPack",
          "LegendPack"}},
        // Only the VIP group goes; the description row is still hidden by its own flag.
        {{"boughtVipPack", "boughtDescription"},
         {"RemoveAds", "GemPouch", "GemChest", "GemVault", "RarePack", "EpicPack", "LegendPack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned.size());
        // All three flags are written for every case, as the saved values outlive the case before.
        // They come before OpenShop because the listing follows them as the shop opens.
        for (const char* flag : {"boughtNoAds", "boughtVipPack", "boughtDescription"})
            TypedSave::Set(flag, false);
        for (const char* flag : c.owned) TypedSave::Set(flag, true);
        OpenShop();
        EXPECT_EQ(ShownPacks(), c.shown);
        shop->Hide(nullptr);
    }
    // With both VIP and description owned, the first group row (description) stays listed
    // but shows no pack.
    EXPECT_TRUE(shop->groupManager->Items()[0]->gameObject().activeSelf());
    // The shop is hidden again by now, so each group's own flag is read; activeInHierarchy would
    // depend on the parents as well. The saved flags are those of the last case.
    EXPECT_FALSE(shop->groupManager->Items()[1]->gameObject().activeSelf());
}

TEST_F(ShopTest, TheListingShowsListedGroupsPricesAndRewardCounts) {
    LogCapture log;
    OpenShop();
    // The starter group is not listed.
    EXPECT_EQ(shop->groupManager->GetItemsActive().size(), 5u);
    EXPECT_EQ(log.Count("Data: Starter Bundle"), 0);
    EXPECT_EQ(log.Count("Data: Card Descriptions"), 1);
    EXPECT_EQ(Row("GemPouch")->txtPrice->text(), "$0.99");  // the store's price
    EXPECT_EQ(Row("RarePack")->txtPrice->text(), "100");
    IAPItemRewardUI* reward = Row("GemPouch")->items->GetItemsActive().at(0);
    EXPECT_EQ(reward->txtValue->text(), "x500");
    // Works on a copy, so the row's own reward keeps its 500; the label has to follow the data
    // given to it, from x500 to x5.
    IAPPackReward five = *reward->Data();
    five.rewardValue = 5;
    reward->SetData(&five);
    EXPECT_EQ(reward->txtValue->text(), "x5");
}

TEST_F(ShopTest, TheCloseButtonLogsItsEventAndGoesHome) {
    OpenShop();
    // Switched off first, so that finding it active at the end shows that the close button
    // switched it on.
    scene.home->gameObject().SetActive(false);
    MarkLog();
    shop->closeBtn->onClick.Invoke();
    EXPECT_EQ(Logged("shop_screen_click"),
              (std::vector<LoggedEvent>{Event("shop_screen_click", {{"ui_name", "back"}})}));
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
}

TEST_F(ShopTest, AGemPackWithExactlyEnoughGemsOpensThePopUpBeforeThePayment) {
    SetGems(100);
    OpenShop();
    // No balance is -1, so the check also fails if the listener never runs.
    int gemsAtPopup = -1;
    // Reads the balance at the moment the rewards reach the pop-up. 100 there and 0 after the call
    // show that the payment comes second; with the price at exactly 100, they also show that the
    // balance may equal the price.
    GlobalVariables::Instance()->eventPopupRewardVariable->AddListener(
        [&](const PopupInfoReward&) { gemsAtPopup = Gems(); });
    MarkLog();
    Row("RarePack")->OnBuyPack();
    EXPECT_EQ(gemsAtPopup, 100);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(PopupOpen());
    // The whole list is compared, so the order counts as well: click, success, then the decrease
    // of 100, and nothing beside them.
    EXPECT_EQ(Logged(), (std::vector<LoggedEvent>{
                            Event("purchase_item_click", {{"purchase_item_id", "gem100_rare1"}}),
                            Event("purchase_item_success", {{"purchase_item_id", "gem100_rare1"}}),
                            Event("resource_change", {{"currency_type", "gem"},
                                                      {"change_type", "decrease"},
                                                      {"value", "100"},
                                                      {"reason", "buy_pack_in_shop"}})}));
    ASSERT_EQ(popup->Rewards().size(), 1u);
    EXPECT_EQ(popup->Rewards()[0].rewardType, RewardItemType::Rare);
}

// 99 against a price of 100 takes the failing path: the click is still logged, then the failure
// with its reason, while balance, pop-up and kept rewards stay untouched.
TEST_F(ShopTest, AGemPackWithOneGemTooFewChangesNothing) {
    SetGems(99);
    OpenShop();
    MarkLog();
    Row("RarePack")->OnBuyPack();
    EXPECT_EQ(Logged(), (std::vector<LoggedEvent>{
                            Event("purchase_item_click", {{"purchase_item_id", "gem100_rare1"}}),
                            Event("purchase_item_failed", {{"purchase_item_id", "gem100_rare1"},
                                                           {"reason", "not_enough_gem"}})}));
    auto* toast = FindObjectOfType<NotificationDialog>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->messageText->text(), "Not Enough Gem!");
    EXPECT_EQ(Gems(), 99);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(PendingIapRewards::Any());
}

TEST_F(ShopTest, AStoreProductIsKeptUntilTheClaimPaysItAndTheShopListsAgain) {
    OpenShop();
    ClaimListener claims;
    EventBus<OnClaimIapRewardSuccess>::Subscribe(claims);
    MarkLog();
    BuyFromStore("GemPouch");
    EXPECT_EQ(Logged("purchase_item_click"),
              (std::vector<LoggedEvent>{Event(
                  "purchase_item_click",
                  {{"purchase_item_id", "com.zentrovia.brightaisle.tallyfold.gems_small"}})}));
    EXPECT_TRUE(PopupOpen());
    // The store has finished the purchase: the rewards are kept until the claim.
    EXPECT_EQ(local->purchases().unfinishedCount(), 0);
    EXPECT_TRUE(PendingIapRewards::Any());
    EXPECT_EQ(Gems(), 0);

    // A new capture, so the listing made when the shop opened is left out and the single line
    // counted below belongs to the one after the claim.
    LogCapture log;
    MarkLog();
    popup->btnOk->onClick.Invoke();
    EXPECT_EQ(Gems(), 500);
    EXPECT_FALSE(PendingIapRewards::Any());
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(claims.heard, 1);
    // Gems claimed without a no-ads reward get the reason unknown; the tests below with one in the
    // set get iap.
    EXPECT_EQ(Logged("resource_change"),
              (std::vector<LoggedEvent>{Event("resource_change", {{"currency_type", "gem"},
                                                                  {"change_type", "increase"},
                                                                  {"value", "500"},
                                                                  {"reason", "unknown"}})}));
    engine.Advance(0.2);
    EXPECT_EQ(log.Count("Data: Card Descriptions"), 1);  // listed again
    EventBus<OnClaimIapRewardSuccess>::Unsubscribe(claims);
}

TEST_F(ShopTest, ClaimingNoAdsSetsTheFlagsAndHidesItsRow) {
    int heard = 0;
    // Adding the bool counts only calls with true, so 1 means that the claim raised the value
    // once.
    GlobalVariables::Instance()->boughtNoAds->AddListener([&](bool on) { heard += on; });
    OpenShop();
    BuyFromStore("RemoveAds");
    EXPECT_FALSE(TypedSave::GetBool("boughtNoAds"));  // only the claim grants it
    popup->ClaimReward();
    EXPECT_TRUE(TypedSave::GetBool("boughtNoAds"));
    EXPECT_TRUE(GameGlobalManager::isNoAds());
    EXPECT_EQ(heard, 1);
    engine.Advance(0.2);
    const Names shown = ShownPacks();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "RemoveAds"), shown.end());
    EXPECT_EQ(shown.size(), kAllPacks.size() - 1);
}

TEST_F(ShopTest, GemsClaimedWithNoAdsAreLoggedAsAPurchase) {
    int heard = 0;
    GlobalVariables::Instance()->boughtNoAds->AddListener([&](bool on) { heard += on; });
    PopupInfoReward info;
    info.listRewards = {{PictureLibrary::LoadSprite("Shop/icon_gem"), 50, RewardItemType::Currency},
                        {nullptr, 0, RewardItemType::NoAds}};
    // Setting the variable opens the pop-up directly, with no store purchase behind it, so the
    // claim is tested on a set made up here.
    GlobalVariables::Instance()->eventPopupRewardVariable->SetValue(info);
    MarkLog();
    popup->ClaimReward();
    EXPECT_EQ(Gems(), 50);
    EXPECT_TRUE(scene.gem->gameObject().activeSelf());
    EXPECT_EQ(Logged("resource_change"),
              (std::vector<LoggedEvent>{Event("resource_change", {{"currency_type", "gem"},
                                                                  {"change_type", "increase"},
                                                                  {"value", "50"},
                                                                  {"reason", "iap"}})}));
    EXPECT_TRUE(TypedSave::GetBool("boughtNoAds"));
    // No ads on its own must not mark the VIP pack as owned, as that would take the VIP group off
    // the list.
    EXPECT_FALSE(TypedSave::GetBool("boughtVipPack"));
    EXPECT_TRUE(GameGlobalManager::isNoAds());
    EXPECT_EQ(heard, 1);
}

TEST_F(ShopTest, TheVipPackGrantsNoAdsGemsAndFourPacks) {
    OpenShop();
    BuyFromStore("VIPPack");
    MarkLog();
    popup->ClaimReward();
    EXPECT_TRUE(TypedSave::GetBool("boughtVipPack"));
    EXPECT_TRUE(TypedSave::GetBool("boughtNoAds"));
    EXPECT_TRUE(GameGlobalManager::isNoAds());
    EXPECT_EQ(Gems(), 1000);
    ASSERT_EQ(Logged("resource_change").size(), 1u);
    EXPECT_EQ(Logged("resource_change")[0].Param("reason"), "iap");
    // One epic pack opens now, three follow.
    EXPECT_EQ(scene.manager->CountCardFillInPack, 3);
    EXPECT_EQ(scene.manager->RarityPack(), ECardRarity::Epic);
    EXPECT_TRUE(scene.opening->gameObject().activeSelf());
    // The opening screen replaced the shop; opened again, it hides the VIP group and the
    // remove-ads row.
    OpenShop();
    // 7 of the 9: the VIP pack goes by its own flag, RemoveAds by the no-ads flag that the same
    // claim set.
    EXPECT_EQ(ShownPacks(), (Names{"Descriptions", "GemPouch", "GemChest", "GemVault", "RarePack",
                                   "EpicPack", "LegendPack"}));
}

TEST_F(ShopTest, AClaimCalledAgainPaysNothingMoreUntilTheNextOpening) {
    ClaimListener claims;
    EventBus<OnClaimIapRewardSuccess>::Subscribe(claims);
    PopupInfoReward info;
    info.listRewards = {{PictureLibrary::LoadSprite("Shop/icon_gem"), 40, RewardItemType::Currency},
                        {nullptr, 0, RewardItemType::Rare}};
    GlobalVariables::Instance()->eventPopupRewardVariable->SetValue(info);
    MarkLog();
    popup->ClaimReward();
    // Taken after the first claim; the second call and the button press must leave it, the 40
    // gems, the one log entry and the one notice as they are.
    const int packs = scene.manager->CountCardFillInPack;
    popup->ClaimReward();
    popup->btnOk->onClick.Invoke();
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(scene.manager->CountCardFillInPack, packs);
    EXPECT_EQ(Logged("resource_change").size(), 1u);
    EXPECT_EQ(claims.heard, 1);
    // A new set is claimed again.
    GlobalVariables::Instance()->eventPopupRewardVariable->SetValue(info);
    // Setting the same info again makes the pop-up claimable once more, 40 + 40 = 80; the guard
    // belongs to one opening and not to the contents.
    popup->ClaimReward();
    EXPECT_EQ(Gems(), 80);
    EventBus<OnClaimIapRewardSuccess>::Unsubscribe(claims);
}

TEST_F(ShopTest, AnEmptyPopUpStillClosesOnItsClaim) {
    ClaimListener claims;
    EventBus<OnClaimIapRewardSuccess>::Subscribe(claims);
    // An empty list still opens the pop-up, and its claim still closes it and raises the success
    // notice, so listeners can't take that notice as proof that something was paid.
    GlobalVariables::Instance()->eventPopupRewardVariable->SetValue(PopupInfoReward{});
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(popup->txtOkButton->text(), "OK");
    popup->ClaimReward();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(claims.heard, 1);
    EventBus<OnClaimIapRewardSuccess>::Unsubscribe(claims);
}

TEST_F(ShopTest, RewardRowsShowTheirAmountAndHideWithoutAnIcon) {
    PopupInfoReward info;
    info.listRewards = {{PictureLibrary::LoadSprite("Shop/icon_gem"), 5, RewardItemType::Currency},
                        {PictureLibrary::LoadSprite("Shop/icon_noads"), 0, RewardItemType::NoAds},
                        {nullptr, 3, RewardItemType::Rare}};
    GlobalVariables::Instance()->eventPopupRewardVariable->SetValue(info);
    auto rows = popup->GetItemsActive();
    // A row without an icon still counts as active: what is hidden is its content, so three
    // rewards give three rows. An amount of 0 leaves the label empty instead of x0.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->txtValue->text(), "x5");
    EXPECT_EQ(rows[1]->txtValue->text(), "");
    EXPECT_FALSE(rows[2]->content->activeSelf());
}

TEST_F(ShopTest, RewardsKeptByAnEarlierRunOpenAtTheFirstFrame) {
    ItemRewardData gems{PictureLibrary::LoadSprite("Shop/icon_gem"), 300, RewardItemType::Currency};
    PendingIapRewards::Add({gems}, "t-earlier");
    // A second panel is needed: the fixture's own one has already had its first frame, before
    // anything was kept. The rewards are added before this panel's first Step, which is when it
    // opens them.
    PanelReward* again = BuildPanelReward(*scene.dialogs->parrentAllDialog);
    engine.Step();
    ASSERT_TRUE(again->uiElement->gameObject().activeInHierarchy());
    ASSERT_EQ(again->Rewards().size(), 1u);
    again->ClaimReward();
    EXPECT_EQ(Gems(), 300);
    EXPECT_FALSE(PendingIapRewards::Any());
}

}  // namespace
