#pragma once

#include <array>
#include <vector>

#include "battle/CustomDataRank.h"
#include "battle/DataUser.h"
#include "battle/RankObject.h"
#include "framework/kit/dialog/Dialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RecyclingVerticalList.h"
#include "platform/ui/Sprite.h"

// The generated leaderboard, a registered dialog: the top three, 100 rows around the player's
// score with the player at index 50, and the name entry. The rows are made on the first display
// and follow the score at every later one: rows the player overtook move below the player, who
// stays at index 50 with more points on every row above, and the numbers follow the places.
class RankPanel : public Brask::Dialog, public platform::IRecyclingListDataSource {
public:
    static constexpr int kRowCount = 100;
    static constexpr int kPlayerRow = 50;
    static constexpr const char* kEnterName = "Please enter your name";
    static constexpr const char* kNameTooLong = "Need to be less than 12 characters";

    platform::Ref<platform::Button> closeBtn;
    platform::Ref<platform::Button> updateNameBtn;
    platform::Ref<platform::Button> m_CloseInputBtn;
    platform::Ref<platform::GameObject> inputNameDialog;
    platform::Ref<platform::InputField> nametxt;
    platform::Ref<platform::GameObject> m_WarningName;  // its first child holds the text
    std::vector<DataUser> m_ListUser;
    platform::Ref<platform::RecyclingVerticalList> scrollList;
    _Game::Rank::CustomDataRank customDataRank;
    std::vector<platform::Ref<RankObject>> topRanks;
    platform::Ref<platform::Sprite> bgImgYou;
    platform::Ref<platform::Sprite> bgImgOther;

    // The top three of the current run (empty rows until InitListTopRank has run).
    static std::array<DataUser, 3>& listTopRank();

    // Replaces the top three with new rows and stores a new player rank number: with a drawn
    // from [9000, 10000), row i gets a random name and flag, stt i + 1, an avatar id from
    // [1, 32) and a - i * (a draw from [125 i, 500)) points; then "stt_rank" := a draw from
    // [3000, 5000). Draws come from the engine's generator in that order.
    static void InitListTopRank();

    void OnEnable() override;
    void Start() override;

    void InitListUser();
    // The player's row takes the score; overtaken rows move below it (see the class note).
    void UpdateRank();
    void UpdateName();
    void CloseInputName();
    void ShowWarningName();
    void OnClickBack();

    int GetItemCount() override { return static_cast<int>(m_ListUser.size()); }
    void SetCell(platform::RectTransform& cell, int index) override;

    // Pool cell i shows row 48 + i: the view opens with the player's row third.
    void ScrollToYourRank();
    // The player's cell is bound again.
    void UpdateYourRank();

    void Wire();

private:
    DataUser NewRow(int points);
};

// The dialog, hidden, under the dialog root.
RankPanel* BuildRankPanel(platform::Transform& dialogRoot);
