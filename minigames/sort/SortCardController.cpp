/*
 * Runs a round of the sort puzzle from level data to reward. StartGame calls Init, which has a
 * generator deal the stacks and PlaceHolders build them; taps count once the state becomes
 * GamePlay. A first tap lifts a stack and a second one moves it or puts it down, with
 * currentSortHolder remembering the choice in between. Completed stacks are counted until they
 * reach cardNumber, which ends the round. The tutorial hint follows the same selection, pointing
 * at a holder with a matching top card.
 */
#include "minigames/sort/SortCardController.h"

#include <string>

#include "data/DataMiniGameManager.h"
#include "minigames/RoundEvents.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/world/Camera.h"

using namespace platform;

namespace {

constexpr const char* kGameMode = "sort_card";

// A holder without a top card matches nothing, not even another such holder.
bool SameTop(const SortHolder& a, const SortHolder& b) {
    const CardSort* x = a.HighestCard();
    const CardSort* y = b.HighestCard();
    return x && y && x->CardData().IsPair(y->CardData());
}

}  // namespace

void SortCardController::OnEnable() {
    ShowHomeModel();
}

void SortCardController::OnDestroy() {
    HideHomeModel();
}

int SortCardController::CurrentLevel() const {
    return DataMiniGameManager::SortCardLevel();
}

void SortCardController::StartGame(Action onStart) {
    BaseMiniGame::StartGame(std::move(onStart));
    // Kept for the completion log, which receives it when the round ends.
    timeStartGame = Clock::Now();
    LogLevelStart(DataMiniGameManager::SortCardLevel(), kGameMode);
    PlayEffect(sfxStartGame.get());
    Init(nullptr);
    // Cards and the holders themselves can be tapped; the ray in GetHolder uses this mask.
    layerTarget = LayerMask{LayerMask::GetMask({"Card", "CardHolder"})};
    // Until these 3 s have passed, MiniGameHandle drops every tap, as the state is not yet
    // GamePlay.
    StartCoroutine(IE_DelayAction(3, [this] {
        // A round ended in its first seconds stays over.
        if (!RoundEnded()) SetStateGame(EGameState::GamePlay);
    }));
}

void SortCardController::Init(Action onInit) {
    BaseMiniGame::Init(std::move(onInit));
    // The count must restart with each deal, since the win test compares it for equality.
    currentStackComplete = 0;
    dataLevel = DataMiniGameManager::Instance()->LvData_SortCard->GetDataLevel(CurrentLevel());

    // The generator gets its random source as a function whose upper bound is exclusive.
    SortCardGeneration gen(
        dataLevel, [](int min, int maxExclusive) { return Random::Range(min, maxExclusive); });
    listData.clear();
    ListAllCardWithClass = GetAllListWithClass();
    // Draws a combination of class lists, then picks the cards from the classes drawn. An empty
    // list tells the generator that no combination was found.
    auto choose = [this](const std::vector<CardList>& lists, int classes, int cards) {
        const auto chosen = DrawCombination(lists, classes, cards);
        if (!chosen) return CardList{};
        return GetListCardUnlockWithNClassUnique(cards, GetListClass(*chosen));
    };
    const bool made = gen.Generate(ListAllCardWithClass, choose);
    // The results are copied even when generation fails; just the placing of holders is skipped
    // then.
    cardNumber = gen.cardNumber;
    classNumber = gen.classNumber;
    cardWithClass = gen.cardWithClass;
    holder = gen.holder;
    stack = gen.stack;
    cardInStack = gen.cardInStack;
    classRequire = gen.classRequire;
    stackClasses = gen.stackClasses;
    listCardOwner = gen.listCardOwner;
    ListRemove = gen.ListRemove;
    if (!made) return;

    PlaceHolders(gen.holderStacks);
}

void SortCardController::PlaceHolders(const std::vector<CardList>& stacks) {
    // Holders of an earlier deal go first, so that Init can run again on the same controller.
    for (const auto& h : listSortHolder)
        if (h) platform::Destroy(&h->gameObject());
    listSortHolder.clear();
    listRemoveHolder.clear();
    auto* card = dynamic_cast<CardSort*>(prefCard.get());
    for (size_t h = 0; h < stacks.size(); ++h) {
        SortHolder* sortHolder = SpawnHolder();
        if (!sortHolder) break;
        sortHolder->gameObject().SetName("Holder" + std::to_string(h + 1));
        // The index passed is the holder's position in listSortHolder. Taps look holders up by
        // their index, so the two must agree.
        sortHolder->InitHolder(static_cast<int>(h), stacks[h], card, stackClasses, colorBoders,
                               this);
        listSortHolder.emplace_back(sortHolder);
        sortHolder->transform().SetLocalPosition(
            SortCardGeneration::HolderPosition(static_cast<int>(h), holderCollums, holderSpacing));
        sortHolder->Show();
    }
    // The hint waits 0.15 s after the deal and appears just when GetPairSortHolder finds a match
    // to show.
    StartCoroutine(IE_DelayAction(0.15f, [this] {
        if (SortHolder* pair = GetPairSortHolder()) {
            ShowTutorial();
            SetTutPos(pair);
        }
    }));
}

SortHolder* SortCardController::SpawnHolder() {
    if (!SortHolderPref || !CardHolder) return nullptr;
    return Instantiate(*SortHolderPref, CardHolder.get());
}

void SortCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    if (!Input::GetMouseButtonDown(0)) return;
    // The button is tested before this, so the ray is cast once per press and not every frame.
    const int h = GetHolder(ray);
    if (h < 0 || h >= static_cast<int>(listSortHolder.size())) return;
    SortHolder* target = listSortHolder[static_cast<size_t>(h)].get();
    // A holder in the middle of a transfer ignores taps, both as source and as target.
    if (!target || target->onTransfer) return;

    if (!currentSortHolder) {
        // An empty holder cannot be chosen first, but it passes as the target of a second tap.
        if (target->listCurrentCard.empty()) return;
        PlayEffect(sfxSelectStack.get());
        currentSortHolder = target;
        target->SelectStackCard();
        SetTutPos(target);
        return;
    }
    // Tapping the chosen holder again cancels the choice and lowers its cards.
    if (currentSortHolder.get() == target) {
        PlayEffect(sfxDownStack.get());
        target->DownCard();
        currentSortHolder = nullptr;
        return;
    }
    Ref<SortCardController> self = this;
    // The callback may run after this method returns, so it tests a reference to the controller
    // first.
    currentSortHolder->TransferCard(*target, [self] {
        if (self) self->OnComplete(250);
    });
    HideTutorial();
    // Cleared at once, without waiting for the transfer, so the next tap starts a new choice.
    currentSortHolder = nullptr;
}

// Returns -1 when the ray hits nothing or the object hit belongs to no holder. The search goes up
// through the parents, so a hit on a card finds its holder.
int SortCardController::GetHolder(const Ray& ray) const {
    const RaycastHit hit = Hit(ray, layerTarget);
    if (!hit.collider) return -1;
    const SortHolder* found = hit.gameObject()->GetComponentInParent<SortHolder>();
    return found ? found->index : -1;
}

void SortCardController::OnComplete(int millisecDelay) {
    // A stack that completes after the round is over must not be counted.
    if (RoundEnded()) return;
    BaseMiniGame::OnComplete(millisecDelay);
    ++currentStackComplete;
    // With cardNumber 5, the fifth completed stack ends the round. The null callback marks it as a
    // win in the log.
    if (currentStackComplete == cardNumber) EndGame(nullptr);
}

void SortCardController::EndGame(Action onEndGame) {
    // Lets the ending through once; a second call would otherwise raise the level again.
    if (!MarkRoundEnded()) return;
    platform::StoreTransaction end;  // the round's counts and level: one commit
    // Logged before the level is raised, so it names the level just played. The callback must also
    // be tested here, before the next statement moves it away.
    LogLevelCompleted(DataMiniGameManager::SortCardLevel(), kGameMode, std::to_string(HudStars()),
                      onEndGame ? "skip" : "win", timeStartGame);
    BaseMiniGame::EndGame(std::move(onEndGame));
    SetStateGame(EGameState::GameOver);
    // CurrentLevel reads this stored value, so the next Init deals the new level.
    DataMiniGameManager::SetSortCardLevel(DataMiniGameManager::SortCardLevel() + 1);
    if (VfxWin) VfxWin->Play();
    Invoke(
        "ShowRewardDialog", [this] { ShowRewardDialog(); }, 2);
}

void SortCardController::ShowTutorial() {
    ShowHintWhileNew(DataMiniGameManager::TutSort);
}

void SortCardController::OnShowTut() {
    ShowHintUnder(CardHolder.get());
}

void SortCardController::HideTutorial() {
    HideHintAndCount(DataMiniGameManager::TutSort, DataMiniGameManager::SetTutSort);
}

void SortCardController::SetTutPos(SortHolder* sortHolder) {
    // Past a stored count of 1 the hint no longer moves.
    if (DataMiniGameManager::TutSort() > 1 || !BaseTutorial || !sortHolder) return;
    SortHolder* match = GetCompareHighestCard(sortHolder);
    if (!match) {
        HideTutorial();
        return;
    }
    // The hint stands one unit above the matching top card. That card exists, because SameTop
    // accepts no holder without one.
    BaseTutorial->transform().SetPosition(match->HighestCard()->transform().position() +
                                          Vector3{0, 1, 0});
}

// Finds another holder whose top card pairs with that of sortHolder, which must not be null. With
// several matches the last in the list wins. listRemoveHolder is refilled on each call with the
// candidates.
SortHolder* SortCardController::GetCompareHighestCard(SortHolder* sortHolder) {
    listRemoveHolder.clear();
    for (const auto& h : listSortHolder)
        if (h && h.get() != sortHolder) listRemoveHolder.push_back(h);
    SortHolder* match = nullptr;
    for (const auto& h : listRemoveHolder)
        if (SameTop(*h, *sortHolder)) match = h.get();
    return match;
}

// Compares the first half of the holders with the second, the latter from its end. With five
// holders, 0 and 1 are tried against 4, 3 and 2, so a pair within one half is not found. The
// holder from the first half is returned; SetTutPos then looks for its partner.
SortHolder* SortCardController::GetPairSortHolder() const {
    const int n = static_cast<int>(listSortHolder.size());
    for (int i = 0; i < n / 2; ++i)
        for (int j = n - 1; j >= n / 2; --j) {
            SortHolder* a = listSortHolder[static_cast<size_t>(i)].get();
            SortHolder* b = listSortHolder[static_cast<size_t>(j)].get();
            if (a && b && SameTop(*a, *b)) return a;
        }
    return nullptr;
}
