/*
 * Drives the gold and gem counters of the loaded home scene and compares two views of one balance:
 * the stored one in ResData, which changes during the call, and the shown one, which follows in
 * engine time with its particle, count and callback. Every test starts on the balance that SetUp
 * stores, calls a counter, then advances the engine to points chosen before, inside and after an
 * animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home/ShellSceneFixture.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/ui/Text.h"
#include "shell/CounterEffects.h"

using platform::GameObject;
using platform::PlayerPrefs;
using platform::Text;

namespace {

class CounterTest : public ShellSceneTest {
protected:
    // Store comes before LoadScene so that the scene starts on 10 gold. The sums in the tests rest
    // on that start, such as 10 + 25 = 35.
    void SetUp() override {
        ShellSceneTest::SetUp();
        Store(10, 5);
        LoadScene();
        gold = Get<GoldUI>();
        gem = Get<GemUI>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use gold and gem
        // without checking them.
        ASSERT_TRUE(gold && gem);
        ASSERT_TRUE(Shown<GoldUI>() && Shown<GemUI>());
    }

    ResData& Res() { return *DataManager::Instance()->resData; }

    // The floating add texts on screen: copies of a counter's template under the dialog root.
    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> out;
        platform::Transform* root = Brask::DialogManager::Instance()->parrentAllDialog.get();
        for (int i = 0; i < root->childCount(); ++i) {
            GameObject& child = root->GetChild(i)->gameObject();
            // Matching by prefix accepts names with a suffix, and inactive children are left out,
            // so only texts on screen count.
            if (!child.name().starts_with("FloatingAmount") || !child.activeInHierarchy()) continue;
            out.push_back(child.GetComponentInChildren<Text>()->text());
        }
        return out;
    }

    GoldUI* gold = nullptr;
    GemUI* gem = nullptr;
};

TEST_F(CounterTest, ASpendBelowZeroStoresZeroAtOnceAndCountsDownToIt) {
    Res().SetGold(3);
    gold->UpdateUI(3);
    // Read after SetGold, because the drop from 10 to 3 may itself have counted as spending.
    const int consumed = Res().GoldConsumed();
    gold->AddGold2(-10, 0, false, nullptr);
    EXPECT_EQ(Res().Gold(), 0);
    // 3 to -7 spends 10; the clamp from -7 to 0 spends nothing.
    EXPECT_EQ(Res().GoldConsumed(), consumed + 10);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"-10"});
    EXPECT_FALSE(gold->goldEffect->isPlaying());
    // The samples fall at 0.25 s, during the count, at 0.75 s, after it, and at 1.75 s, when the
    // floating text is gone.
    engine.Advance(0.25);
    EXPECT_EQ(gold->goldText->text(), "0") << "never below 0 while counting";
    engine.Advance(0.5);
    EXPECT_EQ(gold->goldText->text(), "0");
    EXPECT_FALSE(gold->goldEffect->isPlaying()) << "AddGold2 without its particle";
    engine.Advance(1);
    EXPECT_TRUE(FloatingTexts().empty()) << "destroyed 1 s after the call";
}

TEST_F(CounterTest, AnAddStoresAtOnceThenParticleAndCountAfterTheDelay) {
    int done = 0;
    gold->AddGold(25, 1, [&] { ++done; });
    EXPECT_EQ(Res().Gold(), 35);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"+25"});
    // With a delay of 1 s, 0.9 s shows nothing yet, 1.1 s catches the count strictly between 10
    // and 35, and 1.6 s finds it finished with one callback.
    engine.Advance(0.9);
    EXPECT_EQ(gold->goldText->text(), "10");
    EXPECT_FALSE(gold->goldEffect->isPlaying());
    engine.Advance(0.2);
    EXPECT_TRUE(gold->goldEffect->isPlaying());
    const int shown = std::stoi(gold->goldText->text());
    EXPECT_GT(shown, 10);
    EXPECT_LT(shown, 35);
    EXPECT_EQ(done, 0);
    engine.Advance(0.5);
    EXPECT_EQ(gold->goldText->text(), "35");
    EXPECT_EQ(done, 1);
}

TEST_F(CounterTest, TwoQuickAddsKeepTheBalanceExactAndEndOnIt) {
    gold->AddGold(5, 0, nullptr);
    EXPECT_EQ(Res().Gold(), 15);
    // The second add is stored before the first has been shown, so the label must end on 10 + 5 +
    // 7 = 22 and not stop at 15.
    gold->AddGold(7, 0.2f, nullptr);
    EXPECT_EQ(Res().Gold(), 22);
    engine.Advance(1);
    EXPECT_EQ(gold->goldText->text(), "22");
}

TEST_F(CounterTest, GemAddsShowTheirAmountAndClampAtZero) {
    // An add of zero still gets a floating text, without a plus sign.
    gem->AddGem(0, 0);
    EXPECT_EQ(Res().Gem(), 0);
    EXPECT_EQ(FloatingTexts(), std::vector<std::string>{"0"});
    engine.Advance(1.1);
    EXPECT_EQ(gem->gemText->text(), "0");

    gem->AddGem(12, 1);
    EXPECT_EQ(Res().Gem(), 12);
    engine.Advance(0.5);
    EXPECT_FALSE(gem->gemEffect->isPlaying());
    engine.Advance(0.6);
    EXPECT_TRUE(gem->gemEffect->isPlaying()) << "the gem particle always plays";
    engine.Advance(0.5);
    EXPECT_EQ(gem->gemText->text(), "12");

    // Spending counts in full: 12 to -8 spends 20, and the clamp from -8 to 0 adds nothing.
    gem->AddGem(-20, 0);
    EXPECT_EQ(Res().Gem(), 0);
    EXPECT_EQ(Res().GemConsumed(), 20);
    engine.Advance(1);
    EXPECT_EQ(gem->gemText->text(), "0");
    EXPECT_EQ(gem->GetPosIcon()->gameObject().name(), "GemIcon");
}

TEST_F(CounterTest, AHiddenCounterStoresTheBalanceAndShowsItWhenShownAgain) {
    Brask::DialogManager::Hide<GoldUI>();
    int done = 0;
    gold->AddGold(5, 0, [&] { ++done; });
    EXPECT_EQ(Res().Gold(), 15);
    EXPECT_EQ(done, 1) << "nothing to count: the follow-up runs at once";
    Brask::DialogManager::Show<GoldUI>(false);
    EXPECT_EQ(gold->goldText->text(), "15");
}

TEST_F(CounterTest, ShowingACounterReadsTheStoredBalance) {
    // SetUp has found both counters on screen already, so this also checks that showing a visible
    // counter again refreshes its number.
    Res().SetGold(77);
    Res().SetGem(8);
    Brask::DialogManager::Show<GoldUI>(false);
    Brask::DialogManager::Show<GemUI>(false);
    EXPECT_EQ(gold->goldText->text(), "77");
    EXPECT_EQ(gem->gemText->text(), "8");
    EXPECT_EQ(gold->VFXCoin->transform().position(), gold->posIcon->position());
}

TEST_F(CounterTest, ASecondCoinStreamTakesOverTheCallbacksOfTheFirst) {
    int firstFills = 0, firstEnds = 0, fills = 0, ends = 0;
    platform::AudioRecorder::Current().Clear();
    gold->OnFillCoin(
        {100, 200, 0}, [&] { ++firstFills; }, [&] { ++firstEnds; });
    // One frame passes between the calls, so the first stream is under way when the second
    // replaces its target and callbacks.
    engine.Step();
    gold->OnFillCoin(
        {300, 400, 0}, [&] { ++fills; }, [&] { ++ends; });
    EXPECT_EQ(gold->targetCoin->position(), platform::Vector3(300, 400, 0));
    engine.Advance(3);
    const int coins = gold->VFXCoin->count;
    EXPECT_EQ(firstFills, 0);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(fills, 2 * coins) << "the first stream's coins call the new callback too";
    // One end for each stream, both reported to the second callback.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(platform::AudioRecorder::Current().PlayCount("coin_collect_appear"), 2 * coins);
}

TEST_F(CounterTest, ACoinStreamWithoutCallbacksStillPlaysItsSound) {
    // The recorder is cleared so that only this stream's sounds are counted.
    platform::AudioRecorder::Current().Clear();
    gold->OnFillCoin({0, 0, 0}, nullptr, nullptr);
    engine.Advance(3);
    EXPECT_EQ(platform::AudioRecorder::Current().PlayCount("coin_collect_appear"),
              gold->VFXCoin->count);
}

}  // namespace
