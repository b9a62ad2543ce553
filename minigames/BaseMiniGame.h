#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/CardDataSO.h"
#include "data/ECardClass.h"
#include "framework/kit/utils/RandomUtils.h"
#include "minigames/BaseCard.h"
#include "minigames/CardData.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Ray.h"
#include "platform/world/ParticleSystem.h"
#include "platform/world/RaycastHit.h"
#include "platform/world/Texture.h"
#include "shell/EGameState.h"
#include "shell/IGameState.h"
#include "shell/Tutorial.h"

class CameraController;

// The round frame shared by the card mini-games on the 3D table: round music, the play counters
// and their user properties, the camera move to the game's view, the stop of the HUD countdown,
// a round state with a delay and play clock, ray casts for taps, card spawning, the border
// texture per card class, tutorial slots and the choice of the round's card set; and the steps
// the games share around them: the reward hand-over, the hint of the first rounds and the
// home table model.
//
// A round ends once: a second EndGame does nothing (subclasses test RoundEnded() first).
class BaseMiniGame : public platform::Behaviour, public IGameState {
public:
    using CardList = std::vector<CardDataSO>;

    platform::Ref<platform::Transform> TargetCam;
    platform::Ref<platform::Transform> CardHolder;
    platform::Ref<BaseCard> prefCard;
    platform::Ref<platform::ParticleSystem> VfxWin;
    std::vector<platform::Ref<platform::Texture>> colorBoders;  // by card class
    platform::Ref<Tutorial> prefTut;
    platform::Ref<Tutorial> BaseTutorial;
    std::vector<::CardData> listData;
    CardList listCardOwner;
    std::vector<CardList> ListAllCardWithClass;
    platform::Ref<CameraController> cameraController;
    EGameState eGameState = EGameState::MainMenu;
    float timePlay = 0;
    float delayPlay = 0;
    platform::Ref<platform::AudioClip> musicMiniGame;
    platform::Ref<platform::AudioClip> sfxStartGame;

    EGameState GameState() const { return eGameState; }

    void Start() override;
    void Update() override;
    virtual void MiniGameHandle() {}
    // While the round plays: the start delay runs down first, then the play clock runs.
    virtual void TimePlayHandle();
    void SetStateGame(EGameState state) { eGameState = state; }
    // Waits millisecDelay ms (a task), then nothing more.
    virtual void OnComplete(int millisecDelay);
    BaseCard* SpawnCard(platform::Transform& holder);
    virtual void PairCard(BaseCard* card1, BaseCard* card2);
    // The camera to TargetCam's local pose in 1 s.
    void MoveCam();
    // The nearest collider on the mask's layers along the ray; an empty hit when none.
    platform::RaycastHit Hit(const platform::Ray& ray, platform::LayerMask layerMask) const;
    platform::Routine IE_DelayAction(float delay, std::function<void()> cb);
    // colorBoders[cardClass mod count]; an empty array is broken data (std::logic_error).
    platform::Texture* GetColorClass(int cardClass) const;
    virtual void ShowTutorial() {}
    void OnShowTut() override {}
    virtual void HideTutorial() {}

    void Init(Action onInit = nullptr) override;
    // Music, play count + 1 and "level_num_start", the object active, the camera move, onStart.
    void StartGame(Action onStart = nullptr) override;
    // Music off, finished count + 1 and "level_num_completed", the HUD countdown stopped,
    // onEndGame. Only the first call of a round acts.
    void EndGame(Action onEndGame = nullptr) override;
    // Calls onDestroy, then destroys the round's object.
    void Destroyed(Action onDestroy = nullptr) override;
    void PlayMusic();
    void StopMusic();
    void PlayEffect(platform::AudioClip* audioClip);

    // Card set selection over the card table (owned or not).
    CardList GetListCardUnlockClass(ECardClass cardClass) const;
    // One list per class value, empty ones included, in class order.
    std::vector<CardList> GetAllListWithClass() const;
    // Every choice of exactly cardClass lists (in index order, lexicographic) that hold at
    // least cardNumber cards together; each choice refers to the chosen lists.
    template <class T>
    static std::vector<std::vector<const std::vector<T>*>> FindCombinations(
        const std::vector<std::vector<T>>& array, int cardClass, int cardNumber);
    // The class of each list's first record; an empty list is broken data (std::out_of_range).
    static std::vector<ECardClass> GetListClass(const std::vector<const CardList*>& lists);
    // Up to `total` distinct cards of those classes, one per class first, from a shuffled walk
    // over the table's cards of those classes; see PickNClassUnique.
    CardList GetListCardUnlockWithNClassUnique(int total,
                                               const std::vector<ECardClass>& cardClasses) const;
    // One walk over the shuffled candidates: a candidate already taken is passed over, and so
    // is one whose class is taken while the result holds at least one and fewer than
    // classCount cards; the walk stops at `total`. Passed-over candidates are not revisited.
    static CardList PickNClassUnique(const CardList& shuffled, int total, size_t classCount);
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        Brask::Utils::RandomUtils::Shuffle(list);
    }

    // The card table of the scene's card service (empty without one).
    static const CardList& CardTable();

    // The round has ended (won, skipped or lost); it stays so.
    bool RoundEnded() const { return roundEnded_; }

    // The reward hand-over at a round's end: the victory screen over all other dialogs with
    // the reward of the HUD's stars, the camera back to its initial pose, the round destroyed.
    void ShowRewardDialog();

protected:
    // The star count of the registered HUD; 0 without one.
    static int HudStars();

    // The host's home table model shown (while the round object is enabled) and hidden (when
    // it is destroyed; the host is looked up then, never made).
    static void ShowHomeModel();
    static void HideHomeModel();

    // One choice of `classes` class lists holding at least `cards` cards together, drawn
    // uniformly from FindCombinations; none when no choice qualifies.
    static std::optional<std::vector<const CardList*>> DrawCombination(
        const std::vector<CardList>& lists, int classes, int cards);

    // The last card of `spare` (taken off it) when there is one, else a new copy of prefCard
    // under CardHolder; none when neither can be had.
    template <class T>
    T* ReuseOrSpawnCard(std::vector<platform::Ref<T>>& spare) {
        T* card = nullptr;
        while (!spare.empty() && !card) {
            card = spare.back().get();
            spare.pop_back();
        }
        if (!card && CardHolder) card = dynamic_cast<T*>(SpawnCard(*CardHolder));
        return card;
    }

    // The hint of a game's first two rounds, its shown count kept by the game's own counter.
    using HintCount = int (*)();
    using SetHintCount = void (*)(int);
    // OnShowTut while the count is below 2.
    void ShowHintWhileNew(HintCount count);
    // Makes BaseTutorial from prefTut under `parent` when there is none yet, then starts and
    // shows it.
    void ShowHintUnder(platform::Transform* parent);
    // Hides a shown hint; the count rises while it is at most 1.
    void HideHintAndCount(HintCount count, SetHintCount setCount);

    // True the first time in a round; later calls say the round has already ended.
    bool MarkRoundEnded();

    // Runs fn after millisecDelay ms of real time, unless this controller is gone by then.
    void AfterMilliseconds(int millisecDelay, std::function<void()> fn);

private:
    bool roundEnded_ = false;
    bool baseEnded_ = false;
};

template <class T>
std::vector<std::vector<const std::vector<T>*>> BaseMiniGame::FindCombinations(
    const std::vector<std::vector<T>>& array, int cardClass, int cardNumber) {
    std::vector<std::vector<const std::vector<T>*>> out;
    std::vector<const std::vector<T>*> choice;
    std::function<void(size_t)> recurse = [&](size_t start) {
        if (static_cast<int>(choice.size()) == cardClass) {
            size_t sum = 0;
            for (auto* list : choice) sum += list->size();
            if (static_cast<long long>(sum) >= cardNumber) out.push_back(choice);
            return;
        }
        for (size_t i = start; i < array.size(); ++i) {
            choice.push_back(&array[i]);
            recurse(i + 1);
            choice.pop_back();
        }
    };
    if (cardClass >= 0) recurse(0);
    return out;
}
