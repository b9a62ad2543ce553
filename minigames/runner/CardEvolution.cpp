/*
 * Drives a runner round from its launch to the result screen. Init dresses the scene and picks the
 * icons, the start press leads to StartGame, and SpawnPvp decides the winner before the cards are
 * shown and the attack plays; OnFightOver then only carries out that result through EndGame or
 * FaildGame. The flags started_, finishStarted_ and ended_ let each stage happen once, and the
 * later callbacks check ended_ because a round can end while they are pending.
 */
#include "minigames/runner/CardEvolution.h"

#include <string>

#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/RoundEvents.h"
#include "platform/core/Clock.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"

using namespace platform;
using Brask::DialogManager;

void CardEvolution::Awake() {
    if (!btnStart) return;
    Ref<CardEvolution> self = this;
    btnStart->pointerDown.AddListener([self](PointerEventData&) {
        if (!self || !self->btnStart) return;
        // Hides the button's parent, so the whole start area goes with it.
        if (Transform* area = self->btnStart->transform().parent())
            area->gameObject().SetActive(false);
        self->StartGame(nullptr);
    });
}

void CardEvolution::Init(Action /*onInit*/) {
    AudioManager* audio = AudioManager::Instance();
    audio->PlayMusic(audio->cardEvilutionMusic.get(), 1);
    if (GameObject* sky = Resources::Load<GameObject>("skybox"))
        Instantiate(*sky, Vector3::zero(), Quaternion::identity(), &transform());
    // The shared main camera is off for the length of the round; Destroyed turns it on again.
    if (GameObject* camera = GameCollectionManager::Instance()->cameraMain.get())
        camera->SetActive(false);

    const int icons = static_cast<int>(spriteCardIcons.size());
    if (icons >= 1) {
        playerIcon_ = Random::Range(0, icons);
        if (cardEvolution)
            cardEvolution->Init(spriteCardIcons[static_cast<size_t>(playerIcon_)].get());
    }
    if (icons >= 2) {
        // Draws until the icon differs from the player's, which needs at least two icons: with
        // one, the loop would never end.
        do {
            enemyIcon_ = Random::Range(0, icons);
        } while (enemyIcon_ == playerIcon_);
        if (enemyCardEvolution)
            enemyCardEvolution->Init(spriteCardIcons[static_cast<size_t>(enemyIcon_)].get());
    }
    if (finishLine) finishLine->Init(this, playerIcon_, enemyIcon_);
    // A round ended before its start press still reports a sound duration.
    timeStartGame = Clock::Now();
    gameState = EBattleState::Start;
}

void CardEvolution::StartGame(Action /*onStart*/) {
    // A second press, or one after the round has ended, must not count another play.
    if (started_ || ended_) return;
    started_ = true;
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGame(data->CountPlayMiniGame() + 1);
    CameraHolder::Instance()->FovCamera(65, 0.35f);
    gameState = EBattleState::Playing;
    // Replaces the time set in Init, so a started round is timed from the press.
    timeStartGame = Clock::Now();
    LogLevelStart(DataMiniGameManager::CardEvolutionLevel(), kGameMode);
    GameGlobalManager::SetFirebaseProperty("level_num_start",
                                           std::to_string(data->CountPlayMiniGame()));
}

void CardEvolution::SpawnPvp() {
    if (finishStarted_ || ended_) return;
    // Set before anything else so that a repeated call can't draw a second result.
    finishStarted_ = true;
    if (cameraFollow && finishLine) {
        Transform& rig = cameraFollow->transform();
        // The rig keeps its world pose when it changes parent, so the one-second tweens to the
        // finish view start without a visible jump.
        rig.SetParent(&finishLine->transform(), true);
        tweens::LocalMove(rig, {0.414f, 0.219f, 0.034f}, 1);
        tweens::LocalRotate(rig, {17.906f, -67.257f, 0.6f}, 1);
    }
    if (cardEvolution) cardEvolution->DisableVFXCard();
    const bool lucky = Random::value() > 0.7f;
    // Below level 3 the player always wins; from level 3 on, the draw must exceed 0.7, roughly
    // three rounds in ten. At level 2 a draw of 0.2 wins, at level 3 it loses.
    playerWins_ = lucky || DataMiniGameManager::CardEvolutionLevel() < 3;
    Ref<CardEvolution> self = this;
    if (!finishLine) {
        // With no finish line there is nothing to show, so the result is applied at once.
        OnFightOver();
        return;
    }
    finishLine->ShowCard(playerWins_, [self] {
        if (self) self->OnCardsShown();
    });
}

void CardEvolution::OnCardsShown() {
    if (ended_ || !finishLine) return;
    finishLine->ShowUp();
    if (UIStats) UIStats->SetActive(true);
    AudioManager::Instance()->PlayOneShot("minigame_runner_monster_appear", 1, 1);
    Ref<CardEvolution> self = this;
    // The fight runs as a coroutine and reports back through the callback when it is over.
    StartCoroutine(finishLine->IEAttack([self] {
        if (self) self->OnFightOver();
    }));
}

void CardEvolution::OnFightOver() {
    if (ended_) return;
    if (UIStats) UIStats->SetActive(false);
    AudioManager::Instance()->StopMusic();
    if (playerWins_)
        EndGame(nullptr);
    else
        FaildGame();
}

bool CardEvolution::CountEnd(const std::string& status) {
    // The single gate for ending a round: the first caller gets true, and later ones leave without
    // logging or counting again.
    if (ended_) return false;
    // Joined by the caller's transaction, which adds the level.
    ended_ = true;
    gameState = EBattleState::End;
    LogEventCompleted(status);
    CountRoundEnd();
    return true;
}

void CardEvolution::EndGame(Action onEndGame) {
    // Opened before CountEnd so that the counts made there fall inside it.
    platform::StoreTransaction end;  // the round's counts and level: one commit
    // A callback here only marks the round as skipped in the log; it is not run. OnFightOver
    // passes null, which logs a win.
    if (!CountEnd(onEndGame ? "skip" : "win")) return;
    // Raised after CountEnd, so the log names the level just played and not the next one.
    DataMiniGameManager::SetCardEvolutionLevel(DataMiniGameManager::CardEvolutionLevel() + 1);
    if (auto* screen = DialogManager::Show<RewardMiniGameDialog>(true))
        screen->InitReward(DataMiniGameManager::Instance()->GetReward(3), 3);
    GameCollectionManager::Instance()->Destroyed();
}

void CardEvolution::FaildGame() {
    platform::StoreTransaction end;
    // A loss is counted like a win, but the level stays, so the player meets the same one again.
    if (!CountEnd("lose")) return;
    if (auto* screen = DialogManager::Show<FaildMinigameDialog>(true))
        screen->InitReward(DataMiniGameManager::Instance()->GetReward(1), 1);
    GameCollectionManager::Instance()->Destroyed();
}

void CardEvolution::LogEventCompleted(const std::string& status) {
    LogLevelCompleted(DataMiniGameManager::CardEvolutionLevel(), kGameMode, "0", status,
                      timeStartGame);
}

void CardEvolution::Destroyed(Action /*onDestroy*/) {
    if (GameObject* camera = GameCollectionManager::Instance()->cameraMain.get())
        camera->SetActive(true);
    Destroy(&gameObject());
}
