/*
 * Runs a round of memory pairs from the draw to the reward. StartGame waits, then Init draws the
 * numbers and cards for the level, puts each chosen face into listData twice and starts InitLevel,
 * which deals them in random order. MiniGameHandle keeps the first tapped card in currentCard and
 * sends it with the second to PairCard after the flip; when currentPair reaches pair, EndGame
 * follows. The layer is the lock on a card: taps find it only on "Card", so it sits on "Default"
 * while it is dealt or turned.
 */
#include "minigames/MemorizeCardController.h"

#include <algorithm>
#include <string>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "data/ECardRarity.h"
#include "minigames/RoundEvents.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteTextures.h"

using namespace platform;

namespace {

constexpr const char* kGameMode = "memorize_card";

}  // namespace

void MemorizeCardController::OnEnable() {
    ShowHomeModel();
}

void MemorizeCardController::OnDestroy() {
    HideHomeModel();
}

void MemorizeCardController::StartGame(Action onStart) {
    BaseMiniGame::StartGame(std::move(onStart));
    // Taken before the 2.25 s wait, so the start time given to the completion log includes it.
    timeStartGame = Clock::Now();
    LogLevelStart(DataMiniGameManager::MemCardLevel(), kGameMode);
    PlayEffect(sfxStartGame.get());
    StartCoroutine(IE_DelayAction(2.25f, [this] {
        // Init comes before the switch to GamePlay, so play begins with this round's numbers and
        // not those of the last one.
        Init(nullptr);
        SetStateGame(EGameState::GamePlay);
    }));
}

void MemorizeCardController::Init(Action onInit) {
    BaseMiniGame::Init(std::move(onInit));
    listData.clear();
    currentLevel = DataMiniGameManager::MemCardLevel();
    dataLevel = DataMiniGameManager::Instance()->LvData_MemCard->GetDataLevel(currentLevel);
    // Range leaves out its upper bound, hence the + 1: minPair 2 and maxPair 4 can give 2, 3 or 4.
    // The class count below works the same way.
    pair = Random::Range(dataLevel.minPair, dataLevel.maxPair + 1);
    currentPair = 0;
    cardClass = Random::Range(dataLevel.minClass, dataLevel.maxClass + 1);
    ListAllCardWithClass = GetAllListWithClass();
    if (auto* card = dynamic_cast<CardMemorize*>(prefCard.get()))
        delayPlay = card->delayFlip + card->startMoveDuration;

    const auto chosen = DrawCombination(ListAllCardWithClass, cardClass, pair);
    if (!chosen) return;
    listCardOwner = GetListCardUnlockWithNClassUnique(pair, GetListClass(*chosen));
    if (static_cast<int>(listCardOwner.size()) < pair) return;

    // The holder's x keeps the grid centred on 175, the x of the camera target. With columns 7
    // apart, four span 21 and start at 164.5 (164.5 + 10.5), three start at 168 and two at 171.5.
    // Five or more pairs need a third row of four, so z starts one row, 10, lower. A change of
    // spacing has to be carried into these numbers.
    Vector3 holder{164.5f, 0.5f, -70};
    if (pair <= 2) {
        maxCollum = 2;
        holder = {171.5f, 0.5f, -60};
    } else if (pair == 3) {
        maxCollum = 3;
        holder = {168, 0.5f, -60};
    } else {
        maxCollum = 4;
        if (pair == 4) holder = {164.5f, 0.5f, -60};
    }
    if (CardHolder) CardHolder->SetLocalPosition(holder);

    CardDataManager* cards = DataManager::Instance()->cardData.get();
    for (int p = 0; p < pair; ++p) {
        const auto index =
            static_cast<size_t>(Random::Range(0, static_cast<int>(listCardOwner.size())));
        const CardDataSO card = listCardOwner[index];
        Sprite* icon = cards ? cards->GetIconCard(card.ID, ECardRarity::Common, 1) : nullptr;
        ::CardData entry;
        entry.CardDataSO = card;
        entry.textureForward = icon ? SpriteTexture(*icon) : nullptr;
        entry.textureOutlineForward = GetColorClass(card.Class);
        listData.push_back(entry);
        listData.push_back(entry);
        // A drawn card leaves the list, so one entry cannot supply two pairs; the two pushes above
        // are its two halves.
        listCardOwner.erase(listCardOwner.begin() + static_cast<std::ptrdiff_t>(index));
    }
    StartCoroutine(InitLevel());
}

Routine MemorizeCardController::InitLevel() {
    // Ignored slots are added to the count because they stay empty: 3 pairs with slot 4 ignored
    // make 7 slots for 6 cards.
    const int slots = 2 * pair + static_cast<int>(listIgnore.size());
    _listMem.clear();
    for (int i = 0; i < slots; ++i) {
        if (std::find(listIgnore.begin(), listIgnore.end(), i) != listIgnore.end()) continue;
        if (listData.empty()) break;
        // Picking at random and erasing shuffles the faces, and each entry is dealt once.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(listData.size())));
        const ::CardData entry = listData[pick];
        listData.erase(listData.begin() + static_cast<std::ptrdiff_t>(pick));

        CardMemorize* card = ReuseOrSpawnCard(listCard);
        if (!card) break;
        card->gameObject().SetName(entry.CardDataSO.NameCard);
        card->gameObject().SetActive(true);
        // Slots fill row by row: with 4 columns, slot 5 is column 1, row 1, at {7, 0, 10}.
        // maxCollum must not be 0 here; Init sets it before the deal starts.
        const Vector3 target{spacing.x * static_cast<float>(i % maxCollum), 0,
                             spacing.y * static_cast<float>(i / maxCollum)};
        Transform& t = card->transform();
        // The card starts 100 beyond its place in z, and InitCard gets the place itself as the
        // target.
        t.SetLocalPosition(target + Vector3{0, 0, 100});
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(Quaternion::identity());
        // Keeps the card out of reach of taps until InitCard's callback moves it to "Card".
        card->SetLayer("Default");
        card->InitController(this);
        Ref<CardMemorize> dealt = card;
        card->InitCard(entry, target, [dealt] {
            if (dealt) dealt->SetLayer("Card");
        });
        _listMem.emplace_back(card);
        co_await Delay{100};
    }
    // In milliseconds, on top of the 100 per card already spent: a delayPlay of 2 s and 4 slots
    // wait another 2000 + 400. The hint appears only after that.
    co_await Delay{static_cast<int>(delayPlay * 1000) + slots * 100};
    ShowTutorial();
    if (!_listMem.empty() && _listMem.front()) SetTutPos(_listMem.front()->transform().position());
}

void MemorizeCardController::MiniGameHandle() {
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const RaycastHit hit =
        Hit(camera->ScreenPointToRay(Input::mousePosition()), {LayerMask::GetMask({"Card"})});
    if (!hit.collider) return;
    CardMemorize* card = hit.gameObject()->GetComponentInParent<CardMemorize>();
    if (!card) return;
    // Done at once, so a second tap cannot hit the same card and pair it with itself.
    card->SetLayer("Default");
    if (currentCard) {
        card->FlipCard(0);
        // The comparison waits for the flip, so both cards are held as Refs and tested again when
        // it runs.
        Ref<CardMemorize> first = currentCard.get(), second = card;
        StartCoroutine(IE_DelayAction(card->flipDuration, [this, first, second] {
            if (first && second) PairCard(first.get(), second.get());
        }));
        // Cleared now and not after the flip, so the next tap opens a new pair while this one is
        // still being compared.
        currentCard = nullptr;
        return;
    }
    currentCard = card;
    card->FlipCard(0);
    // With the first card open, the hint moves on to its partner.
    if (CardMemorize* other = GetCardPair(card)) SetTutPos(other->transform().position());
}

void MemorizeCardController::PairCard(BaseCard* card1, BaseCard* card2) {
    auto* first = dynamic_cast<CardMemorize*>(card1);
    auto* second = dynamic_cast<CardMemorize*>(card2);
    if (!first || !second) return;
    if (first->CardData().IsPair(second->CardData())) {
        // Both cards get the same meeting point, halfway between them and 4 higher: cards at {0,
        // 0, 0} and {14, 0, 10} give {7, 4, 5}.
        const Vector3 point =
            (first->transform().localPosition() + second->transform().localPosition()) * 0.5f +
            Vector3{0, 4, 0};
        first->OnDone(point, true);
        second->OnDone(point, false);
        // Matched cards go into listCard, the list InitLevel gives to ReuseOrSpawnCard.
        listCard.emplace_back(first);
        listCard.emplace_back(second);
        ++currentPair;
        HideTutorial();
        if (currentPair == pair) OnComplete(1500);
        return;
    }
    if (!_listMem.empty() && _listMem.front()) SetTutPos(_listMem.front()->transform().position());
    PlayEffect(sfxPairFail.get());
    first->OnActionFail();
    second->OnActionFail();
}

void MemorizeCardController::OnComplete(int millisecDelay) {
    AfterMilliseconds(millisecDelay, [this] { EndGame(nullptr); });
}

void MemorizeCardController::EndGame(Action onEndGame) {
    // A skip can arrive in the 1.5 s between the last pair and the delayed win; whichever comes
    // second stops here, so the level rises once.
    if (!MarkRoundEnded()) return;
    platform::StoreTransaction end;  // the round's counts and level: one commit
    // Must stay above the next two calls: onEndGame is empty once moved, and the log needs the
    // level before it rises.
    LogLevelCompleted(DataMiniGameManager::MemCardLevel(), kGameMode, std::to_string(HudStars()),
                      onEndGame ? "skip" : "win", timeStartGame);
    BaseMiniGame::EndGame(std::move(onEndGame));
    DataMiniGameManager::SetMemCardLevel(DataMiniGameManager::MemCardLevel() + 1);
    if (VfxWin) VfxWin->Play();
    SetStateGame(EGameState::GameOver);
    ShowRewardDialog();
}

CardMemorize* MemorizeCardController::GetCardPair(const CardMemorize* card) const {
    if (!card) return nullptr;
    for (const auto& other : _listMem)
        if (other && other.get() != card && other->CardData().IsPair(card->CardData()))
            return other.get();
    return nullptr;
}

void MemorizeCardController::ShowTutorial() {
    ShowHintWhileNew(DataMiniGameManager::TutMem);
}

void MemorizeCardController::OnShowTut() {
    ShowHintUnder(CardHolder.get());
}

void MemorizeCardController::HideTutorial() {
    HideHintAndCount(DataMiniGameManager::TutMem, DataMiniGameManager::SetTutMem);
}

void MemorizeCardController::SetTutPos(Vector3 position) {
    if (BaseTutorial) BaseTutorial->transform().SetPosition(position + Vector3{0, 1, 0});
}
