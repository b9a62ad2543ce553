#pragma once

#include <memory>
#include <vector>

#include "data/SO_LvData_CombineCard.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/picture/CardCombine.h"
#include "minigames/picture/CombineHolder.h"
#include "minigames/picture/RunTimeOwned.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/DateTime.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/world/Texture2D.h"

// The picture puzzle round: the pictures of a few cards, each cut into four quarters, fall onto
// the table; the player drags the pieces onto the 2x2 board until every card has been rebuilt
// there once (a win) or skips with the HUD (a skip). The round cannot be lost. Either way the
// combine level rises and the victory screen pays the HUD's stars.
class CombineCardController : public BaseMiniGame {
public:
    static constexpr const char* kResourcePath = "GameCollections/CombineCardController";

    platform::Ref<CombineHolder> combineHolder;
    platform::Ref<platform::Transform> pointSpawnCard;  // its local position: the deal's centre
    float randomRadius = 5;
    SO_LvDiff_CombineCard dataLevel;
    int cardNumber = 0;
    int classNumber = 0;
    int CurrentCardNumber = 0;
    std::vector<platform::Ref<CardCombine>> listCard;  // pieces handed back after a card
    float cardForwardDistance = 2;
    float cardUpDistance = 5;
    platform::Ref<CardCombine> currentCard;
    platform::Ref<platform::AudioClip> sfxPickCard, sfxReleaseCardOnHolder, sfxReleaseCardGround,
        sfxCardForceBack, sfxCardCombine, sfxCardComplete, sfxCardDrop;
    platform::DateTime timeStartGame;

    static int CurrentLevel();
    bool IsCompleteLevel() const { return CurrentCardNumber >= cardNumber; }

    void OnEnable() override;
    void OnDestroy() override;

    // The start sound at once; 2.0 s later the deal and play, 2.9 s later the deal sound.
    void StartGame(Action onStart = nullptr) override;
    // Draws the card and class counts (top of each range excluded), picks the cards and deals
    // them; with too few cards in the table nothing is dealt.
    void Init(Action onInit = nullptr) override;
    // No callback: a win; a callback: a skip. Only the first end of a round acts.
    void EndGame(Action onEndGame = nullptr) override;
    void OnWinGame() { EndGame(nullptr); }
    void MiniGameHandle() override;
    // After millisecDelay ms: a complete board rebuilds its card.
    void OnComplete(int millisecDelay) override;
    void DespawnCard(CardCombine* card);
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    // Four floor(w/2) x floor(h/2) quarters of a readable picture, in the order bottom-left,
    // bottom-right, top-left, top-right (row 0 is the bottom row). Empty for no picture.
    static std::vector<std::unique_ptr<platform::Texture2D>> SplitTexture(
        const platform::Texture2D* source);

    // The pieces dealt in this round, in deal order (pieces handed back stay listed).
    const std::vector<platform::Ref<CardCombine>>& Pieces() const { return pieces_; }

private:
    platform::Routine DealCard(::CardData card);

    RunTimeOwned<platform::Texture2D> quarters_;
    std::vector<platform::Ref<CardCombine>> pieces_;
};

// The round's template: the controller with its camera target, table, board, piece template,
// hint, border textures and sounds; registered at kResourcePath.
void RegisterCombineCardTemplate();
