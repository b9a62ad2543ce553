#pragma once

#include <string>
#include <vector>

#include "battle/EBattleState.h"
#include "minigames/runner/CameraHolder.h"
#include "minigames/runner/CardMinigameEvolution.h"
#include "minigames/runner/FinishLine.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Sprite.h"
#include "shell/IGameState.h"

// The runner round: the player's card runs along the track from the press on the start area,
// and at the finish meets a rival card; two animals fight and a duel decided at random ends the
// round (always won below runner level 3, else won with probability 0.3). A win raises the
// runner level and pays the 3-star reward; a loss pays the 1-star consolation. The round brings
// its own camera: the game scene's main camera is hidden from Init to Destroyed. A round ends
// once: a second end does nothing.
class CardEvolution : public platform::Behaviour, public IGameState {
public:
    static constexpr const char* kResourcePathPrefix = "GameCollections/CardEvolution/";
    static constexpr const char* kGameMode = "card_evolution";
    // From the finish trigger to the result screen.
    static constexpr float kFinishSeconds = 13;

    platform::Ref<CardMinigameEvolution> cardEvolution;
    platform::Ref<CardMinigameEvolution> enemyCardEvolution;
    EBattleState gameState = EBattleState::None;
    platform::Ref<FinishLine> finishLine;
    platform::Ref<CameraHolder> cameraFollow;
    platform::Ref<platform::GameObject> UIStats;
    platform::Ref<platform::EventTrigger> btnStart;
    std::vector<platform::Ref<platform::Sprite>> spriteCardIcons;
    platform::DateTime timeStartGame;

    void Awake() override;

    // Music, skybox, the main camera hidden, two different faces, the finish line. No callback
    // runs in any of the mode's operations.
    void Init(Action onInit = nullptr) override;
    // The start press: counts the round and lets the card run.
    void StartGame(Action onStart = nullptr) override;
    // The win (no callback) or skip (a callback) end.
    void EndGame(Action onEndGame = nullptr) override;
    void Destroyed(Action onDestroy = nullptr) override;
    void OnShowTut() override {}

    bool isPlaying() const { return gameState == EBattleState::Playing; }
    // The finish sequence and duel; the first call only.
    void SpawnPvp();
    void FaildGame();
    void LogEventCompleted(const std::string& status);

    int playerIcon() const { return playerIcon_; }
    int enemyIcon() const { return enemyIcon_; }
    bool finishStarted() const { return finishStarted_; }
    bool ended() const { return ended_; }

private:
    void OnCardsShown();
    void OnFightOver();
    // The end state, the end event with `status`, the finished-rounds count and
    // "level_num_completed"; false when the round already ended.
    bool CountEnd(const std::string& status);

    int playerIcon_ = -1, enemyIcon_ = -1;
    bool finishStarted_ = false;
    bool ended_ = false;
    bool started_ = false;
    bool playerWins_ = false;
};

// The six runner templates at kResourcePathPrefix + "1" .. "6", built from the authored tracks
// (assets/runner_tracks.json, validated when they load), and the "skybox" resource.
void RegisterCardEvolutionTemplates();
