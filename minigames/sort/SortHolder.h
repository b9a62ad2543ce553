#pragma once

#include <functional>
#include <vector>

#include "data/CardDataSO.h"
#include "minigames/sort/CardSort.h"
#include "minigames/sort/StackClass.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/world/Texture.h"

class SortCardController;

// One holder of the sort puzzle's table and its stack of cards, bottom first. Its top run (the
// top card and the equal cards right below it) is what the player lifts, lowers and moves; a
// run that lands here and holds every copy of its class breaks away.
class SortHolder : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    float cardSpacing = 0.75f;
    std::vector<platform::Ref<platform::Texture>> colorBoders;
    std::vector<CardDataSO> listCardSO;
    std::vector<StackClass> stackClasses;
    platform::Ref<CardSort> prefCard;
    std::vector<platform::Ref<CardSort>> listCurrentCard;  // bottom first
    std::vector<platform::Ref<CardSort>> listHighestCard;  // top run, top card first
    int index = 0;
    bool onTransfer = false;
    platform::Ref<SortCardController> sortController;

    // The top card; none when the holder is empty.
    CardSort* HighestCard() const;
    int Index() const { return index; }
    bool OnTransfer() const { return onTransfer; }

    // Keeps the stack and the round's records and makes the cards at the end of the frame.
    void InitHolder(int index, const std::vector<CardDataSO>& data, CardSort* prefCard,
                    const std::vector<StackClass>& stacks,
                    const std::vector<platform::Ref<platform::Texture>>& colorBoders,
                    SortCardController* controller);
    platform::Routine SpawnCard();
    // colorBoders[class mod count]; an empty array is broken data (std::logic_error).
    platform::Texture* GetColorClass(int cardClass) const;
    void SelectStackCard();
    void GetHighestCard();
    void UpCard();
    void DownCard();
    // Moves the selected run onto `target`, top card first, 25 ms apart; the target checks for
    // a completed class when the last card lands, and runs cb when one broke away.
    void TransferCard(SortHolder& targetHolder, Action cb);
    platform::Task CheckCompleteCard(Action cb);
    bool CanTranfer(const CardSort* card) const;
    void Show();
    void Hide();
    platform::Routine IE_DelayAction(float delay, Action cb);
    // After 3 s, every card hops up by one spacing as many times as the holder has cards.
    platform::Routine delay();
};
