/*
 * Prepares both decks for a card match, starts the match and books its result into the saved
 * progress. GetInfoUser has to run before GetInfoOpponents, because the opponent deck is derived
 * card by card from listCardUserEquipped. CreateBattle stamps the start time and keeps the match
 * in gameBattle; WinBattle and LoseBattle then both go through FinishBattle to the score update
 * and the result dialog. The battle number held by DataManager picks the table row, and
 * CaculatorScore moves it on after a scored match.
 */
#include "battle/GameBattleManager.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleHooks.h"
#include "battle/DefeatPVPDialog.h"
#include "battle/GameBattle.h"
#include "battle/VictoryPVPDialog.h"
#include "data/DataManager.h"
#include "data/TrackingData.h"
#include "framework/kit/CustomDebug.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/storage/StoreTransaction.h"
#include "services/GameGlobalManager.h"
#include "shell/IGameState.h"

namespace {

CardDataManager* Cards() {
    return DataManager::Instance()->cardData.get();
}

}  // namespace

void GameBattleManager::GetInfoUser() {
    CardDataManager* cards = Cards();
    if (!cards) return;
    // An empty saved deck (saved before any card was owned) counts as none.
    auto saved = cards->GetListCardUseOnBattleMode();
    if (saved && !saved->empty())
        listCardUserEquipped = std::move(*saved);
    else
        listCardUserEquipped = GetTopHighRarityAndStarCards(cards->GetListCardUnlock(), kDeckSize);
    cards->SaveListCardUseOnBattleMode(listCardUserEquipped);
}

std::vector<CardDataSO> GameBattleManager::GetTopHighRarityAndStarCards(
    std::vector<CardDataSO> cards, int numberCard) {
    // Rarity outranks star: a rarity 3 card with 1 star comes before a rarity 2 card with 5. Ties
    // keep their incoming order, so the same collection gives the same deck.
    std::stable_sort(cards.begin(), cards.end(), [](const CardDataSO& a, const CardDataSO& b) {
        if (a.Rarity != b.Rarity) return a.Rarity > b.Rarity;
        return a.Star > b.Star;
    });
    // The list is only ever cut, never padded with default cards: 4 cards with numberCard 6 stay
    // 4. A negative count keeps them all.
    if (numberCard >= 0 && static_cast<size_t>(numberCard) < cards.size())
        cards.resize(static_cast<size_t>(numberCard));
    return cards;
}

void GameBattleManager::GetInfoOpponents() {
    // Cleared first, so a missing table row leaves no deck instead of the previous opponent's.
    listCardEnemiesEquip.clear();
    const DataGameBattle* row = GetCurrentDataGameBattle();
    if (!row) return;
    Brask::CustomDebug::Log("TimePlay: " + std::to_string(row->TimePlay) +
                            " - DefineWinLose: " + std::to_string(row->DefineWinLose));
    listCardEnemiesEquip = ConfigDataEnemy(listCardUserEquipped, row->DefineWinLose == 1);
}

std::vector<CardDataSO> GameBattleManager::ConfigDataEnemy(
    const std::vector<CardDataSO>& equippedCards, bool wantToPlayerWin) {
    std::vector<CardDataSO> out;
    CardDataManager* cards = Cards();
    if (!cards) return out;
    try {
        for (const CardDataSO& mine : equippedCards) {
            CardDataSO enemy = cards->RandomCardWithRarity(mine.Rarity, true, 0).Clone();
            // A 3-star card meets a 2-star one when the player is meant to win and a 4-star one
            // otherwise; 1 and 5 are the limits, where both sides can be equal.
            enemy.Star = wantToPlayerWin ? std::max(1, mine.Star - 1) : std::min(5, mine.Star + 1);
            out.push_back(std::move(enemy));
        }
    } catch (const std::logic_error& e) {
        // One failed card drops the whole deck, so callers get a complete deck or an empty one,
        // never a part.
        platform::Debug::LogError(e.what());
        return {};
    }
    return out;
}

const DataGameBattle* GameBattleManager::GetCurrentDataGameBattle() const {
    GameBattleData* data = DataManager::Instance()->gameBattleData.get();
    ConfigGameBattleSOExcel* table = data ? data->configGameBattleSO.get() : nullptr;
    if (!table) return nullptr;
    const auto& rows = table->dataGameBattles;
    DataManager* progress = DataManager::Instance();
    int n = progress->CountTimePlayBattlePVP();
    // With 10 rows, battle 10 still looks for TimePlay 10, while battle 11 looks for the repeating
    // counter instead. The key is matched against TimePlay, not used as an index. The returned
    // pointer leads into the table's own vector and is good only while that vector is unchanged.
    int key = n > static_cast<int>(rows.size()) ? progress->CurrLevelBattlePVP() : n;
    for (const DataGameBattle& row : rows)
        if (row.TimePlay == key) return &row;
    return nullptr;
}

void GameBattleManager::CreateBattle() {
    timeStartBattle = platform::Clock::Now();
    GameGlobalManager::LogEventProxy(
        "pvp_start",
        {TrackingData::LevelIdParamName,
         TrackingData::GetStrLevelId(DataManager::Instance()->CountTimePlayBattlePVP())});
    const auto& create = BattleHooks::Current().createMode;
    // An empty hook or an object of another type gives null here. gameBattle is then null too, and
    // FinishBattle ignores the match.
    GameBattle* battle = create ? dynamic_cast<GameBattle*>(create(kBattlePath)) : nullptr;
    gameBattle = battle;
    if (battle) battle->Init(nullptr);
}

void GameBattleManager::WinBattle() {
    FinishBattle(true);
}

void GameBattleManager::LoseBattle() {
    FinishBattle(false);
}

void GameBattleManager::FinishBattle(bool isWin) {
    // Remembering the scored match makes a second call for it do nothing, so a win followed by a
    // loss counts once. The mark is set before any other work, which also covers calls made while
    // the result is being booked.
    if (!gameBattle || scored_.get() == gameBattle.get()) return;
    scored_ = gameBattle;
    // The win, the counts, the level, the score and a victory's reward: one commit.
    platform::StoreTransaction end;
    DataManager* progress = DataManager::Instance();
    double seconds = (platform::Clock::Now() - timeStartBattle).TotalSeconds();
    // A clock that was set back during the match gives a negative span, reported as 0.
    int duration = seconds > 0 ? static_cast<int>(seconds) : 0;
    if (isWin) progress->SetCountWinPVP(progress->CountWinPVP() + 1);
    // Logged before CaculatorScore raises the battle count, so the event carries the same level id
    // as this match's "pvp_start".
    GameGlobalManager::LogEventProxy(
        isWin ? "pvp_win" : "pvp_lose",
        {TrackingData::LevelIdParamName,
         TrackingData::GetStrLevelId(progress->CountTimePlayBattlePVP()),
         TrackingData::TimeDurationParamName, std::to_string(duration)});
    CaculatorScore(isWin);
    ShowResult(isWin);
}

void GameBattleManager::CaculatorScore(bool isWin) {
    DataManager* progress = DataManager::Instance();
    progress->SetCountPlayPVP(progress->CountPlayPVP() + 1);
    progress->SetCountTimePlayBattlePVP(progress->CountTimePlayBattlePVP() + 1);
    int level = progress->CurrLevelBattlePVP() + 1;
    GameBattleData* data = progress->gameBattleData.get();
    int rows = data && data->configGameBattleSO
                   ? static_cast<int>(data->configGameBattleSO->dataGameBattles.size())
                   : 0;
    // With 10 rows, level 10 becomes 11 and wraps to kFirstRepeatedRow. The counter advances with
    // every scored match, not just once the table has been played through.
    if (level > rows) level = ConfigGameBattleSOExcel::kFirstRepeatedRow;
    progress->SetCurrLevelBattlePVP(level);
    // A loss leaves the score as it is, but the property is reported either way.
    if (isWin) progress->SetScorePVP(progress->ScorePVP() + 15);
    GameGlobalManager::SetFirebaseProperty("pvp_score", std::to_string(progress->ScorePVP()));
}

void GameBattleManager::DestroyBattle() {
    if (GameBattle* battle = gameBattle.get()) battle->Destroyed(nullptr);
}

void GameBattleManager::ShowResult(bool isWin) {
    if (isWin)
        Brask::DialogManager::Show<VictoryPVPDialog>(true);
    else
        Brask::DialogManager::Show<DefeatPVPDialog>(true);
}
