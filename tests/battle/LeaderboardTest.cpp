/*
 * Checks the ranking panel against a stored score and rank: the hundred rows built around the
 * player, how they shift when the score grows, and the entry of a name. A test writes ScorePVP,
 * and where it matters the stored rank, before it calls Display, because the panel takes a score
 * in when it is shown. Rows are then read straight from the panel's list, while the cells of the
 * recycling list tell what the player sees. To bring in a new score a test calls Leave, changes
 * ScorePVP and calls Display again.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/RankObject.h"
#include "data/MyRankData.h"
#include "home/HomeUI.h"

using namespace platform;

namespace {

class LeaderboardTest : public BattleTest {
protected:
    // The panel displayed (first frame included), as the home screen's ranking button does.
    void Display() {
        Brask::DialogManager::Show<RankPanel>(false);
        engine.Step();
        engine.Step();
    }
    void Leave() {
        ranking->Hide(nullptr);
        engine.Step();
    }
    // Refers to the panel's live list, so a test that compares two displays copies it into a
    // vector first.
    const std::vector<DataUser>& Rows() const { return ranking->m_ListUser; }
    // Every row above the player holds at least as many points, every row below fewer, and the
    // numbers
    // follow the places.
    void ExpectInvariants() {
        // A failing ASSERT leaves only this helper, not the test, and keeps the fixed indices
        // below from reading past a shorter list.
        ASSERT_EQ(Rows().size(), 100u);
        const DataUser& me = Rows()[50];
        for (int i = 0; i < 100; ++i) {
            if (i < 50) {
                EXPECT_GE(Rows()[i].rankPoint, me.rankPoint) << i;
            } else if (i > 50) {
                EXPECT_LT(Rows()[i].rankPoint, me.rankPoint) << i;
            }
            // With the player at 4050, row 0 must be 4000 and row 99 must be 4099, without a gap
            // or a repeat.
            EXPECT_EQ(Rows()[i].stt, me.stt - 50 + i) << i;
        }
        // The stored rank is the number of row 0, not the player's: 4000 stored gives the player
        // 4050.
        EXPECT_EQ(MyRankData::sttRank(), me.stt - 50);
    }
};

}  // namespace

TEST_F(LeaderboardTest, ConvertAtEveryUnitBoundary) {
    struct Case {
        int n;
        const char* text;
    };
    // Digits past the first decimal are dropped, not rounded: 999999 gives 999.9k. A zero decimal
    // is left out for k and m, so 10099 gives 10k, but kept for b.
    for (Case c :
         {Case{-5, "0"}, Case{-1, "0"}, Case{0, "0"}, Case{9999, "9999"}, Case{10000, "10k"},
          Case{10099, "10k"}, Case{10100, "10.1k"}, Case{999999, "999.9k"}, Case{1000000, "1m"},
          Case{1099999, "1m"}, Case{1100000, "1.1m"}, Case{999999999, "999.9m"},
          Case{1000000000, "1.0b"}, Case{2147483647, "2.1b"}})
        EXPECT_EQ(RankObject::Convert(c.n), c.text) << c.n;
}

TEST_F(LeaderboardTest, NamesAreCutInCharactersNotBytes) {
    EXPECT_EQ(RankObject::CutName("Abcdefghijk"), "Abcdefghijk");
    // Twelve characters are one too many: the first nine stay and three dots bring the length back
    // to twelve.
    EXPECT_EQ(RankObject::CutName("Abcdefghijkl"), "Abcdefghi...");
    EXPECT_EQ(RankObject::CutName("ÅÉÎØÜàéîøüñ"), "ÅÉÎØÜàéîøüñ");
    EXPECT_EQ(RankObject::CutName("ÅÉÎØÜàéîøüñç"), "ÅÉÎØÜàéîø...");
}

TEST_F(LeaderboardTest, TheFirstDisplayBuildsAHundredRowsAroundThePlayer) {
    prefs.SetInt("ScorePVP", 300);
    MyRankData::SetSttRank(4000);
    Display();
    ASSERT_EQ(Rows().size(), 100u);
    EXPECT_EQ(Rows()[50].name, "You");
    EXPECT_EQ(Rows()[50].rankPoint, 300);
    EXPECT_EQ(Rows()[50].stt, 4050);
    EXPECT_EQ(Rows()[0].stt, 4000);
    for (int i = 0; i < 100; ++i) {
        if (i == 50) continue;
        // Row 0 gets 545 to 549 points, row 49 gets 300 to 304 and row 51 gets 290 to 294. Each
        // row has its own band of five, so the order holds whatever is drawn.
        int base = 300 + 245 - 5 * i;
        EXPECT_GE(Rows()[i].rankPoint, base) << i;
        EXPECT_LT(Rows()[i].rankPoint, base + 5) << i;
    }
    ExpectInvariants();
    // Pool cell i shows row 48 + i; the player's row is the third.
    RecyclingVerticalList* list = ranking->scrollList.get();
    ASSERT_GE(list->poolSize(), 3);
    for (int i = 0; i < list->poolSize() && list->RowOfPoolCell(i) >= 0; ++i)
        EXPECT_EQ(list->RowOfPoolCell(i), 48 + i);
    auto* mine = list->PoolCell(2)->GetComponent<RankObject>();
    EXPECT_EQ(mine->nameTxt->text(), "You");
    EXPECT_EQ(mine->indexTxt->text(), "4050");
    EXPECT_EQ(mine->rankPointTxt->text(), "300");
    // An empty name asks for one.
    EXPECT_TRUE(ranking->inputNameDialog->activeSelf());
}

TEST_F(LeaderboardTest, AtScoreZeroTheLowerRowsShowZero) {
    Display();
    auto* list = ranking->scrollList.get();
    list->ScrollToRow(95);
    // By the same bands row 99 holds 0 + 245 - 495 = -250 to -246 points, and its cell shows that
    // as 0.
    EXPECT_LT(Rows()[99].rankPoint, 0);
    EXPECT_EQ(list->CellForRow(99)->GetComponent<RankObject>()->rankPointTxt->text(), "0");
}

TEST_F(LeaderboardTest, AfterAWinTheOvertakenRowsMoveBelowThePlayer) {
    prefs.SetInt("ScorePVP", 300);
    MyRankData::SetSttRank(4000);
    Display();
    std::vector<DataUser> before = Rows();
    Leave();
    prefs.SetInt("ScorePVP", 315);
    Display();
    ExpectInvariants();
    // Rows 49, 48 and 47 held fewer than 315 points, row 46 at least as many.
    EXPECT_EQ(MyRankData::sttRank(), 3997);
    // Three places gained: 4050 becomes 4047. The old row 0 lands on row 3, and the three
    // overtaken rows keep their order below the player.
    EXPECT_EQ(Rows()[50].stt, 4047);
    EXPECT_EQ(Rows()[50].rankPoint, 315);
    EXPECT_EQ(Rows()[51].name, before[47].name);
    EXPECT_EQ(Rows()[52].name, before[48].name);
    EXPECT_EQ(Rows()[53].name, before[49].name);
    EXPECT_EQ(Rows()[49].name, before[46].name);
    EXPECT_EQ(Rows()[3].name, before[0].name);
    // A display without a new score changes nothing.
    std::vector<DataUser> settled = Rows();
    Leave();
    Display();
    EXPECT_EQ(Rows(), settled);
    EXPECT_EQ(MyRankData::sttRank(), 3997);
}

TEST_F(LeaderboardTest, ALargeJumpPassesEveryRowAboveAndKeepsTheOrder) {
    prefs.SetInt("ScorePVP", 100);
    MyRankData::SetSttRank(3500);
    Display();
    // The first display at 100 fills the rows above with up to 349 points, so 200 lands among them
    // and overtakes twenty rows, while 1005 is only one band of five above 1000.
    for (int score : {200, 400, 1000, 1005}) {
        Leave();
        prefs.SetInt("ScorePVP", score);
        Display();
        SCOPED_TRACE(score);
        ExpectInvariants();
        EXPECT_EQ(Rows()[50].rankPoint, score);
    }
}

TEST_F(LeaderboardTest, TheNameEntryAcceptsElevenCharactersAndRefusesMore) {
    Display();
    MarkLog();
    auto warning = [&] {
        return ranking->m_WarningName->transform().GetChild(0)->GetComponent<Text>()->text();
    };
    ranking->nametxt->SetText("");
    ranking->UpdateName();
    EXPECT_TRUE(ranking->m_WarningName->activeSelf());
    EXPECT_EQ(warning(), "Please enter your name");
    // 1.9 s and then 0.2 s more: the warning must go away between 1.9 s and 2.1 s after it
    // appeared.
    engine.Advance(1.9, 0.05);
    EXPECT_TRUE(ranking->m_WarningName->activeSelf());
    engine.Advance(0.2, 0.05);
    EXPECT_FALSE(ranking->m_WarningName->activeSelf());

    ranking->nametxt->SetText("Twelve chars");
    ranking->UpdateName();
    EXPECT_EQ(warning(), "Need to be less than 12 characters");
    EXPECT_EQ(MyRankData::PlayerName(), "");
    EXPECT_TRUE(Logged().empty());

    ranking->nametxt->SetText("ÅÉÎØÜàéîøüñ");  // eleven characters, more bytes
    ranking->UpdateName();
    EXPECT_EQ(MyRankData::PlayerName(), "ÅÉÎØÜàéîøüñ");
    EXPECT_EQ(Logged(), (std::vector{Event("rank_screen_click", {{"ui_name", "update_name"}})}));
    EXPECT_FALSE(ranking->inputNameDialog->activeSelf());
    EXPECT_EQ(Rows()[50].name, "ÅÉÎØÜàéîøüñ");
    EXPECT_EQ(ranking->scrollList->PoolCell(2)->GetComponent<RankObject>()->nameTxt->text(),
              "ÅÉÎØÜàéîøüñ");
}

TEST_F(LeaderboardTest, ClosingTheEntryKeepsTheNameEmptyAndBackGoesHome) {
    Display();
    MarkLog();
    Tap(*ranking->m_CloseInputBtn);
    EXPECT_FALSE(ranking->inputNameDialog->activeSelf());
    Tap(*ranking->closeBtn);
    EXPECT_EQ(Logged(), (std::vector{Event("rank_screen_click", {{"ui_name", "close_update_name"}}),
                                     Event("rank_screen_click", {{"ui_name", "back"}})}));
    EXPECT_FALSE(ranking->gameObject().activeSelf());
    EXPECT_TRUE(scene.home->gameObject().activeSelf());
    // The name is still empty, so the next display asks for it again.
    Display();
    EXPECT_TRUE(ranking->inputNameDialog->activeSelf());
}

TEST_F(LeaderboardTest, AMissingFlagShowsTheDefaultOne) {
    EXPECT_EQ(RankObject::FlagSprite("zz"), RankObject::FlagSprite("us"));
    EXPECT_EQ(RankObject::FlagSprite(""), RankObject::FlagSprite("us"));
    EXPECT_EQ(RankObject::AvatarSprite(""), nullptr);
}
