#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/BoadCardBattle.h"
#include "battle/CardBattle.h"
#include "battle/EBattleState.h"
#include "battle/TutorialCardBattle.h"
#include "data/CardDataSO.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/TextMesh.h"
#include "shell/IGameState.h"

// One match of the card battle between the player's deck and a computer opponent, the root of
// the battle template. Set-up deals both decks face down; the opening moves three cards of each
// stack onto the board and shows two banners; then the sides take turns: the player picks an
// own card and a target by taps, the opponent picks at once. After each exchange both boards
// are refilled side by side and the side that moves next gets the turn when its refill is done.
// A side whose board is empty after its refill has lost.
class GameBattle : public platform::Behaviour, public IGameState {
public:
    using CardList = std::vector<platform::Ref<CardBattle>>;

    static constexpr const char* kResourcePath = "GameCollections/GameBattle";
    static constexpr const char* kHintPickUp =
        "<color=green>Tap</color> to <color=red>Pick Up</color> your card !";
    static constexpr const char* kHintAttack =
        "<color=green>Tap</color> on enemy card to <color=red>Attack !</color>";

    platform::Ref<platform::Transform> _pointCardUserSpawn;
    platform::Ref<platform::Transform> _pointCardEnemySpawn;
    platform::Ref<BoadCardBattle> _pointCardUserBoard;
    platform::Ref<BoadCardBattle> _pointCardEnemyBoard;
    platform::Ref<CardBattle> cardTemplate;
    platform::Ref<platform::TextMesh> _textPlayerDeckCards;
    platform::Ref<platform::TextMesh> _textEnemyDeckCards;
    // Stacks: element 0 is the bottom card, the last one the top card.
    CardList listCardUserOnHolder;
    CardList listCardEnemyOnHolder;
    // Boards, in the order the cards arrived.
    CardList listCardUserOnBoard;
    CardList listCardEnemyOnBoard;
    // On the player's turn the attacker; on the opponent's turn the target.
    platform::Ref<CardBattle> currentCardUser;
    // On the player's turn the target; on the opponent's turn the attacker.
    platform::Ref<CardBattle> currentCardEnemy;
    platform::Ref<platform::ParticleSystem> vfxWin;
    bool isTurnPlayer = true;
    EBattleState battleState = EBattleState::None;
    platform::Ref<platform::AudioClip> battleMusic;
    platform::Ref<platform::AudioClip> battleMusicWin;
    platform::Ref<platform::AudioClip> battleMusicLose;
    platform::Ref<TutorialCardBattle> TutSelectCard;

    // Set-up, then StartGame. The callbacks of these four are not called.
    void Init(Action onInit = nullptr) override;
    // The match music, and the opening 0.5 s later.
    void StartGame(Action onStart = nullptr) override;
    // The end by state: a win when the opponent's board ran out, a loss otherwise. Only the
    // first call of a match counts.
    void EndGame(Action onEndGame = nullptr) override;
    // Destroys the battle object 1 s later.
    void Destroyed(Action onDestroy = nullptr) override;
    // The two-step tap hint.
    void OnShowTut() override;

    void Update() override;

    void RemoveCardOnBoard(CardBattle* card);
    // Ends the turn of one card: it returns to its slot, the picks are cleared and both
    // boards are refilled.
    void EndTurnD(CardBattle* card, bool isCardUser = false);
    // The board of the side whose turn it is.
    CardList& GetCurrentListCardSelected();

    void SetPositionCamera();
    void CreateCardsUser();
    void CreateCardsEnemy();
    CardBattle* CreateCard(platform::Transform& pointSpawn, const CardDataSO& cardDataSO,
                           bool isUser, float yIncrement, float delayScaleCardUser);
    void CheckFillCardOnPoint();
    void FillCardGoToBoardUser(std::function<void(bool)> onCompleted,
                               std::function<void()> onBoardEmpty);
    void FillCardGoToBoardEnemy(std::function<void(bool)> onCompleted,
                                std::function<void()> onBoardEmpty);
    platform::Routine FillCardGoToBoard(CardList& listCardOnHolder, CardList& listCardOnBoard,
                                        BoadCardBattle& pointCardBoard,
                                        platform::TextMesh* textDeckCards,
                                        std::function<void(bool)> onCompleted,
                                        std::function<void()> bEmpty);
    void TurnPlayer();
    void TurnEnemy();
    // The first card with the highest base attack above 0; none when there is none.
    static CardBattle* FindCardHaveMaxAtk(const CardList& list);
    // The first card with the lowest base health below 1000; none when there is none.
    static CardBattle* FindCardHaveMinHp(const CardList& list);
    void SetNewTurn(bool isTurnPlayer);
    // The player's board card with the highest scaled attack (the first of equals).
    CardBattle* GetStrongestCard() const;
    // The same test over the opponent's board.
    CardBattle* GetWeakestCard() const;
    void OnHideTut();
    void SetMessageTut(const std::string& message);

    // What the front end shows of the match: whose turn, both boards card by card, both
    // stacks' counts, and the hint while it shows.
    std::vector<std::string> StatusLines() const;

private:
    void After(float seconds, std::function<void()> fn);
    bool Decided() const;
    bool ended_ = false;
};
