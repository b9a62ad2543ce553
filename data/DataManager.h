#pragma once

#include <string>

#include "data/CardDataManager.h"
#include "data/GameBattleData.h"
#include "data/ResData.h"
#include "framework/kit/SingletonMono.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class SO_QuestData;

// The root of the player's saved progress: the scene-local manager of the game scene. Its
// counters are properties over the preference store, read at every access (the default when
// the key is absent) and written at once; nothing is cached, validated or flushed.
//
// At creation it loads the card service's bought packs, prepares the battle holder, generates the
// leaderboard's top three and the player's rank number, and counts a new login day when the stored
// day of the month differs from today's. The card service reads and writes its counters through
// this root.
class DataManager : public Brask::SingletonMono<DataManager>,
                    public CardDataManager::PlayerCounters {
public:
    // The card service; a child of this object in the game scene (may be unset).
    platform::Ref<CardDataManager> cardData;
    // The battle configuration holder; a child of this object in the game scene (may be unset).
    platform::Ref<GameBattleData> gameBattleData;
    // The currencies; a child component set on the scene object (one is added to this object
    // when the scene gave none).
    platform::Ref<ResData> resData;
    // The quest table asset (shell/SO_QuestData.h).
    platform::Ref<SO_QuestData> QuestData;

    void Awake() override;
    // The card service no longer reads its counters through this root.
    void OnDestroy() override;

    // The collection whose packs the store sells (0 or 1).
    int ThemeSelected() const override;
    void SetThemeSelected(int v) override;
    // Packs received: bought in the store or granted by a purchase.
    int CountCardBought() const override;
    void SetCountCardBought(int v);
    // Day of the month (1 to 31) of the last launch; key "current_day".
    int Day() const;
    void SetDay(int v);
    // Launch days counted; key "login_day".
    int LoginDay() const;
    void SetLoginDay(int v);
    // Mini-game rounds started.
    int CountPlayMiniGame() const;
    void SetCountPlayMiniGame(int v);
    // Mini-game rounds ended (won, skipped or lost).
    int CountPlayMiniGameEnd() const;
    void SetCountPlayMiniGameEnd(int v);
    // 1 once the home screen has shown the battle entry as unlocked.
    int IsShowDialogPVP() const;
    void SetIsShowDialogPVP(int v);
    // Battles finished + 1 (default 1); key "CountTimePlayBattle".
    int CountTimePlayBattlePVP() const;
    void SetCountTimePlayBattlePVP(int v);
    // The battle-table row used past the table (default 15).
    int CurrLevelBattlePVP() const;
    void SetCurrLevelBattlePVP(int v);
    // The battle score, shown as power.
    int ScorePVP() const;
    void SetScorePVP(int v);
    // Card-opening hint state: 0, 1, 2.
    int TutorialOpenUnpackCard() const;
    void SetTutorialOpenUnpackCard(int v);
    // Ids of claimed quests joined by ","; key "quest_complete".
    std::string QuestComplete() const;
    void SetQuestComplete(const std::string& v);
    // Battles won; key "win_pvp".
    int CountWinPVP() const;
    void SetCountWinPVP(int v);
    // Battles finished; key "play_pvp".
    int CountPlayPVP() const;
    void SetCountPlayPVP(int v);

    // The login-day step of the creation: when the stored day differs from today's day of
    // the month (local clock), store today's and count one more login day.
    void CountLoginDay();
};

// The player-data root as the game scene holds it: the currencies on its object, the card
// service as the child "CardDataManager" and the battle holder as the child "GameBattleData",
// with the card table and the scripted first packs
// loaded by CardDataFiles::RegisterAssets (nothing when they were not registered).
DataManager* BuildDataManager(platform::Transform* parent = nullptr);
