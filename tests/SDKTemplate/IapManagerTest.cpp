/*
 * Tests the purchase manager and its catalogue against a local store. The fixture builds the
 * manager from a two-product catalogue and subscribes a listener to the bus; a test then
 * initialises the store, requests a purchase, settles it as confirmed, cancelled or deferred, and
 * compares the bus events with the analytics records. The catalogue is also tested alone, for its
 * price texts and for the messages it gives on bad entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SDKTemplate/IAPConfig.h"
#include "SDKTemplate/QORIAPManager.h"
#include "platform/core/Log.h"
#include "services/EventBus.h"
#include "services/OnBuyIapSuccess.h"
#include "services/SdkFixture.h"

using namespace platform;

namespace {

// Two valid products of different types. The cached price of shop.gems differs from the store
// price that a test sets later, so a price text shows which source it came from.
nlohmann::json Catalogue() {
    return {{"listIapProduct",
             {{{"productId", "shop.gems"}, {"productType", "Consumable"}, {"cachePrice", "$1.49"}},
              {{"productId", "shop.noads"},
               {"productType", "NonConsumable"},
               {"cachePrice", "$2.99"}}}}};
}

// Records what the bus announces and, at that very moment, how many purchases the store still
// holds as unfinished. The initial -1 cannot be mistaken for a real count.
struct BoughtListener : IEventBusListener<OnBuyIapSuccess> {
    std::vector<std::string> bought;
    int unfinishedInside = -1;
    void OnEventRaised(const OnBuyIapSuccess& n) override {
        bought.push_back(n.product.definition.id);
        unfinishedInside = Services::Local().purchases().unfinishedCount();
    }
};

class IapTest : public SdkTest {
protected:
    void SetUp() override {
        StartAnalytics();
        config = IAPConfig::FromJson(Catalogue(), "IAPConfig.json");
        auto* object = GameObject::Create("QORIAPManager");
        // The object stays inactive until the catalogue is assigned, so that the component is not
        // activated without one.
        object->SetActive(false);
        iap = object->AddComponent<QORIAPManager>();
        // A plain pointer: the fixture's unique_ptr keeps ownership of the catalogue.
        iap->iapConfig = config.get();
        object->SetActive(true);
        EventBus<OnBuyIapSuccess>::Subscribe(listener);
    }
    // The bus refers to a member of this fixture, so the subscription has to end before the
    // fixture is destroyed.
    void TearDown() override { EventBus<OnBuyIapSuccess>::Unsubscribe(listener); }

    // Starts the manager's own initialisation as a coroutine and runs frames until it reports
    // ready. The first purchase test leaves this out, because it is about requests that come too
    // early.
    void Initialise() {
        iap->StartCoroutine(iap->InitIap());
        ASSERT_TRUE(RunUntil([&] { return iap->isInit; }));
    }

    // Flattens each purchase event to one line, "name key=value ...", so that a test can compare
    // names, parameters and their order at once. std::get throws if a parameter is not a string.
    std::vector<std::string> PurchaseEvents() const {
        std::vector<std::string> out;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "event" && r.name.rfind("purchase_item", 0) == 0) {
                std::string line = r.name;
                // first_opened_day is left out, so the expected lines hold only what belongs to
                // the purchase.
                for (const auto& p : r.params)
                    if (p.name != "first_opened_day")
                        line += " " + p.name + "=" + std::get<std::string>(p.value);
                out.push_back(line);
            }
        return out;
    }

    std::unique_ptr<IAPConfig> config;
    QORIAPManager* iap = nullptr;
    BoughtListener listener;
};

TEST_F(IapTest, TwoTapsBeforeTheStoreIsReadyStartOnlyTheLatest) {
    LogCapture log;
    iap->RequestPurchase("shop.gems");
    iap->RequestPurchase("shop.noads");
    EXPECT_EQ(log.Count("IAP TESTING: Checking Initialization Condition. Initialized = False"), 2);
    // Neither request has reached the store yet; each was only noted, and the noting itself starts
    // the initialisation that the wait below relies on.
    EXPECT_FALSE(local->purchases().PendingPurchase());
    ASSERT_TRUE(RunUntil([&] { return local->purchases().PendingPurchase().has_value(); }));
    EXPECT_EQ(local->purchases().PendingPurchase()->productId, "shop.noads");
    const auto lines = log.Messages();
    // Index of the first log line that contains the text, or -1 if there is none.
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(at("IAP TESTING: To Invoke Action After Initialized"),
              at("IAP TESTING: Started Requesting Store To Initiate A New Purchase shop.noads"));
    // The manager holds a single postponed action, so the second tap replaced the first and
    // shop.gems was never requested.
    EXPECT_EQ(at("Initiate A New Purchase shop.gems"), -1);
    // The slot is emptied after use; otherwise the action could run again.
    EXPECT_FALSE(iap->ActionAfterInitialized);
}

TEST_F(IapTest, ACompletedPurchaseIsAnnouncedBeforeItIsFinished) {
    Initialise();
    iap->RequestPurchase("shop.gems");
    // One frame lets the request reach the store, so that there is a pending purchase to confirm.
    engine.Step();
    ASSERT_TRUE(local->purchases().ConfirmPurchase());
    engine.Advance(0.5);
    EXPECT_EQ(listener.bought, std::vector<std::string>{"shop.gems"});
    // The listeners ran while the purchase was still unfinished; then it was completed.
    EXPECT_EQ(listener.unfinishedInside, 1);
    // The order matters if the game stops midway: a purchase that is still unfinished can be
    // reported again, while one finished before the listeners ran could not.
    EXPECT_EQ(local->purchases().unfinishedCount(), 0);
    EXPECT_EQ(PurchaseEvents(),
              std::vector<std::string>{"purchase_item_success purchase_item_id=shop.gems"});
}

TEST_F(IapTest, ADeferredPurchaseStaysPendingAndLogsNoSuccess) {
    Initialise();
    LogCapture log;
    // Has to be scripted before the request that consumes it.
    local->purchases().ScriptPurchase(PurchaseOutcome::Defer());
    iap->RequestPurchase("shop.gems");
    engine.Advance(2);
    EXPECT_EQ(log.Count("IAP TESTING: Purchase of shop.gems is deferred"), 1);
    // The purchase does pass through processing once, but the deferred state holds back both the
    // success event and the bus announcement.
    EXPECT_EQ(log.Count("IAP TESTING: ProcessPurchase"), 1);
    EXPECT_TRUE(PurchaseEvents().empty());
    EXPECT_TRUE(listener.bought.empty());
    EXPECT_EQ(local->purchases().deferredCount(), 1);
    // Approved later: reported again and granted once.
    local->purchases().CompleteDeferredPurchases();
    engine.Advance(0.5);
    EXPECT_EQ(listener.bought, std::vector<std::string>{"shop.gems"});
}

TEST_F(IapTest, ACancelledPurchaseLogsTheFailureWithItsReason) {
    Initialise();
    LogCapture log;
    iap->RequestPurchase("shop.noads");
    engine.Step();
    ASSERT_TRUE(local->purchases().CancelPurchase());
    engine.Advance(0.5);
    // A cancelled purchase counts as a failure in analytics, with the store's reason as an extra
    // parameter.
    EXPECT_EQ(PurchaseEvents(),
              std::vector<std::string>{
                  "purchase_item_failed purchase_item_id=shop.noads reason=UserCancelled"});
    EXPECT_EQ(log.Count("IAP TESTING: purchase failed product id: shop.noads - failed with "
                        "reason: UserCancelled - message: "),
              1);
    EXPECT_TRUE(listener.bought.empty());
}

TEST_F(IapTest, PriceTextsBeforeAndAfterTheStoreAnswers) {
    // Set before initialisation, so the store answers with 1.99 while the catalogue still says
    // 1.49.
    local->purchases().SetPrice("shop.gems", 1.99);
    local->purchases().SetListed("shop.noads", false);
    EXPECT_EQ(config->GetTextCost("shop.gems"), "$1.49");
    // An unknown id gives an empty text and no exception, both before and after the store has
    // answered.
    EXPECT_EQ(config->GetTextCost("unknown"), "");
    Initialise();
    EXPECT_EQ(config->GetTextCost("shop.gems"), "$1.99");
    EXPECT_EQ(config->GetTextCost("unknown"), "");
    // A catalogue product the store does not list keeps its cached price.
    EXPECT_EQ(config->GetTextCost("shop.noads"), "$2.99");
}

TEST(IapCatalogueTest, BadEntriesNameTheFileAndTheEntry) {
    struct Case {
        nlohmann::json entry;
        const char* message;
    };
    // Each message gives the file and the position of the entry, and also the product id when
    // there is one; the first case has none to quote.
    const std::vector<Case> cases = {
        {{{"productType", "Consumable"}, {"cachePrice", "$1"}},
         "IAPConfig.json: listIapProduct[1]: no productId"},
        {{{"productId", "x"}, {"productType", "Rental"}, {"cachePrice", "$1"}},
         "IAPConfig.json: listIapProduct[1] \"x\": productType is not Consumable, NonConsumable "
         "or Subscription"},
        {{{"productId", "shop.gems"}, {"productType", "Consumable"}, {"cachePrice", "$1"}},
         "IAPConfig.json: listIapProduct[1] \"shop.gems\": listed twice"},
    };
    for (const auto& c : cases) {
        // The bad entry comes second, behind a valid shop.gems, which is why each message says
        // [1]. That valid entry is also what the third case duplicates.
        nlohmann::json doc = {
            {"listIapProduct",
             {{{"productId", "shop.gems"}, {"productType", "Consumable"}, {"cachePrice", "$1"}},
              c.entry}}};
        try {
            IAPConfig::FromJson(doc, "IAPConfig.json");
            // Reached only if the catalogue was accepted without an exception.
            ADD_FAILURE() << c.message;
        } catch (const IAPConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
