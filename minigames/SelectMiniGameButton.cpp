/*
 * Shows a mini-game's tile as locked or open and starts its round on a tap. SetGame has to come
 * first, since the threshold, the saved key, the finished count and the launched round all follow
 * from _game. UpdateUnlock compares the play count with the threshold; the first time it is met, a
 * timed effect plays and a saved flag keeps later calls from repeating it. OnClickMiniGame logs
 * the choice, hides the selection dialog and creates the round.
 */
#include "minigames/SelectMiniGameButton.h"

#include <algorithm>
#include <cctype>

#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MemorizeCardController.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"

using namespace platform;
using Brask::DialogManager;

// An index outside the table gives a threshold of 0, which a play count of 0 already meets.
int MiniGameUnlockThreshold(int index) {
    DataMiniGameManager* progress = DataMiniGameManager::Instance();
    const auto& table = progress->MiniGameUnlock;
    return index >= 0 && static_cast<size_t>(index) < table.size()
               ? table[static_cast<size_t>(index)]
               : 0;
}

int SelectMiniGameButton::currentMinigameUnlock() {
    return PlayerPrefs::GetInt(kCurrentMinigameUnlock, 0);
}

void SelectMiniGameButton::SetCurrentMinigameUnlock(int value) {
    PlayerPrefs::SetInt(kCurrentMinigameUnlock, value);
}

std::string SelectMiniGameButton::PreviewKey() const {
    // One key per game, made of a fixed prefix and the game's name. Changing a name's text would
    // orphan its saved flag, and the unlock effect would play once more.
    return std::string(kIsLockPreviewUnlock) + std::string(ToString(_game));
}

int SelectMiniGameButton::IsLockPreviewUnlock() const {
    return PlayerPrefs::GetInt(PreviewKey(), 0);
}

void SelectMiniGameButton::SetIsLockPreviewUnlock(int value) const {
    PlayerPrefs::SetInt(PreviewKey(), value);
}

void SelectMiniGameButton::Awake() {
    if (_btnSelectGame) _btnSelectGame->onClick.AddListener([this] { OnClickMiniGame(); });
}

void SelectMiniGameButton::SetGame(EMiniGame game, int /*index*/) {
    _game = game;
    // The lock animation stays disabled until ApplyUnlock reaches the moment to play it.
    if (_animLock) _animLock->SetEnabled(false);
    const auto& icons = DataMiniGameManager::Instance()->iconMiniGame;
    // The enum value is the index into the icon list, so the icons must be in the order of the
    // enum.
    const auto i = static_cast<size_t>(game);
    if (iconMinigame && i < icons.size()) iconMinigame->SetSprite(icons[i].get());
}

namespace {

// The stored level is the one to play next, so the finished ones are one fewer: level 4 means 3
// finished.
int FinishedLevels(EMiniGame game) {
    switch (game) {
        case EMiniGame::CardEvolution:
            return DataMiniGameManager::CardEvolutionLevel() - 1;
        case EMiniGame::MatchPair:
            return DataMiniGameManager::MemCardLevel() - 1;
        case EMiniGame::SortPuzzle:
            return DataMiniGameManager::SortCardLevel() - 1;
        case EMiniGame::JigsawPuzzles:
            return DataMiniGameManager::CombineCardLevel() - 1;
    }
    return 0;
}

}  // namespace

void SelectMiniGameButton::UpdateUnlock() {
    ApplyUnlock(MiniGameUnlockThreshold(static_cast<int>(_game)), PreviewKey(), true);
    if (_txtSTT1) _txtSTT1->SetText(std::to_string(FinishedLevels(_game)));
}

void SelectMiniGameButton::ApplyUnlock(int threshold, const std::string& previewKey,
                                       bool raiseCount) {
    // With a threshold of 3, two plays leave the tile locked and the third opens it.
    isUnlock = DataManager::Instance()->CountPlayMiniGame() >= threshold;
    if (Tutorial) Tutorial->Hide();
    if (!isUnlock) {
        if (_lockGame) _lockGame->SetActive(true);
        if (_btnSelectGame) _btnSelectGame->SetInteractable(false);
        if (_animLock) _animLock->SetEnabled(false);
        return;
    }
    if (PlayerPrefs::GetInt(previewKey, 0) != 0) {
        if (_lockGame) _lockGame->SetActive(false);
    } else {
        // The saved total of unlocked games rises only on this first pass, and only if the caller
        // asked for it.
        if (raiseCount) SetCurrentMinigameUnlock(currentMinigameUnlock() + 1);
        // Saved before the effect starts, so another call during the delays takes the branch above
        // and does not raise the count twice.
        PlayerPrefs::SetInt(previewKey, 1);
        Ref<SelectMiniGameButton> self = this;
        // The lock stays visible at first. After 0.5 the sound and lock animation start; after
        // another 0.5 the particles play, the lock goes and the tutorial appears. Each callback
        // tests the Ref, as the tile may be gone by then.
        tweens::DelayedCall(0.5f, [self] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot("ui_unlock_new_mode", 1, 1);
            if (self->_animLock) {
                self->_animLock->SetEnabled(true);
                self->_animLock->Play();
            }
            tweens::DelayedCall(0.5f, [self] {
                if (!self) return;
                if (self->_vfxUnlockLock) self->_vfxUnlockLock->Play();
                if (self->_lockGame) self->_lockGame->SetActive(false);
                if (self->Tutorial) self->Tutorial->Show();
            }).SetTarget(self.get());
        }).SetTarget(this);
    }
    // Taps are accepted at once, without waiting for the unlock effect to end.
    if (_btnSelectGame) _btnSelectGame->SetInteractable(true);
}

namespace {

std::string Lower(std::string_view name) {
    std::string out(name);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The HUD shown with every other dialog hidden and set up for the game's current level.
void SetUpHud(EMiniGame game, float delay) {
    if (auto* hud = DialogManager::Show<GameplayMiniGameDialog>(true))
        hud->InitMiniGame(DataMiniGameManager::Instance()->GetTimeLevel(game), delay);
}

void StartCardGame(const char* path) {
    if (IGameState* game = GameCollectionManager::Create<IGameState>(path))
        game->StartGame(nullptr);
}

}  // namespace

void SelectMiniGameButton::OnClickMiniGame() {
    const int started = DataManager::Instance()->CountPlayMiniGame();
    GameGlobalManager::LogEventProxy(
        "minigame_select",
        {"game_mode", Lower(ToString(_game)), "total_num_play", std::to_string(started)});
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    // Hidden before the round is created, so the selection dialog does not stay open over the
    // game.
    DialogManager::Hide<MiniGameDialog>();
    switch (_game) {
        case EMiniGame::CardEvolution: {
            // Levels 1 and 2 draw from tracks 1 and 2, later levels from tracks 1 to 6. The call
            // passes top + 1 because the upper bound is exclusive.
            const int top = DataMiniGameManager::CardEvolutionLevel() < 3 ? 2 : 6;
            const std::string path =
                "GameCollections/CardEvolution/" + std::to_string(Random::Range(1, top + 1));
            // The runner starts through Init and without SetUpHud, unlike the three card games
            // below.
            if (IGameState* runner = GameCollectionManager::Create<IGameState>(path))
                runner->Init(nullptr);
            break;
        }
        case EMiniGame::MatchPair:
            // The HUD is set up before the round is created, here and in the next two cases. The
            // sort puzzle passes a longer delay, 2.5 against 1.5.
            SetUpHud(EMiniGame::MatchPair, 1.5f);
            if (auto* memory = GameCollectionManager::Create<MemorizeCardController>(
                    MemorizeCardController::kResourcePath))
                memory->StartGame(nullptr);
            break;
        case EMiniGame::SortPuzzle:
            SetUpHud(EMiniGame::SortPuzzle, 2.5f);
            StartCardGame("GameCollections/SortCardController");
            break;
        case EMiniGame::JigsawPuzzles:
            SetUpHud(EMiniGame::JigsawPuzzles, 1.5f);
            StartCardGame("GameCollections/CombineCardController");
            break;
    }
    Debug::Log("Select mini game: " + std::string(ToString(_game)));
}
