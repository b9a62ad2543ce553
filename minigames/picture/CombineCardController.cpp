/*
 * Runs a picture puzzle round from deal to reward. StartGame schedules Init, which draws the cards
 * and starts one DealCard coroutine for each; these cut the picture and drop its four pieces.
 * MiniGameHandle then turns the pointer into pick-up, drag and drop, with currentCard as the piece
 * in hand, and passes drops to the board. A drop on the board schedules OnComplete, which lets a
 * finished board rebuild its card; the board raises CurrentCardNumber and calls EndGame once it
 * reaches cardNumber.
 */
#include "minigames/picture/CombineCardController.h"

#include <algorithm>
#include <string>

#include "cards/CardPicture.h"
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
#include "platform/world/Rigidbody.h"
#include "platform/world/SpriteTextures.h"

using namespace platform;

namespace {

constexpr const char* kGameMode = "combine_card";

// A uniform integer from min up to but excluding max; min when the range is empty.
int DrawExclusive(int min, int max) {
    return max <= min ? min : Random::Range(min, max);
}

}  // namespace

int CombineCardController::CurrentLevel() {
    return DataMiniGameManager::CombineCardLevel();
}

void CombineCardController::OnEnable() {
    ShowHomeModel();
}

void CombineCardController::OnDestroy() {
    HideHomeModel();
}

void CombineCardController::StartGame(Action onStart) {
    BaseMiniGame::StartGame(std::move(onStart));
    timeStartGame = Clock::Now();
    LogLevelStart(CurrentLevel(), kGameMode);
    PlayEffect(sfxStartGame.get());
    StartCoroutine(IE_DelayAction(2.0f, [this] {
        // The deal comes before the state change: MiniGameHandle ignores the pointer until the
        // state is GamePlay.
        Init(nullptr);
        SetStateGame(EGameState::GamePlay);
    }));
    StartCoroutine(IE_DelayAction(2.9f, [this] { PlayEffect(sfxCardDrop.get()); }));
}

void CombineCardController::Init(Action onInit) {
    BaseMiniGame::Init(std::move(onInit));
    listData.clear();
    CurrentCardNumber = 0;
    dataLevel = DataMiniGameManager::Instance()->LvData_CombineCard->GetDataLevel(CurrentLevel());
    cardNumber = DrawExclusive(dataLevel.minCard, dataLevel.maxCard);
    classNumber = DrawExclusive(dataLevel.minClass, dataLevel.maxClass);

    ListAllCardWithClass = GetAllListWithClass();
    size_t total = 0;
    for (const CardList& list : ListAllCardWithClass) total += list.size();
    // The total is cast to a signed type so that the comparison with the int count stays signed.
    if (static_cast<long long>(total) < cardNumber) return;

    // No choice of classes, or a choice holding a class without cards, deals nothing either.
    const auto chosen = DrawCombination(ListAllCardWithClass, classNumber, cardNumber);
    if (!chosen) return;
    for (const CardList* list : *chosen)
        if (list->empty()) return;
    listCardOwner = GetListCardUnlockWithNClassUnique(cardNumber, GetListClass(*chosen));
    if (static_cast<int>(listCardOwner.size()) < cardNumber) return;

    // Draws without replacement: a chosen card leaves listCardOwner, so one entry cannot be picked
    // twice. The size check above guarantees an entry for each pass.
    for (int i = 0; i < cardNumber; ++i) {
        const auto index =
            static_cast<size_t>(Random::Range(0, static_cast<int>(listCardOwner.size())));
        ::CardData entry;
        entry.CardDataSO = listCardOwner[index];
        entry.textureOutlineForward = GetColorClass(entry.CardDataSO.Class);
        listData.push_back(entry);
        listCardOwner.erase(listCardOwner.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // A second random draw sets the order in which the deals start. The coroutines run side by
    // side, so pieces of different cards fall mixed together instead of card by card.
    for (int i = 0; i < cardNumber && !listData.empty(); ++i) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(listData.size())));
        const ::CardData entry = listData[pick];
        listData.erase(listData.begin() + static_cast<std::ptrdiff_t>(pick));
        StartCoroutine(DealCard(entry));
    }
    StartCoroutine(IE_DelayAction(1.0f, [this] { ShowTutorial(); }));
}

// The card is taken by value because the coroutine frame needs its own copy: the caller's entry is
// gone after its loop pass, while this routine is still suspended between pieces.
Routine CombineCardController::DealCard(::CardData card) {
    // With no card table or no icon the source stays null, SplitTexture returns nothing, and the
    // four pieces are still dealt, without a picture.
    Texture2D* source = nullptr;
    if (CardDataManager* cards = DataManager::Instance()->cardData.get())
        if (Sprite* icon = CardPicture(*cards, card.CardDataSO.ID, ECardRarity::Common, 1))
            source = SpriteTexture(*icon);
    std::vector<Texture2D*> quarters;
    // Ownership of each quarter moves into quarters_; only plain pointers are kept here for the
    // pieces.
    for (auto& quarter : SplitTexture(source))
        quarters.push_back(quarters_.Keep(std::move(quarter)));
    for (int i = 0; i < 4; ++i) {
        ::CardData piece;
        piece.CardDataSO = card.CardDataSO;
        // The quarter's index in SplitTexture's order, which is also the order of the board's slot
        // positions: 0 is bottom-left, 3 is top-right.
        piece.idCard = i;
        Texture2D* picture =
            i < static_cast<int>(quarters.size()) ? quarters[static_cast<size_t>(i)] : nullptr;
        piece.textureForward = picture;
        piece.textureBackward = picture;
        piece.textureOutlineForward = card.textureOutlineForward;
        piece.textureOutlineBackward = card.textureOutlineForward;

        // Pieces handed back through DespawnCard are offered for reuse. With no piece to be had,
        // the rest of this card is not dealt.
        CardCombine* dealt = ReuseOrSpawnCard(listCard);
        if (!dealt) co_return;
        // A reused piece may already be listed, and Pieces() must not hold it twice.
        if (std::find(pieces_.begin(), pieces_.end(), Ref<CardCombine>(dealt)) == pieces_.end())
            pieces_.emplace_back(dealt);
        dealt->gameObject().SetName(card.CardDataSO.NameCard);
        dealt->Show();
        const Vector3 centre = pointSpawnCard ? pointSpawnCard->localPosition() : Vector3::zero();
        Transform& t = dealt->transform();
        // With the default radius 5 and a centre at height 7, a piece starts between heights 2 and
        // 12.
        t.SetLocalPosition(centre + Random::insideUnitSphere() * randomRadius);
        t.SetLocalScale(Vector3::one());
        // The factor 0.5 to 1.5 gives a turn of 90 to 270 degrees, so a piece starts at least a
        // quarter turn away from its upright orientation.
        t.SetLocalRotation(Quaternion::AngleAxis(180 * Random::Range(0.5f, 1.5f), Vector3::up()));
        // Picking looks only at the "Card" layer, so a piece cannot be grabbed until the InitCard
        // callback below moves it there.
        dealt->SetLayer("Default");
        Ref<CardCombine> self = dealt;
        Ref<Texture> border = card.textureOutlineForward;
        dealt->InitCard(piece, t.localPosition(), [self, border] {
            if (!self) return;
            self->SetColorBoder(border.get());
            self->SetLayer("Card");
        });
        // Must follow InitCard, which takes the body out of kinematic mode; a kinematic body does
        // not respond to an impulse.
        if (dealt->Rigidbody())
            dealt->Rigidbody()->AddForce(Vector3::down() * 500, ForceMode::Impulse);
        co_await Delay{50};
    }
}

std::vector<std::unique_ptr<Texture2D>> CombineCardController::SplitTexture(
    const Texture2D* source) {
    std::vector<std::unique_ptr<Texture2D>> out;
    if (!source) return out;
    // Integer halves: a 5x7 picture gives 2x3 quarters at (0,0), (2,0), (0,3) and (2,3), and its
    // last column and row are left out.
    const int w = source->width() / 2, h = source->height() / 2;
    const int origins[4][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        auto quarter = std::make_unique<Texture2D>(w, h);
        quarter->name = source->name + "/" + std::to_string(i);
        quarter->SetPixels(source->GetPixels(origins[i][0], origins[i][1], w, h));
        quarter->Apply();
        out.push_back(std::move(quarter));
    }
    return out;
}

void CombineCardController::MiniGameHandle() {
    if (eGameState != EGameState::GamePlay) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    const LayerMask cardMask{LayerMask::GetMask({"Card"})};
    const LayerMask groundMask{LayerMask::GetMask({"Ground"})};
    const LayerMask holderMask{LayerMask::GetMask({"CardHolder"})};

    if (Input::GetMouseButtonDown(0)) {
        const RaycastHit hit = Hit(ray, cardMask);
        if (hit.collider && !currentCard) {
            if (auto* piece = hit.gameObject()->GetComponentInParent<CardCombine>()) {
                PlayEffect(sfxPickCard.get());
                currentCard = piece;
                // Off the "Card" layer while held; the release branch puts it back, whichever way
                // the drop goes.
                piece->SetLayer("Default");
                piece->OnHoldCard();
                // A tween still running would pull the piece against the drag.
                piece->StopTween();
                // A piece lifted from the board must free its slot and drop the links its
                // neighbours have to it.
                if (piece->OnSlot != -1 && combineHolder) combineHolder->RefreshSlot(piece->OnSlot);
            }
        }
    }
    if (Input::GetMouseButton(0) && currentCard) {
        if (const RaycastHit ground = Hit(ray, groundMask); ground.collider) {
            Transform& t = currentCard->transform();
            const Vector3 target = ground.point + Vector3::up() * cardUpDistance +
                                   Vector3::forward() * cardForwardDistance;
            // Covers a quarter of the remaining distance per call: a gap of 16 becomes 12, then 9.
            // The piece trails the pointer smoothly and settles above the ground point.
            t.SetPosition(t.position() + (target - t.position()) * 0.25f);
            t.SetLocalRotation(Quaternion::Lerp(t.localRotation(), Quaternion::identity(), 0.1f));
        }
        if (combineHolder) {
            if (const RaycastHit board = Hit(ray, holderMask); board.collider) {
                // Called for its side effect: it stores the nearest slot, which SetOutLinePos then
                // reads.
                combineHolder->GetPosSplit(board.point);
                combineHolder->SetOutLinePos();
            } else {
                combineHolder->DeactiveOutLine();
            }
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        if (CardCombine* piece = currentCard.get()) {
            const RaycastHit board = Hit(ray, holderMask);
            if (board.collider && combineHolder) {
                PlayEffect(sfxReleaseCardOnHolder.get());
                HideTutorial();
                piece->OnReleaseHolder();
                // This call also selects the slot that HandleSlotCombine fills, so it has to come
                // first.
                piece->transform().SetPosition(combineHolder->GetPosSplit(board.point));
                piece->transform().SetLocalRotation(Quaternion::identity());
                combineHolder->HandleSlotCombine(piece);
                combineHolder->DeactiveOutLine();
                // The 250 ms outlast a piece's default combine move of 0.2 s before the board is
                // checked.
                OnComplete(250);
            } else {
                PlayEffect(sfxReleaseCardGround.get());
                piece->OnReleaseGround();
            }
            piece->SetLayer("Card");
        }
        currentCard = nullptr;
    }
}

void CombineCardController::OnComplete(int millisecDelay) {
    AfterMilliseconds(millisecDelay, [this] {
        // The board is tested when the delay ends, not at the drop, since the player may have
        // lifted a piece meanwhile.
        if (!combineHolder || !combineHolder->CheckCompleteCard()) return;
        PlayEffect(sfxCardComplete.get());
        combineHolder->OnComplete();
    });
}

void CombineCardController::DespawnCard(CardCombine* card) {
    if (card) listCard.emplace_back(card);
}

void CombineCardController::EndGame(Action onEndGame) {
    if (!MarkRoundEnded()) return;
    platform::StoreTransaction end;  // the round's counts and level: one commit
    // Logged before the callback is moved away, because its presence tells a skip from a win, and
    // before the level rises, so the entry carries the level just played.
    LogLevelCompleted(CurrentLevel(), kGameMode, std::to_string(HudStars()),
                      onEndGame ? "skip" : "win", timeStartGame);
    BaseMiniGame::EndGame(std::move(onEndGame));
    SetStateGame(EGameState::GameOver);
    DataMiniGameManager::SetCombineCardLevel(CurrentLevel() + 1);
    ShowRewardDialog();
}

void CombineCardController::ShowTutorial() {
    ShowHintWhileNew(DataMiniGameManager::TutCombine);
}

void CombineCardController::OnShowTut() {
    ShowHintUnder(combineHolder ? &combineHolder->transform() : nullptr);
}

void CombineCardController::HideTutorial() {
    // Runs on each drop onto the board; the getter and setter passed here are those of this game's
    // own hint counter.
    HideHintAndCount(DataMiniGameManager::TutCombine, DataMiniGameManager::SetTutCombine);
}
