/*
 * Drives the quest screen and the home quest preview inside a full scene on a fixed clock,
 * checking row order, payments, timing and the saved claims. A test sets the login day or the
 * claimed list, shows the dialog, clicks its buttons and steps the engine. The fixture swaps in
 * its own quest table, so the expected ids and rewards can be worked out from this file alone. A
 * claim shows in three places that have to agree: the comma-separated ids under quest_complete,
 * the gold and gem balances, and the rows bound to the recycling list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MetaScene.h"
#include "platform/core/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "shell/ItemQuest.h"

using Brask::DialogManager;
using metatest::At;
using metatest::Click;
using metatest::MetaScene;
using platform::PlayerPrefs;

namespace {

// Frame length used by Run. A 0.15 s step of the claim sequence spans 18 of these frames, fine
// enough to tell one step from the next.
constexpr double kDt = 1.0 / 120;

// Builds one table record. The reward type indexes the reward sprites of MakeTable, 0 for gold and
// 1 for gems, and the quest type indexes the icon pairs, so a type 3 quest shows icon_3 or, once
// finished, icon_done_3.
QuestData Quest(int id, int type, const std::string& name, int target, int reward,
                int rewardType = 0) {
    QuestData q;
    q.Id = id;
    q.TypeQuest = type;
    q.QuestName = name;
    q.TargetProgress = target;
    q.QuestReward = reward;
    q.TypeReward = rewardType;
    return q;
}

// The quest screen over a table of five login quests finished on login day 5 (ids 1 to 5,
// the third paying gems), a pack quest at 0 of 10 and a battle quest at 1 of 4.
class QuestScreenTest : public ::testing::Test {
protected:
    // The order of these members matters: scope is built on store, and the scene comes after both
    // so that preferences it touches while starting go to this store. Every test gets a new
    // fixture, so no claim carries over from another test.
    platform::PreferenceStore store;
    PlayerPrefs::Scope scope{store};
    MetaScene scene{At(2026, 3, 10, 10, 0, 0)};
    // Owns the records. The data manager is handed a raw pointer in SetUp, so the table has to
    // stay alive while the quest screen is in use.
    std::unique_ptr<SO_QuestData> table = MakeTable();
    // The change of one balance over one frame. Two gold claims in the same frame merge into one
    // entry with their sum, while gold and gems changing together give two entries with the same
    // time, gold first.
    struct Payment {
        double time;
        int amount;
        bool gold;
    };
    // Filled by Run alone. A reward paid directly inside a Click is missing here, because Run
    // takes its starting balances after the click; such claims are checked through the balances.
    std::vector<Payment> payments;

    void SetUp() override {
        // The table goes in before a test shows the dialog. Login day 5 finishes quests 1 to 5,
        // and one battle puts quest 7 at 1 of 4.
        scene.data->QuestData = table.get();
        scene.data->SetLoginDay(5);
        scene.data->SetCountPlayPVP(1);
    }

    static std::unique_ptr<SO_QuestData> MakeTable() {
        std::vector<Sprite2> icons(5);
        for (int i = 0; i < 5; ++i) {
            icons[static_cast<size_t>(i)].Sprite_1 =
                platform::Sprite::Create("icon_" + std::to_string(i), {0, 0, 1, 1});
            icons[static_cast<size_t>(i)].Sprite_2 =
                platform::Sprite::Create("icon_done_" + std::to_string(i), {0, 0, 1, 1});
        }
        std::vector<platform::Ref<platform::Sprite>> rewards{
            platform::Sprite::Create("gold", {0, 0, 1, 1}),
            platform::Sprite::Create("gem", {0, 0, 1, 1})};
        // The records are out of display order, with 6 first and 7 between login quests, so a
        // screen that kept the table order would fail the row checks.
        return std::make_unique<SO_QuestData>(
            icons, rewards,
            std::vector<QuestData>{
                Quest(6, 0, "Buy 10 card packs", 10, 60), Quest(1, 3, "Log in on day 1", 1, 10),
                Quest(2, 3, "Log in on day 2", 1, 20), Quest(3, 3, "Log in on day 3", 1, 5, 1),
                Quest(7, 2, "Finish 4 PVP battles", 4, 8, 1), Quest(4, 3, "Log in on day 4", 1, 40),
                Quest(5, 3, "Log in on day 5", 1, 50)});
    }

    // Runs frame by frame, noting every change of a balance as a payment.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that comes out just under 18 for
        // 0.15 s still runs 18 frames.
        const auto frames = static_cast<int>(seconds / kDt + 0.5);
        for (int i = 0; i < frames; ++i) {
            const int gold = scene.Gold(), gem = scene.Gem();
            scene.engine.Step(kDt);
            const double now = platform::Time::timeAsDouble();
            if (scene.Gold() != gold) payments.push_back({now, scene.Gold() - gold, true});
            if (scene.Gem() != gem) payments.push_back({now, scene.Gem() - gem, false});
        }
    }
    QuestDialog& Screen() { return *scene.questDialog; }
    // The bound rows, top to bottom.
    std::vector<ItemQuest*> Rows() {
        // Pool cells with a negative row index are bound to nothing and are skipped. Call this
        // again after a rebuild, since a pooled cell may then hold a different quest.
        std::vector<ItemQuest*> rows;
        auto& list = *Screen()._scrollQuest->recyclingList;
        for (int i = 0; i < list.poolSize(); ++i)
            if (list.RowOfPoolCell(i) >= 0)
                rows.push_back(list.PoolCell(i)->gameObject().GetComponent<ItemQuest>());
        return rows;
    }
    std::vector<int> RowIds() {
        std::vector<int> ids;
        for (ItemQuest* row : Rows()) ids.push_back(row->questData().Id);
        return ids;
    }
    // Only three rows fit the list's view.
    void ThreeRowView() {
        auto* view = platform::AsRect(Screen()._scrollQuest->recyclingList->transform());
        // The height is 545: three rows of 170 make 510, two gaps of 10 make 20, and the remaining
        // 15 are too little for a fourth row. Set it before the dialog is shown, so the rows are
        // laid out for this height.
        view->SetSizeDelta({1000, 10 + 3 * 170 + 2 * 10 + 5});
    }
};

TEST_F(QuestScreenTest, ShowListsUnclaimedQuestsNearestFirst) {
    PlayerPrefs::SetString("quest_complete", "2");
    DialogManager::Show<QuestDialog>(false);
    // Quest 2 is already claimed and drops out. The finished quests come first in id order, then 7
    // at 1/4, then 6 at 0/10.
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 3, 4, 5, 7, 6}));
    std::vector<ItemQuest*> rows = Rows();
    ItemQuest& finished = *rows[0];
    EXPECT_EQ(finished.gameObject().name(), "Quest_index_0");
    EXPECT_TRUE(finished._btnCollect->interactable());
    EXPECT_TRUE(finished._vfxClaim->activeSelf());
    EXPECT_EQ(finished._iconQuest->sprite()->name(), "icon_done_3");
    EXPECT_EQ(finished._bgQuest->sprite(), finished._bgQuests.Sprite_2.get());
    EXPECT_EQ(finished._textQuest->text(), "Log in on day 1");
    EXPECT_EQ(finished._textReward->text(), "x10");
    EXPECT_EQ(finished._textCurrentProgress->text(), "1");
    // The progress label moves with the bar: its x is the filled fraction times 425, so a full bar
    // puts it at 425 and quest 7 at 106.25.
    EXPECT_FLOAT_EQ(finished._textCurrentProgress->transform().localPosition().x, 425);
    EXPECT_EQ(rows[1]->_iconReward->sprite()->name(), "gem");

    ItemQuest& battles = *rows[4];
    EXPECT_EQ(battles.gameObject().name(), "Quest_index_4");
    EXPECT_FALSE(battles._btnCollect->interactable());
    EXPECT_FALSE(battles._vfxClaim->activeSelf());
    EXPECT_EQ(battles._iconQuest->sprite()->name(), "icon_2");
    EXPECT_FLOAT_EQ(battles._imgProgress->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(battles._textCurrentProgress->transform().localPosition().x, 0.25f * 425);
    // Claim-all uses its first sprite while something can be claimed; the claim-all test below
    // sees the second one once nothing is left.
    EXPECT_EQ(Screen()._imgClaimAll->sprite(), Screen()._sprClaim.Sprite_1.get());
    EXPECT_FALSE(scene.giftButton->gameObject().activeSelf());
}

TEST_F(QuestScreenTest, ASingleClaimPaysSlidesOutAndRebuilds) {
    DialogManager::Show<QuestDialog>(false);
    Run(kDt);  // the rows' first frame wires their buttons
    ItemQuest* row = Rows()[0];
    ASSERT_EQ(row->questData().Id, 1);
    const int flights = scene.Flights();
    const int gold = scene.Gold(), gem = scene.Gem();
    // The click itself saves the id, pays and starts the icon flight, before another frame runs.
    // Only the slide and the rebuild wait.
    Click(row->_btnCollect);
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "1");
    EXPECT_EQ(scene.Gold(), gold + 10);
    EXPECT_EQ(scene.Flights(), flights + 1);
    EXPECT_FALSE(row->_btnCollect->interactable());
    EXPECT_FALSE(row->_objReward[0]->activeSelf());
    EXPECT_TRUE(row->_objReward[1]->activeSelf());
    Click(row->_btnCollect);
    row->ClaimReward(true);  // once per binding
    EXPECT_EQ(scene.Gold(), gold + 10);

    // The paid row rests for 1.5 s and then slides for 0.15 s. Stopping two frames short of 1.5 s
    // shows it unmoved and still listed; the next run ends at 1.65 s, when the list has been
    // rebuilt without it.
    Run(1.5 - 2 * kDt);
    EXPECT_FLOAT_EQ(row->transform().localPosition().x, 0);
    EXPECT_EQ(RowIds().front(), 1);
    Run(0.15 + 2 * kDt);
    EXPECT_EQ(RowIds(), (std::vector<int>{2, 3, 4, 5, 7, 6}));
    EXPECT_EQ(Rows()[0]->gameObject().name(), "Quest_index_0");
    EXPECT_FLOAT_EQ(Rows()[0]->transform().localPosition().x, 0);

    Run(kDt);
    // Two claims overlap here, and the saved list keeps the order of the clicks, 5 before 3. Both
    // rows are gone after the rebuild.
    Click(Rows()[3]->_btnCollect);  // quest 5
    Click(Rows()[1]->_btnCollect);  // quest 3, gems
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "1,5,3");
    EXPECT_EQ(scene.Gem(), gem + 5);
    Run(2);
    EXPECT_EQ(RowIds(), (std::vector<int>{2, 4, 7, 6}));
}

TEST_F(QuestScreenTest, RowsSlideEightHundredToTheLeftInAFractionOfASecond) {
    DialogManager::Show<QuestDialog>(false);
    Run(kDt);
    ItemQuest* row = Rows()[0];
    Click(row->_btnCollect);
    // Halfway through the 0.15 s slide an even motion over 800 units is at -400. One frame covers
    // about 44 units, so the window of 100 on either side tolerates a frame or two.
    Run(1.5 + 0.075);
    const float x = row->transform().localPosition().x;
    EXPECT_LT(x, -300);
    EXPECT_GT(x, -500);
}

TEST_F(QuestScreenTest, ClaimAllClaimsShownRowsThenTheRest) {
    ThreeRowView();
    DialogManager::Show<QuestDialog>(false);
    Run(kDt);
    ASSERT_EQ(RowIds(), (std::vector<int>{1, 2, 3}));
    const int flights = scene.Flights();
    const double t0 = platform::Time::timeAsDouble();
    Click(Screen()._buttonClaimAll);
    // Closing and a second claim-all stay blocked from the click until the sequence has ended.
    EXPECT_FALSE(Screen()._buttonClose->interactable());
    EXPECT_FALSE(Screen()._buttonClaimAll->interactable());
    EXPECT_TRUE(Screen()._buttonBlock->activeSelf());
    Run(2.3);

    // The two quests without a row are paid in the same frame.
    ASSERT_EQ(payments.size(), 4u);
    // Shown rows are paid 0.15 s apart. Quests 4 and 5 follow at 2.10 s, which matches 0.45 s plus
    // the 1.65 s the last row needs to rest and slide out; their 40 and 50 appear as one entry of
    // 90.
    const std::vector<std::pair<double, int>> expected{
        {0.15, 10}, {0.30, 20}, {0.45, 5}, {2.10, 90}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Four frames are about 0.033 s, well below the 0.15 s spacing, so a payment cannot pass
        // for its neighbour.
        EXPECT_NEAR(payments[i].time - t0, expected[i].first, 4 * kDt);
        EXPECT_EQ(payments[i].amount, expected[i].second);
    }
    EXPECT_FALSE(payments[2].gold);
    EXPECT_EQ(scene.Flights(), flights + 3);  // the two without a row fly nothing
    EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), "1,2,3,5,4");
    EXPECT_EQ(RowIds(), (std::vector<int>{7, 6}));
    EXPECT_TRUE(Screen()._buttonClose->interactable());
    EXPECT_TRUE(Screen()._buttonClaimAll->interactable());
    EXPECT_FALSE(Screen()._buttonBlock->activeSelf());
    EXPECT_EQ(Screen()._imgClaimAll->sprite(), Screen()._sprClaim.Sprite_2.get());  // idle
}

// A damaged claimed list never makes a claimed quest claimable again: the ids that read stand;
// with none (text of another type, nothing but garbage), every quest done now counts as
// claimed. The damaged value is kept aside and claim-all pays only what is left.
TEST_F(QuestScreenTest, ADamagedClaimedListNeverPaysAQuestTwice) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // none: an integer under the key
        const char* readAs;
        std::vector<int> rows;
        int paid;  // by claim-all: the quests done but not claimed
    };
    const std::vector<Case> cases = {
        {"one bad item", "1,2,x,3", "1,2,3", {4, 5, 7, 6}, 90},
        {"an empty item", "1,,2,3,4,5", "1,2,3,4,5", {7, 6}, 0},
        {"garbage", "\xff\xfe{\"", "1,2,3,4,5", {7, 6}, 0},
        {"another type", std::nullopt, "1,2,3,4,5", {7, 6}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, including the ids its claim-all saved and a value of
        // the other type.
        store.DeleteKey("quest_complete");
        if (c.text)
            PlayerPrefs::SetString("quest_complete", *c.text);
        else
            PlayerPrefs::SetInt("quest_complete", 12);
        DialogManager::Show<QuestDialog>(false);
        Run(kDt);
        EXPECT_EQ(RowIds(), c.rows);
        // Showing the screen also writes the list back in readable form, so the key holds text
        // again even where it held an integer.
        EXPECT_EQ(PlayerPrefs::GetString("quest_complete"), c.readAs);
        EXPECT_TRUE(store.KeptAside("quest_complete"));
        // Payments pile up across cases, so each sum starts from nothing. It adds gold and gems
        // together: with 1, 2 and 3 read as claimed, 4 and 5 leave 40 + 50 = 90.
        payments.clear();
        Click(Screen()._buttonClaimAll);
        Run(3);
        int paid = 0;
        for (const Payment& p : payments) paid += p.amount;
        EXPECT_EQ(paid, c.paid);
        DialogManager::Hide<QuestDialog>();
        Run(kDt);
    }
}

TEST_F(QuestScreenTest, ClaimAllWithNothingFinishedOnlyReenablesTheButtons) {
    // Day 0 leaves every login quest unfinished, so no quest can be claimed. The buttons are
    // checked without running a frame, which means the click itself must leave them usable.
    scene.data->SetLoginDay(0);
    DialogManager::Show<QuestDialog>(false);
    Click(Screen()._buttonClaimAll);
    EXPECT_TRUE(Screen()._buttonClose->interactable());
    EXPECT_FALSE(Screen()._buttonBlock->activeSelf());
    Run(3);
    EXPECT_TRUE(payments.empty());
}

TEST_F(QuestScreenTest, HomePreviewShowsTheNearestUnfinishedQuestAndTheBadge) {
    ItemQuestButton& preview = *scene.questButton->ItemQuestButton;
    struct Case {
        const char* what;
        const char* claimed;
        int loginDay;
        int previewed;  // 0: the empty record
        bool badge;
    };
    // The preview and the badge are decided separately: the preview takes the unfinished quest
    // with the most progress, 7 at 1/4 ahead of 6 at 0/10, and the badge asks whether a finished
    // quest is unclaimed. With 6 and 7 claimed, the preview is empty while the badge stays on.
    const std::vector<Case> cases = {
        {"nothing finished", "", 0, 7, false},
        {"some finished", "", 5, 7, true},
        {"only finished left", "6,7", 5, 0, true},
        {"everything claimed", "1,2,3,4,5,6,7", 5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString("quest_complete", c.claimed);
        scene.data->SetLoginDay(c.loginDay);
        scene.questButton->UpdateButton();
        EXPECT_EQ(preview.previewedQuest().Id, c.previewed);
        EXPECT_EQ(preview._objClaim->activeSelf(), c.badge);
        if (c.previewed == 7) {
            EXPECT_EQ(preview._textQuest->text(), "Finish 4 PVP battles");
            EXPECT_EQ(preview._textCurrentProgress->text(), "1");
            EXPECT_FLOAT_EQ(preview._imgProgress->fillAmount(), 0.25f);
        } else {
            EXPECT_EQ(preview._textQuest->text(), "");
            EXPECT_FLOAT_EQ(preview._imgProgress->fillAmount(), 0);
        }
    }
}

TEST_F(QuestScreenTest, ClosingRefreshesTheHomePreviewAndBringsTheGiftButtonBack) {
    scene.data->SetLoginDay(0);
    scene.questButton->UpdateButton();
    ASSERT_FALSE(scene.questButton->ItemQuestButton->_objClaim->activeSelf());
    DialogManager::Show<QuestDialog>(false);
    // The day changes while the dialog is open and UpdateButton is not called again here, so the
    // badge can come on only through the close.
    scene.data->SetLoginDay(5);
    Click(Screen()._buttonClose);
    EXPECT_FALSE(Screen().gameObject().activeSelf());
    EXPECT_TRUE(scene.questButton->ItemQuestButton->_objClaim->activeSelf());
    EXPECT_TRUE(scene.giftButton->gameObject().activeSelf());
}

}  // namespace
