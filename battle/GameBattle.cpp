/*
 * Runs a card match as a chain of timed callbacks around battleState. Init() deals both stacks and
 * StartGame() fills the boards and shows the banners; only then does the state become Start, the
 * one state in which Update() begins an exchange. The exchange sets Playing, the attack's callback
 * reaches EndTurnD(), and the refills that follow lead either to SetNewTurn(), which returns to
 * Start, or to EndGame(). Delays and coroutines can finish late, so their callbacks check whether
 * the match is already decided before they move it on.
 */
#include "battle/GameBattle.h"

#include <algorithm>

#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "data/DataManager.h"
#include "framework/kit/CustomDebug.h"
#include "framework/kit/Hooks.h"
#include "framework/kit/dialog/DialogManager.h"
#include "framework/kit/utils/RandomUtils.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RichText.h"
#include "platform/world/Collider.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"
#include "shell/HomeHooks.h"

using namespace platform;

const char* ToString(EBattleState state) {
    switch (state) {
        case EBattleState::None:
            return "None";
        case EBattleState::Start:
            return "Start";
        case EBattleState::Playing:
            return "Playing";
        case EBattleState::End:
            return "End";
        case EBattleState::Win:
            return "Win";
        case EBattleState::Lose:
            return "Lose";
    }
    // Reached only by a value outside the enumerators, for example one made by a cast.
    return "?";
}

namespace {

IngamePVPDialog* Banners() {
    return Brask::DialogManager::Get<IngamePVPDialog>();
}

// The banner's callback runs on the dialog's clock; it does nothing once `owner` is gone.
void ShowBanner(const GameBattle& owner, int banner, float timeHide, std::function<void()> next) {
    Ref<const GameBattle> alive = &owner;
    auto guarded = [alive, next = std::move(next)] {
        if (alive && next) next();
    };
    // Without the dialog the callback runs at once, so the opening and the turn changes go on
    // without banners instead of stalling.
    if (IngamePVPDialog* dialog = Banners())
        dialog->ShowNotification2(0, banner, timeHide, std::move(guarded));
    else
        guarded();
}

void SetShown(TextMesh* text, bool shown) {
    if (text) text->gameObject().SetActive(shown);
}

std::string Board(const GameBattle::CardList& list) {
    std::string out;
    for (const auto& card : list) {
        if (!card) continue;
        if (!out.empty()) out += " | ";
        out += card->Summary();
    }
    return out.empty() ? "(empty)" : out;
}

}  // namespace

void GameBattle::After(float seconds, std::function<void()> fn) {
    tweens::DelayedCall(seconds, std::move(fn), false).SetTarget(this);
}

bool GameBattle::Decided() const {
    // The state is set to Win or Lose just before EndGame() sets ended_, so either sign counts.
    // Refill completions use this to avoid handing out a turn after the result.
    return ended_ || battleState == EBattleState::Win || battleState == EBattleState::Lose;
}

// ---------------------------------------------------------------------------- set-up

void GameBattle::Init(Action /*onInit*/) {
    // The home table stays out of the match: its shelves would take taps behind the board.
    Brask::RunHook(HomeHooks::Current().showHomeModel, false);
    // While the state is None, Update() does nothing, so no turn can begin during the deal and the
    // opening.
    isTurnPlayer = true;
    battleState = EBattleState::None;
    listCardUserOnBoard.clear();
    listCardEnemyOnBoard.clear();
    SetPositionCamera();
    CreateCardsUser();
    CreateCardsEnemy();
    // The counters stay hidden while the cards are dealt; the refills and the opening's
    // completions show them.
    SetShown(_textPlayerDeckCards.get(), false);
    SetShown(_textEnemyDeckCards.get(), false);
    StartGame(nullptr);
}

void GameBattle::SetPositionCamera() {
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraBattleMode();
}

void GameBattle::CreateCardsUser() {
    std::vector<CardDataSO> deck;
    if (CardDataManager* cards = DataManager::Instance()->cardData.get())
        deck = cards->GetListCardUseOnBattleMode().value_or(std::vector<CardDataSO>{});
    // This shuffles a local copy, so the order of the player's saved deck is not touched here.
    Brask::Utils::RandomUtils::Shuffle(deck);
    if (!_pointCardUserSpawn) return;
    float delay = 0;
    for (size_t i = 0; i < deck.size(); ++i) {
        // Each card lies 0.25 higher than the one before and starts to grow 0.08888 s later. In a
        // deck of six, the first card is at height 0.25 with no delay and the last at 1.5 after
        // about 0.44 s.
        if (CardBattle* card = CreateCard(*_pointCardUserSpawn, deck[i], true,
                                          0.25f * static_cast<float>(i + 1), delay))
            listCardUserOnHolder.emplace_back(card);
        delay += 0.08888f;
    }
}

void GameBattle::CreateCardsEnemy() {
    // Taken by reference, so the shuffle reorders the manager's own list.
    auto& deck = GameBattleManager::Instance()->listCardEnemiesEquip;
    Brask::Utils::RandomUtils::Shuffle(deck);
    if (!_pointCardEnemySpawn) return;
    for (size_t i = 0; i < deck.size(); ++i)
        if (CardBattle* card =
                CreateCard(*_pointCardEnemySpawn, deck[i], false, 0.25f * static_cast<float>(i + 1),
                           0.1f * static_cast<float>(i)))
            listCardEnemyOnHolder.emplace_back(card);
}

CardBattle* GameBattle::CreateCard(Transform& pointSpawn, const CardDataSO& cardDataSO, bool isUser,
                                   float yIncrement, float delayScaleCardUser) {
    if (!cardTemplate) return nullptr;
    CardBattle* card = Instantiate(*cardTemplate, &pointSpawn);
    // The caller appends the card only after this method returns, so size() + 1 numbers the cards
    // from 1. Appending here as well would put each card into the stack twice.
    CardList& stack = isUser ? listCardUserOnHolder : listCardEnemyOnHolder;
    // "Your card 6" is the player's top card, the first to come onto the board.
    card->gameObject().SetName(std::string(isUser ? "Your card " : "Opponent card ") +
                               std::to_string(stack.size() + 1));
    // RemoveCardOnBoard() picks the list to search by this flag, so it must match the stack the
    // card is dealt to.
    card->isCardUser = isUser;
    card->isCardOnAttacking = false;
    card->isCardOnGround = false;
    card->Init(cardDataSO);
    // Stacked cards lie face down and take no taps until they are sent to a slot.
    if (auto* collider = card->GetComponent<Collider>()) collider->SetEnabled(false);
    Transform& t = card->transform();
    t.SetLocalPosition({0, yIncrement, 0});
    t.SetRotation(Quaternion::Euler({-90, 0, -180}));
    // The card is invisible at scale zero until its delay has passed and it grows to full size in
    // 0.25 s. The sound below does not wait for that delay.
    t.SetLocalScale(Vector3::zero());
    tweens::Scale(t, 1.0f, 0.25f).SetDelay(delayScaleCardUser);
    AudioManager::Instance()->PlayBattle("card_arrange");
    return card;
}

// ---------------------------------------------------------------------------- opening

void GameBattle::StartGame(Action /*onStart*/) {
    AudioManager::Instance()->PlayMusic(battleMusic.get(), 1);
    // The steps are nested so that they run strictly in turn: player's refill, opponent's refill,
    // turn banner, start banner. Both refills get no empty-board callback, so an empty board
    // cannot end the match during the opening.
    After(0.5f, [this] {
        FillCardGoToBoardUser(
            [this](bool) {
                SetShown(_textPlayerDeckCards.get(), true);
                FillCardGoToBoardEnemy(
                    [this](bool) {
                        SetShown(_textEnemyDeckCards.get(), true);
                        ShowBanner(*this, IngamePVPDialog::kPlayerTurnBanner, 1, [this] {
                            AudioManager::Instance()->PlayBattle("battle_start_announcer");
                            ShowBanner(*this, IngamePVPDialog::kStartBanner, 1, [this] {
                                // The match may have been ended while the banner was up; setting
                                // Start then would overwrite the result and let the hint appear.
                                if (ended_) return;
                                battleState = EBattleState::Start;
                                OnShowTut();
                            });
                        });
                    },
                    nullptr);
            },
            nullptr);
    });
}

// ---------------------------------------------------------------------------- refills

void GameBattle::FillCardGoToBoardUser(std::function<void(bool)> onCompleted,
                                       std::function<void()> onBoardEmpty) {
    // Without a board no coroutine starts and neither callback is called.
    if (!_pointCardUserBoard) return;
    StartCoroutine(FillCardGoToBoard(listCardUserOnHolder, listCardUserOnBoard,
                                     *_pointCardUserBoard, _textPlayerDeckCards.get(),
                                     std::move(onCompleted), std::move(onBoardEmpty)));
}

void GameBattle::FillCardGoToBoardEnemy(std::function<void(bool)> onCompleted,
                                        std::function<void()> onBoardEmpty) {
    if (!_pointCardEnemyBoard) return;
    StartCoroutine(FillCardGoToBoard(listCardEnemyOnHolder, listCardEnemyOnBoard,
                                     *_pointCardEnemyBoard, _textEnemyDeckCards.get(),
                                     std::move(onCompleted), std::move(onBoardEmpty)));
}

Routine GameBattle::FillCardGoToBoard(CardList& listCardOnHolder, CardList& listCardOnBoard,
                                      BoadCardBattle& pointCardBoard, TextMesh* textDeckCards,
                                      std::function<void(bool)> onCompleted,
                                      std::function<void()> bEmpty) {
    // Held as a Ref because the coroutine sleeps between uses and the text may be destroyed
    // meanwhile.
    Ref<TextMesh> counter = textDeckCards;
    float step = 0;
    const float jump = 0.35f;
    size_t passes = 0;
    int budget = 3;
    // At most three cards move in one refill. With six cards in the stack and three free slots,
    // the stack goes to 5, 4 and 3, and the spent budget ends the loop.
    while (passes < listCardOnHolder.size() && budget > 0) {
        step += 0.025f;
        int free = -1;
        for (int slot = 0; slot < 3; ++slot) {
            // A true result means the slot can take a card; the lowest such slot is used.
            if (pointCardBoard.CheckSlotOnGround(slot)) {
                free = slot;
                break;
            }
        }
        if (free >= 0) {
            Ref<CardBattle> top = listCardOnHolder.back();
            if (top) {
                // The card counts as on the board before it arrives, so the empty-board test below
                // sees it.
                listCardOnBoard.push_back(top);
                top->CardMoveToPoint(pointCardBoard, free, step, jump);
                AudioManager::Instance()->PlayBattle("battle_card_appear");
            }
            // The next card waits for this one: three cards take 0.375, 0.4 and 0.425 s, 1.2 s
            // together.
            co_await WaitForSeconds{step + jump};
            // The card is searched for again rather than popped, since the stack may have changed
            // during the wait.
            auto it = std::find(listCardOnHolder.begin(), listCardOnHolder.end(), top);
            if (it != listCardOnHolder.end()) listCardOnHolder.erase(it);
            size_t left = listCardOnHolder.size();
            if (counter) {
                // The counter shows only while one to three cards are left: going from 5 to 4
                // keeps it hidden, reaching 3 shows it, and 0 hides it.
                counter->gameObject().SetActive(left >= 1 && left <= 3);
                counter->text = std::to_string(left);
            }
            --budget;
        }
        // A pass without a free slot moves nothing and does not wait, but it still lengthens step.
        // Six such passes give a step of 0.15, so the last wait below is 0.5 s.
        ++passes;
    }
    // This does not end the coroutine: onCompleted still runs after the waits, which is why the
    // turn callbacks test Decided() first.
    if (listCardOnBoard.empty() && bEmpty) bEmpty();
    co_await WaitForSeconds{0.5};
    co_await WaitForSeconds{step + jump};
    if (onCompleted) onCompleted(true);
}

// ---------------------------------------------------------------------------- turns

void GameBattle::Update() {
    if (ended_ || battleState != EBattleState::Start) return;
    if (isTurnPlayer)
        TurnPlayer();
    else
        TurnEnemy();
}

void GameBattle::TurnPlayer() {
    // Both picks must be set before anything happens; until then this is simply tried again in
    // each Update().
    if (!currentCardUser || currentCardUser->isCardOnAttacking || !currentCardEnemy) return;
    // Leaving Start at once keeps the next Update() from starting a second attack.
    battleState = EBattleState::Playing;
    currentCardUser->Attack(currentCardEnemy.get(), [this] { EndTurnD(currentCardUser.get()); });
}

void GameBattle::TurnEnemy() {
    if (listCardEnemyOnBoard.empty()) return;
    const DataGameBattle* row = GameBattleManager::Instance()->GetCurrentDataGameBattle();
    // A row value of 1 makes the opponent pick its attacker and its target at random. Any other
    // value, or no row at all, makes it attack with the highest base attack against the lowest
    // base health.
    bool random = row && row->DefineWinLose == 1;
    // A pick that is already set is kept, so a call that returns early does not draw again the
    // next time.
    if (!currentCardEnemy) {
        CardBattle* pick =
            listCardEnemyOnBoard[static_cast<size_t>(Random::Range(
                                     0, static_cast<int>(listCardEnemyOnBoard.size())))]
                .get();
        // A search that finds nothing leaves the random pick standing.
        if (!random)
            if (CardBattle* strongest = FindCardHaveMaxAtk(listCardEnemyOnBoard)) pick = strongest;
        currentCardEnemy = pick;
    }
    if (listCardUserOnBoard.empty()) return;
    if (!currentCardUser) {
        CardBattle* pick =
            listCardUserOnBoard[static_cast<size_t>(
                                    Random::Range(0, static_cast<int>(listCardUserOnBoard.size())))]
                .get();
        if (!random)
            if (CardBattle* weakest = FindCardHaveMinHp(listCardUserOnBoard)) pick = weakest;
        currentCardUser = pick;
    }
    if (!currentCardEnemy || currentCardEnemy->isCardOnAttacking) return;
    battleState = EBattleState::Playing;
    currentCardEnemy->Attack(currentCardUser.get(), [this] { EndTurnD(currentCardEnemy.get()); });
}

CardBattle* GameBattle::FindCardHaveMaxAtk(const CardList& list) {
    CardBattle* best = nullptr;
    int max = 0;
    for (const auto& card : list) {
        // The strict comparison keeps the first of equals: attacks of 3, 7 and 7 give the second
        // card.
        if (card && card->Atk() > max) {
            best = card.get();
            max = card->Atk();
        }
    }
    return best;
}

CardBattle* GameBattle::FindCardHaveMinHp(const CardList& list) {
    CardBattle* best = nullptr;
    int min = 1000;
    for (const auto& card : list) {
        // Strict here too, so health of 12, 5 and 5 gives the second card.
        if (card && card->Hp() < min) {
            best = card.get();
            min = card->Hp();
        }
    }
    return best;
}

void GameBattle::RemoveCardOnBoard(CardBattle* card) {
    if (!card) return;
    CardList& list = card->isCardUser ? listCardUserOnBoard : listCardEnemyOnBoard;
    auto it = std::find_if(list.begin(), list.end(),
                           [card](const Ref<CardBattle>& c) { return c.get() == card; });
    // Only the list entry goes; the card object itself is not destroyed here.
    if (it != list.end()) list.erase(it);
}

GameBattle::CardList& GameBattle::GetCurrentListCardSelected() {
    return isTurnPlayer ? listCardUserOnBoard : listCardEnemyOnBoard;
}

void GameBattle::EndTurnD(CardBattle* card, bool /*isCardUser*/) {
    if (!card) return;
    card->EndTurn([this] {
        // The picks are cleared before the refills start. Left in place, they would let the next
        // turn attack with the old pair, as TurnPlayer() asks only that both are set and
        // TurnEnemy() keeps picks it finds.
        currentCardEnemy = nullptr;
        currentCardUser = nullptr;
        CheckFillCardOnPoint();
    });
}

void GameBattle::CheckFillCardOnPoint() {
    // Both refills start together, but only the side that moves next hands on the turn. If
    // isTurnPlayer is true when they complete, the player's callback returns and the opponent's
    // calls SetNewTurn(false).
    FillCardGoToBoardUser(
        [this](bool) {
            if (isTurnPlayer || Decided()) return;
            AudioManager::Instance()->PlayBattle("battle_your_turn");
            SetNewTurn(true);
        },
        [this] {
            // The state is set first because EndGame() reads it to tell a win from a loss.
            battleState = EBattleState::Lose;
            EndGame(nullptr);
        });
    FillCardGoToBoardEnemy(
        [this](bool) {
            if (!isTurnPlayer || Decided()) return;
            AudioManager::Instance()->PlayBattle("battle_opponent_turn");
            SetNewTurn(false);
        },
        [this] {
            battleState = EBattleState::Win;
            EndGame(nullptr);
        });
}

void GameBattle::SetNewTurn(bool side) {
    if (Decided()) return;
    // The side and the Start state change together, and only in the banner's callback, so Update()
    // cannot begin the new turn while the banner is up.
    After(0.35f, [this, side] {
        ShowBanner(*this,
                   side ? IngamePVPDialog::kPlayerTurnBanner : IngamePVPDialog::kOpponentTurnBanner,
                   0.5f, [this, side] {
                       // A match ended meanwhile (the debug key) takes no further turn.
                       if (ended_) return;
                       battleState = EBattleState::Start;
                       isTurnPlayer = side;
                   });
    });
}

// ---------------------------------------------------------------------------- end

void GameBattle::EndGame(Action /*onEndGame*/) {
    // Several paths can ask for the end; this guard keeps the music and the reported result from
    // running twice.
    if (ended_) return;
    ended_ = true;
    bool win = battleState == EBattleState::Win;
    // Whatever state is not Win becomes a loss, so ending the match in the middle of an exchange,
    // in Playing, counts as lost.
    if (!win) battleState = EBattleState::Lose;
    // The outcome is captured by value, so both delayed steps use the one decided here. Effect and
    // music come after 0.2 s, the report to the manager after 0.5 s.
    After(0.2f, [this, win] {
        if (win && vfxWin) vfxWin->Play();
        AudioManager* audio = AudioManager::Instance();
        audio->StopMusic();
        audio->PlayEffect(win ? battleMusicWin.get() : battleMusicLose.get(), 1);
    });
    After(0.5f, [win] {
        GameBattleManager* manager = GameBattleManager::Instance();
        if (win) {
            manager->WinBattle();
            Brask::CustomDebug::Log("User win!");
        } else {
            manager->LoseBattle();
            Brask::CustomDebug::Log("User lose!");
        }
    });
}

void GameBattle::Destroyed(Action /*onDestroy*/) {
    Destroy(&gameObject(), 1);
}

// ---------------------------------------------------------------------------- hint

void GameBattle::OnShowTut() {
    TutorialCardBattle* hint = TutSelectCard.get();
    if (!hint) return;
    // With no card to point at, the hint keeps its position and is still shown.
    if (CardBattle* target = GetStrongestCard())
        hint->transform().SetPosition(target->transform().position());
    hint->Show();
    hint->ChangeMessage(kHintPickUp);
    hint->InitTut([this] {
        // Fetched again because the hint may be gone by the time the first step is done.
        TutorialCardBattle* step = TutSelectCard.get();
        if (!step) return;
        if (CardBattle* target = GetWeakestCard())
            step->transform().SetPosition(target->transform().position());
        step->ChangeMessage(kHintAttack);
        step->InitTut([this] { OnHideTut(); });
    });
}

void GameBattle::OnHideTut() {
    if (TutorialCardBattle* hint = TutSelectCard.get()) hint->Hide();
}

void GameBattle::SetMessageTut(const std::string& message) {
    if (TutorialCardBattle* hint = TutSelectCard.get()) hint->ChangeMessage(message);
}

namespace {

CardBattle* HighestScaledAttack(const GameBattle::CardList& list) {
    CardBattle* best = nullptr;
    for (const auto& card : list)
        if (card && (!best || card->GetAtk() > best->GetAtk())) best = card.get();
    return best;
}

}  // namespace

CardBattle* GameBattle::GetStrongestCard() const {
    return HighestScaledAttack(listCardUserOnBoard);
}

CardBattle* GameBattle::GetWeakestCard() const {
    return HighestScaledAttack(listCardEnemyOnBoard);
}

// ---------------------------------------------------------------------------- front end

std::vector<std::string> GameBattle::StatusLines() const {
    std::string turn;
    switch (battleState) {
        case EBattleState::None:
            turn = "the opening";
            break;
        case EBattleState::Win:
            turn = "won";
            break;
        case EBattleState::Lose:
            turn = "lost";
            break;
        default:
            // Start, Playing and End all land here, and Playing gets its suffix below.
            turn = isTurnPlayer ? "your turn" : "opponent's turn";
            break;
    }
    if (battleState == EBattleState::Playing) turn += " (playing)";
    std::vector<std::string> lines = {
        "battle: " + turn,
        "opponent board: " + Board(listCardEnemyOnBoard),
        "opponent stack: " + std::to_string(listCardEnemyOnHolder.size()),
        "your board: " + Board(listCardUserOnBoard),
        "your stack: " + std::to_string(listCardUserOnHolder.size()),
    };
    // On the opponent's turn currentCardUser is the target, not the player's pick, so it is left
    // out.
    if (currentCardUser && isTurnPlayer) lines.push_back("picked: " + currentCardUser->Summary());
    // The hint texts carry colour tags, which are stripped here: the first one reads "Tap to Pick
    // Up your card !".
    if (TutSelectCard && TutSelectCard->gameObject().activeInHierarchy() &&
        TutSelectCard->tmpMessage)
        lines.push_back("hint: " + platform::StripRichText(TutSelectCard->tmpMessage->text));
    return lines;
}
