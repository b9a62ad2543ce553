#pragma once

#include <vector>

#include "data/SO_LvData_MemCard.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/CardMemorize.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/DateTime.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// The memory pairs round: pairs of faces dealt face up onto a grid, turned face down, and
// turned two at a time by taps. Finding every pair wins the round 1.5 s after the last pair;
// the HUD's skip ends it as skipped. Either way the memorize level rises and the victory
// screen pays the HUD's stars.
class MemorizeCardController : public BaseMiniGame {
public:
    static constexpr const char* kResourcePath = "GameCollections/MemorizeCardController";

    platform::Vector2 spacing{7, 10};
    std::vector<int> listIgnore;
    int pair = 2;
    int cardClass = 2;
    int maxCollum = 4;
    std::vector<platform::Ref<CardMemorize>> listCard;
    platform::Ref<CardMemorize> currentCard;
    SO_LvDiff_MemCard dataLevel;
    int currentPair = 0;
    int currentLevel = 0;
    std::vector<platform::Ref<CardMemorize>> _listMem;
    platform::Ref<platform::AudioClip> sfxFlipCard, sfxPairSuccess, sfxPairFail, sfxCardShow;
    platform::DateTime timeStartGame;

    void OnEnable() override;
    void OnDestroy() override;

    void StartGame(Action onStart = nullptr) override;
    // Draws the round's pairs and classes, picks the cards, sets the grid and starts the deal.
    void Init(Action onInit = nullptr) override;
    // No callback: a win; a callback: a skip. Only the first end of a round acts.
    void EndGame(Action onEndGame = nullptr) override;
    void OnShowTut() override;
    void ShowTutorial() override;
    void HideTutorial() override;
    void MiniGameHandle() override;
    void PairCard(BaseCard* card1, BaseCard* card2) override;
    void OnComplete(int millisecDelay) override;
    CardMemorize* GetCardPair(const CardMemorize* card) const;
    void SetTutPos(platform::Vector3 position);

private:
    platform::Routine InitLevel();
};

// The round's template: the controller on the root with its camera target, card holder, card
// template, hint and border textures; registered at kResourcePath.
void RegisterMemorizeCardTemplate();
