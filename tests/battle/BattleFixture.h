#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleTemplates.h"
#include "battle/CardBattle.h"
#include "battle/DefeatPVPDialog.h"
#include "battle/FindOpponentsPVPDialog.h"
#include "battle/GameBattle.h"
#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "battle/LeaderBoardPVPDialog.h"
#include "battle/ModifyCardDialog.h"
#include "battle/ModifyInfoCardDialog.h"
#include "battle/RankPanel.h"
#include "battle/VFXManager.h"
#include "battle/VictoryPVPDialog.h"
#include "cards/CardsFixture.h"
#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/core/Objects.h"

// The program's game scene with handles on the battle's managers and dialogs.
class BattleTest : public CardRoadTest {
protected:
    template <class T>
    T* Dialog() const {
        return scene.dialogs->GetDialog<T>();
    }

    // The table card of that id at a rarity and star.
    CardDataSO Row(const std::string& id, ECardRarity rarity = ECardRarity::Common,
                   int star = 1) const {
        for (const CardDataSO& row : scene.cards->Table())
            if (row.ID == id) {
                CardDataSO out = row;
                out.Rarity = static_cast<int>(rarity);
                out.Star = star;
                return out;
            }
        ADD_FAILURE() << "no card " << id;
        return {};
    }
    // A table card with exactly these base values.
    CardDataSO WithBase(int atk, int hp, int typeAttack = -1) const {
        for (const CardDataSO& row : scene.cards->Table())
            if (row.ATK == atk && row.HP == hp && (typeAttack < 0 || row.TypeAttack == typeAttack))
                return row;
        ADD_FAILURE() << "no card with ATK " << atk << " HP " << hp;
        return {};
    }

    std::vector<DataGameBattle>& Table() {
        return scene.data->gameBattleData->configGameBattleSO->dataGameBattles;
    }

    // A match begun from these decks as the search leaves them (the player's saved).
    GameBattle* Begin(const std::vector<CardDataSO>& mine, const std::vector<CardDataSO>& theirs) {
        scene.cards->SaveListCardUseOnBattleMode(mine);
        manager->listCardEnemiesEquip = theirs;
        Brask::DialogManager::Show<IngamePVPDialog>(true);
        manager->CreateBattle();
        return manager->gameBattle.get();
    }
    // A match object copied from its template with nothing dealt: the tests place the cards.
    GameBattle* EmptyBattle() {
        GameBattle* battle = platform::Instantiate(*BattleTemplates::Battle());
        manager->gameBattle = battle;
        battle->SetPositionCamera();
        Brask::DialogManager::Show<IngamePVPDialog>(true);
        engine.Step();
        return battle;
    }
    // A card of `record` on a board slot at once, as a refill leaves it.
    CardBattle* Place(GameBattle& battle, const CardDataSO& record, bool isUser, int slot) {
        platform::Transform& stack =
            isUser ? *battle._pointCardUserSpawn : *battle._pointCardEnemySpawn;
        CardBattle* card = battle.CreateCard(stack, record, isUser, 0.25f, 0);
        (isUser ? battle.listCardUserOnBoard : battle.listCardEnemyOnBoard).emplace_back(card);
        card->CardMoveToPoint(isUser ? *battle._pointCardUserBoard : *battle._pointCardEnemyBoard,
                              slot, 0, 0);
        engine.Advance(0.6, 0.01);
        return card;
    }
    // The player's turn open with the picks clear.
    void OpenTurn(GameBattle& battle, bool player) {
        battle.isTurnPlayer = player;
        battle.battleState = EBattleState::Start;
    }

    // Steps of dt until done() holds; the time it took (limit when it never did).
    double StepUntil(const std::function<bool()>& done, double dt = 0.001, double limit = 20) {
        double start = engine.time().time;
        while (!done() && engine.time().time - start < limit) engine.Step(dt);
        return engine.time().time - start;
    }
    double Now() { return engine.time().time; }

    static int Played(std::string_view clip) {
        return platform::AudioRecorder::Current().PlayCount(clip);
    }

    GameBattleManager* manager = scene.battleManager;
    VFXManager* vfx = scene.vfx;
    IngamePVPDialog* banners = Dialog<IngamePVPDialog>();
    LeaderBoardPVPDialog* lobby = Dialog<LeaderBoardPVPDialog>();
    FindOpponentsPVPDialog* search = Dialog<FindOpponentsPVPDialog>();
    ModifyCardDialog* editor = Dialog<ModifyCardDialog>();
    VictoryPVPDialog* victory = Dialog<VictoryPVPDialog>();
    DefeatPVPDialog* defeat = Dialog<DefeatPVPDialog>();
    RankPanel* ranking = Dialog<RankPanel>();
    ModifyInfoCardDialog* popup = Dialog<ModifyInfoCardDialog>();
};
