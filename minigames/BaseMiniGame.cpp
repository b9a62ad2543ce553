/*
 * Carries a mini-game round from its counted start to the destruction of its object, with
 * subclasses supplying the game itself. StartGame sets off music, counter and camera, Update
 * advances the clocks while the state is GamePlay, and EndGame settles the round; ShowRewardDialog
 * then turns the HUD's stars into a reward and has the host destroy the current mode. The flags
 * baseEnded_ and roundEnded_ latch separately and are not reset here, so one object serves one
 * round. Card sets start from CardTable, are filtered by class and then drawn by combination or by
 * a shuffled walk.
 */
#include "minigames/BaseMiniGame.h"

#include <string>

#include "data/CardDataManager.h"
#include "data/DataCardStatsSO.h"
#include "data/DataManager.h"
#include "data/DataMiniGameManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "minigames/RoundEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/StoreTransaction.h"
#include "platform/tween/Tweens.h"
#include "platform/world/Physics.h"
#include "services/GameGlobalManager.h"
#include "shell/AudioManager.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"

using namespace platform;

void BaseMiniGame::Start() {
    // MoveCam repeats this lookup, so it does not depend on Start having run.
    if (!cameraController) cameraController = CameraManager::Instance()->Cam.get();
}

void BaseMiniGame::Update() {
    MiniGameHandle();
    TimePlayHandle();
}

void BaseMiniGame::TimePlayHandle() {
    if (eGameState != EGameState::GamePlay) return;
    // Both tests run in the same frame, so the frame that uses up the delay already counts in
    // full: with delayPlay 0.05 and frames of 0.02 it goes 0.03, 0.01, -0.01, and that third frame
    // adds 0.02 to timePlay.
    if (delayPlay > 0) delayPlay -= Time::deltaTime();
    if (delayPlay <= 0) timePlay += Time::deltaTime();
}

void BaseMiniGame::OnComplete(int millisecDelay) {
    AfterMilliseconds(millisecDelay, [] {});
}

void BaseMiniGame::AfterMilliseconds(int millisecDelay, std::function<void()> fn) {
    // The lambda captures nothing because it is a temporary that is gone while the task still
    // waits; its parameters live on in the coroutine's frame. The function must not be empty,
    // since it is called untested.
    RunTask([](int ms, std::function<void()> then) -> Task {
        co_await Delay{ms};
        then();
    }(millisecDelay, std::move(fn)));
}

BaseCard* BaseMiniGame::SpawnCard(Transform& holder) {
    return prefCard ? Instantiate(*prefCard, &holder) : nullptr;
}

void BaseMiniGame::PairCard(BaseCard* /*card1*/, BaseCard* /*card2*/) {}

void BaseMiniGame::MoveCam() {
    if (!cameraController) cameraController = CameraManager::Instance()->Cam.get();
    if (!cameraController || !cameraController->_camera || !TargetCam) return;
    Transform& cam = cameraController->_camera->transform();
    tweens::LocalMove(cam, TargetCam->localPosition(), 1).SetEase(Ease::Linear);
    tweens::LocalRotate(cam, TargetCam->localRotation().eulerAngles(), 1, RotateMode::Fast)
        .SetEase(Ease::Linear);
}

RaycastHit BaseMiniGame::Hit(const Ray& ray, LayerMask layerMask) const {
    RaycastHit hit;
    // A miss returns a fresh RaycastHit, so nothing the cast may have written into hit reaches the
    // caller.
    if (!Physics::Raycast(ray, hit, Mathf::Infinity, layerMask.value)) return RaycastHit{};
    return hit;
}

Routine BaseMiniGame::IE_DelayAction(float delay, std::function<void()> cb) {
    co_await WaitForSeconds{delay};
    if (cb) cb();
}

Texture* BaseMiniGame::GetColorClass(int cardClass) const {
    if (colorBoders.empty()) throw std::logic_error("BaseMiniGame: no border textures");
    const int n = static_cast<int>(colorBoders.size());
    // The remainder keeps the sign of cardClass, so n is added and the remainder taken again to
    // stay in 0..n-1: with 4 textures, class 5 gives 1 and class -1 gives -1, then 3.
    return colorBoders[static_cast<size_t>(((cardClass % n) + n) % n)].get();
}

void BaseMiniGame::Init(Action onInit) {
    // Only the play clock is reset; delayPlay, the state and both end flags keep their values.
    timePlay = 0;
    if (onInit) onInit();
}

void BaseMiniGame::StartGame(Action onStart) {
    PlayMusic();
    DataManager* data = DataManager::Instance();
    data->SetCountPlayMiniGame(data->CountPlayMiniGame() + 1);
    // Read after the increment, so the value includes the round now starting.
    GameGlobalManager::SetFirebaseProperty("level_num_start",
                                           std::to_string(data->CountPlayMiniGame()));
    gameObject().SetActive(true);
    MoveCam();
    if (onStart) onStart();
}

void BaseMiniGame::EndGame(Action onEndGame) {
    if (baseEnded_) return;
    // Set before the callback, so an EndGame called again from onEndGame returns at once. The
    // transaction object lives until the method returns, which puts the round count, the HUD stop
    // and onEndGame inside its scope.
    baseEnded_ = true;
    platform::StoreTransaction end;
    StopMusic();
    CountRoundEnd();
    if (auto* hud = Brask::DialogManager::Get<GameplayMiniGameDialog>()) hud->EndMiniGame();
    if (onEndGame) onEndGame();
}

void BaseMiniGame::Destroyed(Action onDestroy) {
    if (onDestroy) onDestroy();
    platform::Destroy(&gameObject());
}

void BaseMiniGame::PlayMusic() {
    AudioManager::Instance()->PlayMusic(musicMiniGame.get(), 1);
}

void BaseMiniGame::StopMusic() {
    AudioManager::Instance()->StopMusic();
}

void BaseMiniGame::PlayEffect(AudioClip* audioClip) {
    AudioManager::Instance()->PlayEffect(audioClip, 1);
}

void BaseMiniGame::ShowRewardDialog() {
    auto* screen = Brask::DialogManager::Show<RewardMiniGameDialog>(true);
    const int stars = HudStars();
    if (screen) screen->InitReward(DataMiniGameManager::Instance()->GetReward(stars), stars);
    if (CameraController* cam = CameraManager::Instance()->Cam.get()) cam->SetCameraToMain();
    // Kept last because the host forwards this to the current mode's Destroyed, which destroys the
    // very object this method runs on.
    GameCollectionManager::Instance()->Destroyed();
}

int BaseMiniGame::HudStars() {
    auto* hud = Brask::DialogManager::Get<GameplayMiniGameDialog>();
    return hud ? hud->GetStarLevel() : 0;
}

void BaseMiniGame::ShowHomeModel() {
    if (GameCollectionManager* host = GameCollectionManager::Instance(); host && host->homeModel)
        host->homeModel->SetActive(true);
}

void BaseMiniGame::HideHomeModel() {
    GameCollectionManager* host = FindObjectOfType<GameCollectionManager>();
    if (host && host->homeModel) host->homeModel->SetActive(false);
}

std::optional<std::vector<const BaseMiniGame::CardList*>> BaseMiniGame::DrawCombination(
    const std::vector<CardList>& lists, int classes, int cards) {
    // The choices point into `lists`, which must outlive the result and not be resized. With list
    // sizes 3, 1 and 4, two classes and at least 5 cards, 3+1 fails while 3+4 and 1+4 qualify, so
    // one of two choices is drawn.
    auto combinations = FindCombinations(lists, classes, cards);
    if (combinations.empty()) return std::nullopt;
    return std::move(
        combinations[static_cast<size_t>(Random::Range(0, static_cast<int>(combinations.size())))]);
}

void BaseMiniGame::ShowHintWhileNew(HintCount count) {
    if (count() < 2) OnShowTut();
}

void BaseMiniGame::ShowHintUnder(Transform* parent) {
    if (!BaseTutorial && prefTut && parent) BaseTutorial = Instantiate(*prefTut, parent);
    if (!BaseTutorial) return;
    BaseTutorial->InitTut();
    BaseTutorial->Show();
}

void BaseMiniGame::HideHintAndCount(HintCount count, SetHintCount setCount) {
    // A hint that is not showing returns before the count, so stray calls use up none of the
    // showings. The count goes 0, 1, 2 and then stays, which is where ShowHintWhileNew stops.
    if (!BaseTutorial || !BaseTutorial->gameObject().activeSelf()) return;
    if (count() <= 1) setCount(count() + 1);
    BaseTutorial->Hide();
}

// EndGame does not set this flag, so RoundEnded(), which GameCollectionManager::RoundOver asks,
// turns true only through this call.
bool BaseMiniGame::MarkRoundEnded() {
    if (roundEnded_) return false;
    roundEnded_ = true;
    return true;
}

const BaseMiniGame::CardList& BaseMiniGame::CardTable() {
    // A static empty list gives the reference something lasting to refer to when no table is
    // found.
    static const CardList none;
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data ? data->cardData.get() : nullptr;
    if (!cards) cards = FindObjectOfType<CardDataManager>();
    if (!cards || !cards->dataCardStatsSO) return none;
    return cards->dataCardStatsSO->DataStatsBase;
}

BaseMiniGame::CardList BaseMiniGame::GetListCardUnlockClass(ECardClass cardClass) const {
    CardList out;
    for (const CardDataSO& card : CardTable())
        if (card.Class == static_cast<int>(cardClass)) out.push_back(card);
    return out;
}

std::vector<BaseMiniGame::CardList> BaseMiniGame::GetAllListWithClass() const {
    std::vector<CardList> out;
    // Empty classes keep their slot, so index c in the result is class value c.
    for (int c = 0; c < kCardClassCount; ++c)
        out.push_back(GetListCardUnlockClass(static_cast<ECardClass>(c)));
    return out;
}

std::vector<ECardClass> BaseMiniGame::GetListClass(const std::vector<const CardList*>& lists) {
    std::vector<ECardClass> out;
    for (const CardList* list : lists) {
        if (!list || list->empty()) throw std::out_of_range("BaseMiniGame: a class list is empty");
        out.push_back(static_cast<ECardClass>(list->front().Class));
    }
    return out;
}

BaseMiniGame::CardList BaseMiniGame::GetListCardUnlockWithNClassUnique(
    int total, const std::vector<ECardClass>& cardClasses) const {
    CardList candidates;
    for (const CardDataSO& card : CardTable())
        for (ECardClass c : cardClasses)
            if (card.Class == static_cast<int>(c)) {
                candidates.push_back(card);
                // Stops at the first match, so a class named twice in cardClasses does not add the
                // card twice.
                break;
            }
    ShuffleList(candidates);
    return PickNClassUnique(candidates, total, cardClasses.size());
}

BaseMiniGame::CardList BaseMiniGame::PickNClassUnique(const CardList& shuffled, int total,
                                                      size_t classCount) {
    CardList result;
    auto taken = [&](auto pred) {
        for (const CardDataSO& r : result)
            if (pred(r)) return true;
        return false;
    };
    for (const CardDataSO& candidate : shuffled) {
        // The size is cast to int so that a negative total compares as less and yields an empty
        // result instead of wrapping to a huge number.
        if (static_cast<int>(result.size()) >= total) break;
        if (taken([&](const CardDataSO& r) { return r == candidate; })) continue;
        // With classCount 2, total 3 and the walk A1, A2, B1, A3, A2 is passed over, B1 completes
        // the classes and A3 is then free to join, giving A1, B1, A3. Had the walk ended at B1,
        // two cards would come back.
        if (!result.empty() && result.size() < classCount &&
            taken([&](const CardDataSO& r) { return r.Class == candidate.Class; }))
            continue;
        result.push_back(candidate);
    }
    return result;
}
