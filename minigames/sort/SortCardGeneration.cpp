/*
 * Turns a difficulty record and a card table into bottom-first stacks, one entry per holder.
 * Generate draws the counts and lets the caller's function pick the cards; InitHolder then
 * multiplies, deals, trims and tops them up. Trimming fills ListRemove, topping up drains it, and
 * listCardOwner stays untouched after the copying as the source of further copies. Since trims and
 * top-ups change how many copies exist, the amounts in stackClasses are final only after the last
 * recount.
 */
#include "minigames/sort/SortCardGeneration.h"

#include <algorithm>
#include <utility>

// The record is held by reference, so it must outlive the generator.
SortCardGeneration::SortCardGeneration(const SO_LvDiff_SortCard& dataLevel_, RangeDraw range)
    : dataLevel(dataLevel_), range_(std::move(range)) {}

bool SortCardGeneration::Generate(const std::vector<CardList>& classLists,
                                  const CardChoice& choose) {
    // The draws are made in a fixed order and before the checks, so reordering them, or returning
    // earlier, changes what a seeded range yields afterwards.
    cardNumber = classNumber = dataLevel.ClassNumber(range_);
    cardWithClass = dataLevel.CardWithClass(range_);
    holder = dataLevel.Holder(range_);
    stack = dataLevel.Stack(range_);
    // Each stack needs a holder of its own; InitHolder copies only the first `holder` stacks.
    if (holder < stack) holder = stack;
    cardInStack = dataLevel.CardInStack(range_);
    classRequire = dataLevel.ClassInStack(range_);

    stackClasses.clear();
    listCardOwner.clear();
    ListRemove.clear();
    holderStacks.clear();
    if (!EnoughCards(classLists, cardNumber)) return false;
    listCardOwner = choose(classLists, classNumber, cardNumber);
    if (static_cast<int>(listCardOwner.size()) < cardNumber) {
        listCardOwner.clear();
        return false;
    }
    SetCardNumber();
    InitHolder();
    return true;
}

// Counts from the back of the table, one list per card wanted. With cardNumber 2 and list sizes 5,
// 1, 1 the sum is 1 + 1 = 2, which is enough; the list of 5 is never read.
bool SortCardGeneration::EnoughCards(const std::vector<CardList>& classLists, int cardNumber) {
    long long sum = 0;
    int taken = 0;
    for (auto it = classLists.rbegin(); it != classLists.rend() && taken < cardNumber;
         ++it, ++taken)
        sum += static_cast<long long>(it->size());
    return sum >= cardNumber;
}

void SortCardGeneration::SetCardNumber() {
    stackClasses.clear();
    for (const CardDataSO& card : listCardOwner)
        stackClasses.push_back({card.Class, dataLevel.CardWithClass(range_)});
}

void SortCardGeneration::InitHolder() {
    // Fixed before the loop because listCardOwner grows inside it; the copies must not be copied
    // again.
    size_t picked = std::min(stackClasses.size(), listCardOwner.size());
    for (size_t i = 0; i < picked; ++i) {
        // Taken by value: a reference into listCardOwner would dangle once push_back reallocates.
        CardDataSO card = listCardOwner[i];
        // Starts at 1 because the picked card is itself the first copy; an amount of 4 adds three.
        for (int k = 1; k < stackClasses[i].amount; ++k) listCardOwner.push_back(card);
    }
    CardList deal = listCardOwner;
    std::vector<Stack> stacks = SplitCardsIntoStacks(deal, stack);
    for (Stack& s : stacks) BalanceStack(s, stacks);
    // The drawn amounts no longer hold after trimming and topping up. The test below needs the
    // real counts to tell whether a stack holds every copy of its class.
    Recount(stacks);
    for (Stack& s : stacks) {
        if (s.empty() || !StackComplete(s)) continue;
        int cls = s.front().Class;
        if (static_cast<int>(s.size()) != AmountOf(cls)) continue;
        // A foreign card on top keeps the class from starting out gathered. It is a duplicate, not
        // a move, so its class gains a copy and the amounts are counted again. If no other class
        // is in play, the stack stays as it is.
        if (auto other = GetCardInStacks(stacks, cls, true)) s.push_back(*other);
    }
    Recount(stacks);

    holderStacks.clear();
    for (int h = 0; h < holder; ++h)
        holderStacks.push_back(h < static_cast<int>(stacks.size()) ? stacks[h] : Stack{});
}

std::vector<SortCardGeneration::Stack> SortCardGeneration::SplitCardsIntoStacks(
    const CardList& list, int stackCount) {
    std::vector<Stack> stacks = SplitToStack(list, stackCount);
    // Emptied before the trims, which append to it.
    ListRemove.clear();
    for (Stack& s : stacks) AdjustStack(s);
    return stacks;
}

std::vector<SortCardGeneration::Stack> SortCardGeneration::SplitToStack(const CardList& sourceData,
                                                                        int stackCount) {
    std::vector<Stack> stacks(static_cast<size_t>(std::max(stackCount, 0)));
    // Also keeps the modulo below from dividing by zero. Seven cards on three stacks give heights
    // 3, 2 and 2.
    if (stacks.empty()) return stacks;
    for (size_t k = 0; k < sourceData.size(); ++k)
        stacks[k % stacks.size()].push_back(sourceData[k]);
    return stacks;
}

// Each stack draws its own class count. Classes are kept in order of first appearance from the
// bottom: A B C A with a count of 2 becomes A B A, and C goes to ListRemove for BalanceStack to
// reuse.
void SortCardGeneration::AdjustStack(Stack& stack_) {
    classRequire = dataLevel.ClassInStack(range_);
    std::vector<int> classes;  // in order of first appearance, bottom to top
    for (const CardDataSO& card : stack_)
        if (std::find(classes.begin(), classes.end(), card.Class) == classes.end())
            classes.push_back(card.Class);
    int c = static_cast<int>(classes.size());

    if (c > classRequire) {
        std::vector<int> extra(classes.begin() + std::max(classRequire, 0), classes.end());
        auto isExtra = [&](const CardDataSO& card) {
            return std::find(extra.begin(), extra.end(), card.Class) != extra.end();
        };
        for (const CardDataSO& card : stack_)
            if (isExtra(card)) ListRemove.push_back(card);
        std::erase_if(stack_, isExtra);
    } else if (c < classRequire) {
        int d = classRequire - c;
        // Each pass brings in one missing class, the first in stackClasses order, with up to d
        // copies. A stack of one class that needs three has d = 2, so two classes are added with
        // at most two cards each. These are duplicates from listCardOwner, not cards from the
        // pool.
        for (int rep = 0; rep < d; ++rep) {
            auto missing =
                std::find_if(stackClasses.begin(), stackClasses.end(), [&](const StackClass& sc) {
                    return std::none_of(stack_.begin(), stack_.end(), [&](const CardDataSO& card) {
                        return card.Class == sc.eCardClass;
                    });
                });
            if (missing == stackClasses.end()) continue;
            int added = 0;
            for (size_t i = 0; i < listCardOwner.size() && added < d; ++i)
                if (listCardOwner[i].Class == missing->eCardClass) {
                    stack_.push_back(listCardOwner[i]);
                    ++added;
                }
        }
    }
}

// Tops a stack up to a freshly drawn height; one already that tall is left alone. While the pool
// has cards, classes already in the stack are served first, then the rarest class. Example: target
// 5, stack A B, pool B: the pooled B is added, then one card of the rarest class L, and with the
// pool empty L is repeated, giving A B B L L.
void SortCardGeneration::BalanceStack(Stack& stack_, const std::vector<Stack>& allStacks) {
    int need = dataLevel.CardInStack(range_) - static_cast<int>(stack_.size());
    while (need > 0) {
        if (ListRemove.empty()) {
            if (stack_.empty()) return;  // nothing to repeat
            CardDataSO top = stack_.back();
            stack_.push_back(std::move(top));
            --need;
            continue;
        }
        for (size_t i = 0; i < stack_.size(); ++i) {
            // Copied out, since the push_back below may move the stack's storage.
            int cls = stack_[i].Class;
            auto pooled = std::find_if(ListRemove.begin(), ListRemove.end(),
                                       [&](const CardDataSO& card) { return card.Class == cls; });
            if (pooled != ListRemove.end()) {
                CardDataSO card = *pooled;
                ListRemove.erase(pooled);
                stack_.push_back(std::move(card));
                if (--need == 0) return;
                continue;
            }
            // The rarest class is used only when the walk has reached the top card without a
            // match. The stack grows during the walk, so pooled cards just added are visited too.
            if (i + 1 < stack_.size()) continue;
            // stack_ is an element of allStacks, so cards added a moment ago are already counted.
            const CardDataSO* lowest = CardOfClass(GetLowestClass(allStacks));
            if (!lowest) return;
            stack_.push_back(*lowest);
            --need;
            break;
        }
        if (stack_.empty()) return;
    }
}

int SortCardGeneration::CardAmountWithClass(const std::vector<Stack>& cards, int eCardClass) {
    int n = 0;
    for (const Stack& s : cards)
        for (const CardDataSO& card : s)
            if (card.Class == eCardClass) ++n;
    return n;
}

bool SortCardGeneration::StackComplete(const Stack& stack_) {
    int cls = stack_.front().Class;
    return std::all_of(stack_.begin(), stack_.end(),
                       [&](const CardDataSO& card) { return card.Class == cls; });
}

std::optional<CardDataSO> SortCardGeneration::GetCardInStacks(const std::vector<Stack>& stacks,
                                                              int eCardClass, bool ignoreThis) {
    for (const Stack& s : stacks)
        for (const CardDataSO& card : s)
            if ((card.Class == eCardClass) != ignoreThis) return card;
    return std::nullopt;
}

int SortCardGeneration::GetLowestClass(const std::vector<Stack>& cards) const {
    int best = 0;
    int bestCount = 0;
    bool found = false;
    for (const StackClass& sc : stackClasses) {
        int count = CardAmountWithClass(cards, sc.eCardClass);
        // `found` lets the first class in whatever its count, and the strict comparison keeps the
        // earlier one on a tie. With no classes the result is 0.
        if (!found || count < bestCount) {
            best = sc.eCardClass;
            bestCount = count;
            found = true;
        }
    }
    return best;
}

platform::Vector3 SortCardGeneration::HolderPosition(int h, int columns,
                                                     platform::Vector2 spacing) {
    // With 3 columns and spacing (8, 14), holder 4 is in column 1, row 1, at (8, 0, 14). A column
    // count of zero or less puts all holders in one column.
    int column = columns > 0 ? h % columns : 0;
    int row = columns > 0 ? h / columns : h;
    return {static_cast<float>(column) * spacing.x, 0.0f, static_cast<float>(row) * spacing.y};
}

void SortCardGeneration::Recount(const std::vector<Stack>& stacks) {
    // Two picked cards of one class have two records here, and both get the full count of that
    // class.
    for (StackClass& sc : stackClasses) sc.amount = CardAmountWithClass(stacks, sc.eCardClass);
}

const CardDataSO* SortCardGeneration::CardOfClass(int eCardClass) const {
    for (const CardDataSO& card : listCardOwner)
        if (card.Class == eCardClass) return &card;
    return nullptr;
}

int SortCardGeneration::AmountOf(int eCardClass) const {
    for (const StackClass& sc : stackClasses)
        if (sc.eCardClass == eCardClass) return sc.amount;
    return 0;
}
