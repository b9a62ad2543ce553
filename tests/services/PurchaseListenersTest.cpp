// The facade's purchase listeners: the rewards of a bought pack become the reward pop-up's
// rows, kept in the preference store until a claim pays them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "platform/world/PictureLibrary.h"
#include "services/EventBus.h"
#include "services/GameGlobalManager.h"
#include "services/GameObjectVariable.h"
#include "services/OnBuyIapSuccess.h"
#include "services/OnBuyPackSuccess.h"
#include "services/PendingIapRewards.h"
#include "services/RegisterGameObjectAddress.h"
#include "services/ServiceStartup.h"
#include "services/ShopAssets.h"

using namespace platform;

namespace {

// Publishes purchase notifications and watches what the facade does with them: it finds the pack
// in the layout, keeps the rewards of store products, and sets the pop-up variable, whose every
// change is recorded in opened.
class PurchaseListenersTest : public SdkTest {
protected:
    void SetUp() override {
        SetupServices();
        ServiceStartup::RegisterAssets();
        // Built before the layout, which is parsed against it: each rewardItem below names an ID
        // from this catalogue.
        items = ItemCatalogue::FromJson(
            {{"categories", {{{"ID", "currency"}}, {{"ID", "typepack"}}, {{"ID", "misc"}}}},
             {"items",
              {{{"ID", "Gem"}, {"category", "currency"}},
               {{"ID", "Epic"}, {"category", "typepack"}},
               {{"ID", "Noads"}, {"category", "misc"}}}}},
            "shop_items.json");
        layout = std::make_unique<IAPPackConfigVariable>();
        layout->SetValue(ShopLayoutFromJson(
            {{"iapGroupPacks",
              {{{"packReward",
                 {{{"iapPackRequirement", {{"idIap", "shop.noads"}}},
                   {"reward",
                    {{{"rewardItem", "Noads"}, {"customIcon", true}, {"iconReward", "Shop/noads"}},
                     {{"rewardItem", "Gem"}, {"rewardValue", 50}}}}},
                  {{"iapPackRequirement", {{"idIap", "shop.gems"}}},
                   {"reward", {{{"rewardItem", "Gem"}, {"rewardValue", 500}}}}}}}}}}},
            "IAPPackConfig.json", *items));
        made = ServiceStartup::CreateAnalyticsAndFacade();
        // The facade gets a raw pointer; the fixture keeps ownership of the layout.
        made.facade->configReward = layout.get();
        popup = made.facade->GlobalVariables
                    ? made.facade->GlobalVariables->eventPopupRewardVariable.get()
                    : nullptr;
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on to
        // use a null popup.
        ASSERT_NE(popup, nullptr);
        // Rows are turned into text at once, so earlier openings stay comparable after the
        // variable takes a new value.
        popup->AddListener(
            [this](const PopupInfoReward& p) { opened.push_back(Rows(p.listRewards)); });
    }

    // Writes each row as type:amount, with :icon added when it has one. A gem reward of 50 becomes
    // "0:50", and the no-ads reward, which has no value, "1:0:Shop/noads".
    static std::vector<std::string> Rows(const std::vector<ItemRewardData>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(std::to_string(static_cast<int>(r.rewardType)) + ":" +
                          std::to_string(r.amount) +
                          (r.iconReward ? ":" + r.iconReward->name() : ""));
        return out;
    }
    // The product id selects the pack, while the transaction id tells a new purchase from a
    // repeated report of an old one.
    static OnBuyIapSuccess Bought(const char* id, const char* transaction) {
        OnBuyIapSuccess n;
        n.product.definition.id = id;
        n.product.transactionId = transaction;
        return n;
    }

    std::unique_ptr<ItemCatalogue> items;
    std::unique_ptr<IAPPackConfigVariable> layout;
    ServiceStartup::Objects made;
    PopupRewardsGameVariable* popup = nullptr;
    std::vector<std::vector<std::string>> opened;
};

using RowList = std::vector<std::string>;

TEST_F(PurchaseListenersTest, AStoreProductIsKeptBeforeItsPopUpOpens) {
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.noads", "t1"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (RowList{"1:0:Shop/noads", "0:50"}));
    EXPECT_EQ(Rows(PendingIapRewards::Load()), opened[0]);
    // A second purchase before the claim adds its rewards.
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t2"));
    // New rows go at the end and are not merged: 50 and 500 gems stay separate rows of the same
    // type.
    EXPECT_EQ(opened.back(), (RowList{"1:0:Shop/noads", "0:50", "0:500"}));
    // The same transaction reported again adds nothing, but shows what is kept.
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t2"));
    // Each of the three notifications opened the pop-up, the repeated one included.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened.back(), (RowList{"1:0:Shop/noads", "0:50", "0:500"}));
    // Kept across a restart of the run: read back from the store.
    EXPECT_EQ(Rows(PendingIapRewards::Load()), opened.back());
    PendingIapRewards::Clear();
    EXPECT_FALSE(PendingIapRewards::Any());
    // Clearing removes the waiting rows but not the memory of the transaction, so a late repeat of
    // t1 cannot pay again.
    EXPECT_TRUE(PendingIapRewards::Rewarded("t1"));
}

TEST_F(PurchaseListenersTest, AnUnknownProductOpensAnEmptyPopUp) {
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.unknown", "t1"));
    ASSERT_EQ(opened.size(), 1u);
    // An unknown store product still opens the pop-up, with no rows in it.
    EXPECT_TRUE(opened[0].empty());
    EXPECT_EQ(popup->Value().okText, "OK");
    EXPECT_TRUE(popup->Value().title.empty());
}

TEST_F(PurchaseListenersTest, AGemPackOpensItsRowsAndOneWithoutRewardsOpensNothing) {
    const auto& packs = layout->Value()->iapGroupPacks[0].packReward;
    // A copy, so emptying its rewards leaves the shared layout unchanged.
    IAPPack empty = packs[1];
    empty.reward.clear();
    EventBus<OnBuyPackSuccess>::Publish({empty});
    EXPECT_TRUE(opened.empty());
    EventBus<OnBuyPackSuccess>::Publish({packs[0]});
    ASSERT_EQ(opened.size(), 1u);
    // The same pack bought as a store product gives "1:0:Shop/noads"; here its no-ads row has type
    // 0 and no icon.
    EXPECT_EQ(opened[0], (RowList{"0:0", "0:50"}));  // no-ads counts only for store products
}

// Kept rewards were paid for: a value that does not parse is kept aside whole and nothing is
// made up from it; of a list, the rows that read exactly stand and stay stored.
TEST_F(PurchaseListenersTest, KeptRewardsThatDoNotReadAreKeptAsideAndTheRowsThatReadStand) {
    PlayerPrefs::SetString(PendingIapRewards::kRewardsKey, "{not json");
    EXPECT_FALSE(PendingIapRewards::Any());
    EXPECT_TRUE(PlayerPrefs::KeptAside(PendingIapRewards::kRewardsKey));
    // The unreadable text adds no rows, so the list starts again with this purchase alone.
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t1"));
    EXPECT_EQ(opened.back(), (RowList{"0:500"}));

    // Of seven entries the first and last read. The others have a type given as text, no amount,
    // type 12, a negative amount, and a bare number in place of an object.
    PlayerPrefs::SetString(
        PendingIapRewards::kRewardsKey,
        R"({"list":[{"type":0,"amount":15000,"icon":""},{"type":"0","amount":5},)"
        R"({"type":0},{"type":12,"amount":1},{"type":8,"amount":-1},7,)"
        R"({"type":8,"amount":3,"icon":""}]})");
    const std::vector<ItemRewardData> rows = PendingIapRewards::Load();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].amount, 15000);
    EXPECT_EQ(rows[1].rewardType, RewardItemType::Legend);
    // Loading also rewrites the store with the accepted rows, so a second Load finds the same two.
    EXPECT_EQ(PlayerPrefs::GetString(PendingIapRewards::kRewardsKey),
              R"({"list":[{"amount":15000,"icon":"","type":0},{"amount":3,"icon":"","type":8}]})");
    EXPECT_EQ(PendingIapRewards::Load().size(), 2u);
}

// A transaction whose rewards were kept is never rewarded again, even when the list of them is
// damaged: every id that can be made out still counts.
TEST_F(PurchaseListenersTest, ADamagedListOfRewardedTransactionsStillKnowsItsIds) {
    // Three kinds of damage: an entry that is not text, a missing closing brace, and a bare list
    // without its enclosing object. All three end up stored as the same repaired text.
    for (const char* stored :
         {R"({"list":["t1",5,"t7"]})", R"({"list":["t1","t7")", R"(["t1","t7"])"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(PendingIapRewards::kTransactionsKey, stored);
        EXPECT_TRUE(PendingIapRewards::Rewarded("t7"));
        EXPECT_TRUE(PendingIapRewards::Rewarded("t1"));
        EXPECT_FALSE(PendingIapRewards::Rewarded("t2"));
        EXPECT_TRUE(PlayerPrefs::KeptAside(PendingIapRewards::kTransactionsKey));
        EXPECT_EQ(PlayerPrefs::GetString(PendingIapRewards::kTransactionsKey),
                  R"({"list":["t1","t7"]})");
    }
    opened.clear();
    // t7 is still in the list stored by the last pass, so the purchase is skipped. No rows are
    // waiting either, so the pop-up stays shut, unlike a repeat made while rewards are still
    // unclaimed.
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t7"));
    EXPECT_TRUE(opened.empty()) << "nothing new is kept for the pop-up";
    EXPECT_FALSE(PendingIapRewards::Any());
}

TEST_F(PurchaseListenersTest, ADisabledFacadeHearsNothing) {
    made.facade->gameObject().SetActive(false);
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t1"));
    EXPECT_TRUE(opened.empty());
    made.facade->gameObject().SetActive(true);
    // The same transaction id works now, because the disabled facade did not record it the first
    // time.
    EventBus<OnBuyIapSuccess>::Publish(Bought("shop.gems", "t1"));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(PurchaseListenersTest, AnObjectAddressIsClearedOnlyWhileItHoldsThatObject) {
    GameObjectVariable variable;
    auto* first = GameObject::Create("first")->AddComponent<RegisterGameObjectAddress>();
    // Made inactive before the variable is assigned, so that the next activation is the one that
    // registers the object.
    first->gameObject().SetActive(false);
    first->gameObjectVariable = &variable;
    first->gameObject().SetActive(true);
    EXPECT_EQ(variable.Value().get(), &first->gameObject());
    first->gameObject().SetActive(false);
    EXPECT_EQ(variable.Value().get(), nullptr);
    first->gameObject().SetActive(true);
    GameObject* other = GameObject::Create("other");
    variable.SetValue(other);
    // The variable now holds other, so disabling first must not clear it; otherwise a late
    // shutdown would erase its successor's address.
    first->gameObject().SetActive(false);
    EXPECT_EQ(variable.Value().get(), other);
}

}  // namespace
