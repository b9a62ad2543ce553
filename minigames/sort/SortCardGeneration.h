#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/CardDataSO.h"
#include "data/ECardClass.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/sort/StackClass.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// The stacks of a sort-puzzle round, generated from a difficulty record: the classes and their
// cards, the round-robin deal, the trim of each stack to a class count, the top-up to a height
// and the break of stacks that start solved. Every random number comes from the injected
// range draw, so a seeded draw repeats a round exactly.
class SortCardGeneration {
public:
    using CardList = std::vector<CardDataSO>;
    using Stack = std::vector<CardDataSO>;  // bottom first
    using RangeDraw = SO_LvDiff_SortCard::RangeDraw;
    // The round's cards: from the card table split by class, classNumber classes and cardNumber
    // cards, one per class first.
    using CardChoice = std::function<CardList(const std::vector<CardList>& classLists,
                                              int classNumber, int cardNumber)>;

    SortCardGeneration(const SO_LvDiff_SortCard& dataLevel, RangeDraw range);

    const SO_LvDiff_SortCard& dataLevel;
    int cardNumber = 0;
    int classNumber = 0;
    int cardWithClass = 0;
    int holder = 0;
    int stack = 0;
    int cardInStack = 0;
    int classRequire = 0;
    std::vector<StackClass> stackClasses;  // in the order the round's cards were picked
    CardList listCardOwner;                // the picked cards, then their extra copies
    CardList ListRemove;                   // cards trimmed off stacks, in trim order
    std::vector<Stack> holderStacks;       // one per holder; the dealt stacks first

    // Draws the round's counts, checks there are enough cards, chooses them and builds the
    // stacks. False (no classes, no stacks, no holders) when the check or the choice fails.
    bool Generate(const std::vector<CardList>& classLists, const CardChoice& choose);

    // The last `cardNumber` class lists hold at least `cardNumber` cards together.
    static bool EnoughCards(const std::vector<CardList>& classLists, int cardNumber);

    // One class record per picked card, each with its own draw of copies.
    void SetCardNumber();
    // Copies, deal, trim, top-up, break of solved stacks; fills holderStacks.
    void InitHolder();
    // Entry k goes on top of stack k mod stackCount; then the pool is emptied and every stack
    // trimmed.
    std::vector<Stack> SplitCardsIntoStacks(const CardList& list, int stackCount);
    // The same deal without the pool and the trim.
    static std::vector<Stack> SplitToStack(const CardList& sourceData, int stackCount);
    void AdjustStack(Stack& stack);
    // `stack` is one of `allStacks`.
    void BalanceStack(Stack& stack, const std::vector<Stack>& allStacks);

    static int CardAmountWithClass(const std::vector<Stack>& cards, int eCardClass);
    // One class only; a one-card stack counts. The stack is not empty.
    static bool StackComplete(const Stack& stack);
    // Scanning the stacks in order, each bottom to top: the first card of the class
    // (ignoreThis false) or of another class (ignoreThis true).
    static std::optional<CardDataSO> GetCardInStacks(const std::vector<Stack>& stacks,
                                                     int eCardClass, bool ignoreThis);
    // The class of stackClasses with the fewest copies; a tie goes to the earlier entry.
    int GetLowestClass(const std::vector<Stack>& cards) const;

    // Local position of holder h in a grid of `columns` holders per row.
    static platform::Vector3 HolderPosition(int h, int columns, platform::Vector2 spacing);

private:
    void Recount(const std::vector<Stack>& stacks);
    const CardDataSO* CardOfClass(int eCardClass) const;
    int AmountOf(int eCardClass) const;

    RangeDraw range_;
};
