#pragma once

#include <vector>

#include "data/CardDataSO.h"
#include "data/ConfigGameBattleSOExcel.h"
#include "framework/kit/SingletonMono.h"
#include "platform/core/DateTime.h"
#include "platform/core/Object.h"

class GameBattle;

// The battle's bookkeeping: the player's deck, the opponent's deck, the battle-table row of the
// current battle, the creation of a match, and what a finished match changes in the saved
// progress and reports.
class GameBattleManager : public Brask::SingletonMono<GameBattleManager> {
public:
    static constexpr int kDeckSize = 6;
    static constexpr const char* kBattlePath = "GameCollections/GameBattle";

    std::vector<CardDataSO> listCardUserEquipped;
    std::vector<CardDataSO> listCardEnemiesEquip;
    platform::Ref<GameBattle> gameBattle;  // the current (or last) match
    platform::DateTime timeStartBattle;

    // The saved deck as it is (an empty one counts as none), else the best six owned cards;
    // saved in both cases.
    void GetInfoUser();
    // A stable sort by rarity, then star, both descending; the first numberCard of it.
    static std::vector<CardDataSO> GetTopHighRarityAndStarCards(std::vector<CardDataSO> cards,
                                                                int numberCard);
    // A new opponent deck for the current battle number (empty without a table row).
    void GetInfoOpponents();
    // Per deck card, a copy of a random table card of its rarity, one star lower (not below 1)
    // when the player is meant to win, else one higher (not above 5).
    std::vector<CardDataSO> ConfigDataEnemy(const std::vector<CardDataSO>& equippedCards,
                                            bool wantToPlayerWin);
    // The table row of the current battle number; past the table's end, the row of the
    // repeating counter. None when the table has no such row.
    const DataGameBattle* GetCurrentDataGameBattle() const;
    // Starts a match: "pvp_start", the battle copied from its template and initialised.
    void CreateBattle();
    // Score the match and open its result screen (once per match).
    void WinBattle();
    void LoseBattle();
    void CaculatorScore(bool isWin);
    // The match object goes 1 s later; nothing without one.
    void DestroyBattle();

private:
    void FinishBattle(bool isWin);
    // The victory or defeat screen, every other dialog hidden.
    void ShowResult(bool isWin);
    platform::Ref<GameBattle> scored_;  // the match scored last
};
