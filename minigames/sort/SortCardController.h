#pragma once

#include <vector>

#include "data/CardDataSO.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/BaseMiniGame.h"
#include "minigames/sort/CardSort.h"
#include "minigames/sort/SortHolder.h"
#include "minigames/sort/StackClass.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/DateTime.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

// The sort puzzle round: holders with stacks of card copies of two or three classes. A tap
// lifts a holder's top run, a second tap on it lowers the run, a tap on any other holder moves
// the run there. Every copy of a class gathered on top of the holder that received them breaks
// away; when every class has, the round is won and the victory screen opens 2 s later. The
// HUD's skip ends it as skipped; it cannot be lost. Either end raises the sort level.
class SortCardController : public BaseMiniGame {
public:
    static constexpr const char* kResourcePath = "GameCollections/SortCardController";

    // Generation.
    platform::Ref<SortHolder> SortHolderPref;
    platform::Vector2 holderSpacing{8, 14};  // x: between columns, y: between rows
    int holderCollums = 3;
    float cardSpacing = 0.5f;  // not read: holders keep their own spacing
    SO_LvDiff_SortCard dataLevel;
    int cardNumber = 0;
    int classNumber = 0;
    int cardWithClass = 0;
    int holder = 0;
    int stack = 0;
    int cardInStack = 0;
    int classRequire = 0;
    std::vector<platform::Ref<SortHolder>> listSortHolder;
    std::vector<StackClass> stackClasses;
    CardList ListRemove;
    std::vector<platform::Ref<SortHolder>> listRemoveHolder;

    // Play.
    int currentStackComplete = 0;
    platform::Ref<SortHolder> currentSortHolder;
    platform::LayerMask layerTarget;
    platform::Ref<platform::AudioClip> sfxSelectStack, sfxDownStack, sfxTranferCard, sfxBreakCard;
    platform::DateTime timeStartGame;

    void OnEnable() override;
    void OnDestroy() override;

    int CurrentLevel() const;
    // Generates the round's stacks and places the holders (their cards come at the end of the
    // frame); the hint follows 0.15 s later.
    void Init(Action onInit = nullptr) override;
    // The round starts: the level's events, the table, taps from 3 s on.
    void StartGame(Action onStart = nullptr) override;
    // No callback: a win; a callback: a skip. Only the first end of a round acts.
    void EndGame(Action onEndGame = nullptr) override;
    void MiniGameHandle() override;
    // A class broke away; the last one wins the round. Ignored once the round has ended.
    void OnComplete(int millisecDelay) override;
    void ShowTutorial() override;
    void OnShowTut() override;
    void HideTutorial() override;

    // Holder index under the ray, -1 for none.
    int GetHolder(const platform::Ray& ray) const;
    SortHolder* SpawnHolder();
    // The hint over the top card of the last other holder whose top card matches this one's.
    void SetTutPos(SortHolder* holder);
    SortHolder* GetCompareHighestCard(SortHolder* holder);
    // A holder of the first half whose top card matches that of a holder of the second half,
    // scanning the second half from the end; none when there is none.
    SortHolder* GetPairSortHolder() const;
    // Replaces the holders with one per stack in a grid of holderCollums columns (their cards
    // come at the end of the frame); 0.15 s later the hint points at a pair of equal tops.
    void PlaceHolders(const std::vector<CardList>& stacks);
};

// The round's template: the controller with its camera target, holder and card templates,
// hint, border textures, sounds and win effect; registered at kResourcePath.
void RegisterSortCardTemplate();
