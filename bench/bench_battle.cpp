#include <benchmark/benchmark.h>

#include <vector>

#include "battle/CardBattle.h"
#include "battle/EBattleState.h"
#include "battle/GameBattle.h"
#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "bench/GameScene.h"
#include "data/CardDataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {

constexpr double kFrame = tallyfold::bench::GameScene::kFrame;

// The game scene with a strong card for both decks.
struct Arena {
    Arena() {
        for (const CardDataSO& row : cards->Table())
            if (row.ID == "1") card = row;
        card.Rarity = static_cast<int>(ECardRarity::Ultimate);
        card.Star = 5;
    }
    // A match whose first turn is open.
    GameBattle* Open() {
        cards->SaveListCardUseOnBattleMode(std::vector<CardDataSO>(6, card));
        manager->listCardEnemiesEquip = std::vector<CardDataSO>(6, card);
        Brask::DialogManager::Show<IngamePVPDialog>(true);
        manager->CreateBattle();
        GameBattle* battle = manager->gameBattle.get();
        for (int i = 0; i < 480 && battle->battleState != EBattleState::Start; ++i)
            engine.Step(kFrame);
        return battle;
    }

    tallyfold::bench::GameScene scene;
    Engine& engine = scene.engine;
    CardDataManager* cards = scene.parts.cards;
    GameBattleManager* manager = scene.parts.battleManager;
    CardDataSO card;
};

// Frames of an exchange in which both strong cards survive and strike back, then the turn end
// with both refills running side by side (from the pick to the opponent's turn, about 3.6 s).
void FrameWhileAttackingAndRefilling(benchmark::State& state) {
    Arena arena;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameBattle* battle = arena.Open();
        if (battle->battleState != EBattleState::Start || battle->listCardUserOnBoard.empty() ||
            battle->listCardEnemyOnBoard.empty()) {
            state.SkipWithError("the match never opened its first turn");
            return;
        }
        Ref<CardBattle> attacker = battle->listCardUserOnBoard[0];
        Ref<CardBattle> target = battle->listCardEnemyOnBoard[0];
        const int attackerHp = attacker->curentHp, targetHp = target->curentHp;
        attacker->OnMouseDown();
        target->OnMouseDown();
        state.ResumeTiming();
        for (int i = 0; i < 220; ++i) arena.engine.Step(kFrame);
        frames += 220;
        state.PauseTiming();
        // Both were struck: the attack and the strike back.
        if (!attacker || !target || attacker->curentHp >= attackerHp ||
            target->curentHp >= targetHp) {
            state.SkipWithError("the exchange was not played");
            return;
        }
        Destroy(&battle->gameObject());
        arena.engine.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWhileAttackingAndRefilling)->Unit(benchmark::kMillisecond);

}  // namespace
