/*
 * Generates the leaderboard around the player's score and keeps it in step with that score. Start
 * builds the rows and hands them to the scroll list, which reads them back through GetItemCount
 * and SetCell; later displays go through OnEnable, which moves the overtaken rows and reloads the
 * list. The top three are kept with the engine and not in the panel, so InitListTopRank can fill
 * them before a panel exists. The stored rank number belongs to row 0, so the player's own row
 * shows that number plus 50.
 */
#include "battle/RankPanel.h"

#include <string>

#include "battle/CustomDataRank.h"
#include "data/DataManager.h"
#include "data/MyRankData.h"
#include "framework/common/Utf8.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/HomeHooks.h"

namespace {

struct TopRank {
    std::array<DataUser, 3> rows;
};

}  // namespace

std::array<DataUser, 3>& RankPanel::listTopRank() {
    return platform::Engine::Current().Extension<TopRank>().rows;
}

void RankPanel::InitListTopRank() {
    using platform::Random;
    _Game::Rank::CustomDataRank customDataRank;
    std::array<DataUser, 3> rows;
    const int a = Random::Range(9000, 10000);
    for (int i = 0; i < 3; ++i) {
        DataUser& row = rows[static_cast<size_t>(i)];
        row.name = customDataRank.GetRandomName();
        row.stt = i + 1;
        row.flag = customDataRank.GetRandomFlag();
        row.avartar = std::to_string(Random::Range(1, 32));
        // The ranges keep the three in order: the second row loses 125 to 499 points and the third
        // 2 * 250 = 500 to 2 * 499 = 998. With a = 9500 that is 9500, then 9001 to 9375, then 8502
        // to 9000. The first row's draw is multiplied by 0 but still uses up a number of the
        // generator.
        row.rankPoint = a - i * Random::Range(125 * i, 500);
    }
    listTopRank() = std::move(rows);
    MyRankData::SetSttRank(Random::Range(3000, 5000));
}

namespace {

void LogRankClick(const char* uiName) {
    GameGlobalManager::LogEventProxy("rank_screen_click", {"ui_name", uiName});
}

}  // namespace

void RankPanel::Wire() {
    if (closeBtn) closeBtn->onClick.AddListener([this] { OnClickBack(); });
    if (updateNameBtn) updateNameBtn->onClick.AddListener([this] { UpdateName(); });
    if (m_CloseInputBtn) m_CloseInputBtn->onClick.AddListener([this] { CloseInputName(); });
}

void RankPanel::OnEnable() {
    if (MyRankData::PlayerName().empty() && inputNameDialog) inputNameDialog->SetActive(true);
    // The rows are empty until Start has run, so the first display skips this and gets its rows
    // there.
    if (!m_ListUser.empty()) {
        UpdateRank();
        if (scrollList) scrollList->ReloadData();
    }
}

void RankPanel::Start() {
    // The rows come before the list is initialized, so that the list finds all 100 of them when it
    // asks for the count.
    InitListUser();
    if (scrollList) {
        scrollList->Initialize(*this);
        ScrollToYourRank();
    }
}

DataUser RankPanel::NewRow(int points) {
    DataUser row;
    row.name = customDataRank.GetRandomName();
    row.flag = customDataRank.GetRandomFlag();
    row.avartar = std::to_string(platform::Random::Range(1, 32));
    row.rankPoint = points;
    return row;
}

void RankPanel::InitListUser() {
    auto& top = listTopRank();
    for (size_t i = 0; i < topRanks.size() && i < top.size(); ++i)
        if (topRanks[i]) topRanks[i]->Initialized(top[i]);
    const int score = DataManager::Instance()->ScorePVP();
    int b = MyRankData::sttRank();
    // A stored 0 counts as no number yet; the drawn one is saved so that it stays the same from
    // then on.
    if (b == 0) {
        b = platform::Random::Range(3000, 5000);
        MyRankData::SetSttRank(b);
    }
    m_ListUser.clear();
    for (int i = 0; i < kRowCount; ++i) {
        DataUser row;
        if (i == kPlayerRow) {
            std::string name = MyRankData::PlayerName();
            row.name = name.empty() ? "You" : name;
            row.flag = MyRankData::countryCode();
            row.avartar = MyRankData::avrtar();
            row.rankPoint = score;
        } else {
            // Each row has its own band of five points, so the order holds whatever is drawn: row
            // 0 gets score + 245 to 249, row 49 score + 0 to 4 and row 51 score - 10 to - 6. With
            // a low score the lower rows fall below 0, which RankObject::Convert writes as "0".
            row = NewRow(score + 245 - 5 * i + platform::Random::Range(0, 5));
        }
        row.stt = b + i;
        m_ListUser.push_back(std::move(row));
    }
}

void RankPanel::UpdateRank() {
    if (static_cast<int>(m_ListUser.size()) <= kPlayerRow) return;
    const int score = DataManager::Instance()->ScorePVP();
    m_ListUser[kPlayerRow].rankPoint = score;
    // The rows above the player, nearest first, that now hold fewer points.
    int k = 0;
    // Stops at the first row that is not below the score; a row with equal points stays above the
    // player.
    for (int i = kPlayerRow - 1; i >= 0 && m_ListUser[static_cast<size_t>(i)].rankPoint < score;
         --i)
        ++k;
    if (k == 0) return;
    // The overtaken rows go just below the player; as many new rows with more points than the
    // top go above, and as many rows leave at the bottom, so the player stays at its index.
    std::vector<DataUser> rows;
    // With k = 2, two new rows come first, old rows 0 to 47 move to 2 to 49, the player stays at
    // 50, old rows 48 and 49 follow at 51 and 52, and the resize drops old rows 98 and 99.
    rows.reserve(m_ListUser.size() + static_cast<size_t>(k));
    const int kept = kPlayerRow - k;
    // When all 50 rows above are overtaken, none is left to build on, so the new rows start from
    // the score.
    const int top = kept > 0 ? m_ListUser[0].rankPoint : score;
    for (int j = k; j >= 1; --j)
        rows.push_back(NewRow(top + 5 * j + platform::Random::Range(0, 5)));
    for (int i = 0; i < kept; ++i) rows.push_back(m_ListUser[static_cast<size_t>(i)]);
    rows.push_back(m_ListUser[kPlayerRow]);
    for (int i = kept; i < kPlayerRow; ++i) rows.push_back(m_ListUser[static_cast<size_t>(i)]);
    for (size_t i = kPlayerRow + 1; i < m_ListUser.size(); ++i) rows.push_back(m_ListUser[i]);
    rows.resize(m_ListUser.size());
    // Row 0 is now k places higher. Rows that were not overtaken keep their numbers, since their
    // index grew by the same k; an overtaken row goes down by one.
    const int sttRank = MyRankData::sttRank() - k;
    MyRankData::SetSttRank(sttRank);
    for (size_t i = 0; i < rows.size(); ++i) rows[i].stt = sttRank + static_cast<int>(i);
    m_ListUser = std::move(rows);
}

void RankPanel::SetCell(platform::RectTransform& cell, int index) {
    auto* view = cell.GetComponent<RankObject>();
    if (!view || index < 0 || index >= static_cast<int>(m_ListUser.size())) return;
    view->Initialized(m_ListUser[static_cast<size_t>(index)]);
    // Cells are reused for other rows, so both branches set the background and the colours;
    // otherwise the player's look would stay on a cell that scrolled away.
    if (index == kPlayerRow)
        view->SetYouRank(bgImgYou.get(), platform::Color::white(),
                         platform::Color32(39, 44, 65, 255));
    else
        view->SetYouRank(bgImgOther.get(), platform::Color32(99, 203, 252, 255),
                         platform::Color32(99, 203, 252, 255));
}

void RankPanel::ScrollToYourRank() {
    if (scrollList) scrollList->ScrollToRow(kPlayerRow - 2);
}

void RankPanel::UpdateYourRank() {
    if (scrollList) scrollList->RebindRow(kPlayerRow);
}

void RankPanel::UpdateName() {
    std::string text = nametxt ? nametxt->text() : std::string();
    auto warn = [this](const char* message) {
        if (m_WarningName && m_WarningName->transform().childCount() > 0)
            if (auto* label =
                    m_WarningName->transform().GetChild(0)->GetComponent<platform::Text>())
                label->SetText(message);
        ShowWarningName();
    };
    if (text.empty()) {
        warn(kEnterName);
        return;
    }
    // The longest accepted name has 11 characters, which is RankObject::kNameLength, so a name
    // saved here is shown uncut.
    if (framework::Utf8::Length(text) >= 12) {
        warn(kNameTooLong);
        return;
    }
    LogRankClick("update_name");
    MyRankData::SetPlayerName(text);
    if (inputNameDialog) inputNameDialog->SetActive(false);
    // The entry can be open before Start has made the rows; InitListUser then takes the saved
    // name.
    if (static_cast<int>(m_ListUser.size()) > kPlayerRow) m_ListUser[kPlayerRow].name = text;
    UpdateYourRank();
}

void RankPanel::ShowWarningName() {
    if (!m_WarningName) return;
    m_WarningName->SetActive(true);
    // The delayed call holds its own reference and tests it, as the box may be gone two seconds
    // later.
    platform::Ref<platform::GameObject> warning = m_WarningName;
    platform::tweens::DelayedCall(
        2,
        [warning] {
            if (warning) warning->SetActive(false);
        },
        false)
        .SetTarget(this);
}

void RankPanel::CloseInputName() {
    LogRankClick("close_update_name");
    if (inputNameDialog) inputNameDialog->SetActive(false);
}

void RankPanel::OnClickBack() {
    LogRankClick("back");
    Hide(nullptr);
    Brask::RunHook(HomeHooks::Current().showHome, false);
}
