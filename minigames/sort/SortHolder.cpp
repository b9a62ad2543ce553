/*
 * Runs one holder of the sort puzzle: it spawns the cards of its stack, lifts or lowers the top
 * run, and moves that run to another holder. listCurrentCard is ordered bottom to top, while
 * listHighestCard is a snapshot of the top run, top card first. SelectStackCard takes the snapshot
 * that DownCard and TransferCard then work on, so it has to come first. When the last moved card
 * lands, the receiving holder checks whether the class is complete and, if so, breaks the run
 * away.
 */
#include "minigames/sort/SortHolder.h"

#include <stdexcept>

#include "data/CardDataManager.h"
#include "data/DataManager.h"
#include "data/ECardRarity.h"
#include "minigames/sort/SortCardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/world/SpriteTextures.h"

using namespace platform;

CardSort* SortHolder::HighestCard() const {
    return listCurrentCard.empty() ? nullptr : listCurrentCard.back().get();
}

void SortHolder::InitHolder(int index_, const std::vector<CardDataSO>& data, CardSort* prefCard_,
                            const std::vector<StackClass>& stacks,
                            const std::vector<Ref<Texture>>& colorBoders_,
                            SortCardController* controller) {
    index = index_;
    listCardSO = data;
    prefCard = prefCard_;
    stackClasses = stacks;
    colorBoders = colorBoders_;
    sortController = controller;
    listCurrentCard.clear();
    // The cards appear only at the end of the frame; until then listCurrentCard is empty and
    // HighestCard returns null.
    StartCoroutine(SpawnCard());
}

Routine SortHolder::SpawnCard() {
    co_await WaitForEndOfFrame{};
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data ? data->cardData.get() : nullptr;
    for (size_t i = 0; i < listCardSO.size(); ++i) {
        if (!prefCard) break;
        const CardDataSO& record = listCardSO[i];
        CardSort* card = Instantiate(*prefCard, &transform());
        card->gameObject().SetName(record.NameCard);
        card->transform().SetLocalPosition(Vector3::up() * (cardSpacing * static_cast<float>(i)));
        Sprite* icon = cards ? cards->GetIconCard(record.ID, ECardRarity::Common, 1) : nullptr;
        Texture* face = icon ? SpriteTexture(*icon) : nullptr;
        Texture* border = GetColorClass(record.Class);
        ::CardData entry;
        entry.CardDataSO = record;
        entry.textureForward = face;
        entry.textureOutlineForward = border;
        card->InitCard(entry);
        card->SetColorBoder(border);
        card->InitController(sortController.get());
        card->SetCardSpacing(cardSpacing);
        card->SetHoler(index);
        card->SetIndexInHolder(static_cast<int>(i));
        // Stays 0 if the class has no record.
        int amount = 0;
        for (const StackClass& sc : stackClasses)
            if (sc.eCardClass == record.Class) {
                amount = sc.amount;
                break;
            }
        card->SetRequireAmountCard(amount);
        // Appended in slot order, which keeps back() the top card and each index equal to its
        // position.
        listCurrentCard.emplace_back(card);
        card->Show();
    }
}

Texture* SortHolder::GetColorClass(int cardClass) const {
    if (colorBoders.empty()) throw std::logic_error("SortHolder: no border textures");
    const int n = static_cast<int>(colorBoders.size());
    // The double modulo keeps negative classes in range: with 4 borders, class 5 gives 1 and class
    // -1 gives (-1 + 4) % 4 = 3.
    return colorBoders[static_cast<size_t>(((cardClass % n) + n) % n)].get();
}

void SortHolder::SelectStackCard() {
    GetHighestCard();
    UpCard();
}

void SortHolder::GetHighestCard() {
    listHighestCard.clear();
    CardSort* top = HighestCard();
    if (!top) return;
    for (auto it = listCurrentCard.rbegin(); it != listCurrentCard.rend(); ++it) {
        CardSort* card = it->get();
        // Each card is compared with the top one, and the first mismatch ends the run, so equal
        // cards buried deeper are not taken.
        if (!card || !card->CardData().IsPair(top->CardData())) break;
        listHighestCard.emplace_back(card);
    }
}

void SortHolder::UpCard() {
    for (auto& card : listHighestCard)
        if (card) card->CardUp();
}

void SortHolder::DownCard() {
    for (auto& card : listHighestCard)
        if (card) card->CardDown();
}

// Moves the run top card first, so it arrives in reverse order. The target must be another holder,
// because the erase at the end of each step removes every entry for the card from this one. With
// an empty run nothing happens and cb is not called.
void SortHolder::TransferCard(SortHolder& target, Action cb) {
    const int count = static_cast<int>(listHighestCard.size());
    if (count == 0) return;
    Ref<SortHolder> to = &target;
    for (int k = 0; k < count; ++k) {
        CardSort* card = listHighestCard[static_cast<size_t>(k)].get();
        if (!card) continue;
        target.onTransfer = true;
        CardSort* top = target.HighestCard();
        // Read again for each card, since the previous one has already joined the target. Three
        // cards onto a top index of 1 take slots 2, 3 and 4.
        const int slot = top ? top->IndexInHolder() + 1 : 0;
        const Vector3 goal = Vector3::up() * (cardSpacing * static_cast<float>(slot));
        card->SetHoler(target.index);
        card->SetIndexInHolder(slot);
        card->transform().SetParent(&target.transform(), true);
        target.listCurrentCard.emplace_back(card);
        Ref<CardSort> moved = card;
        const bool last = k == count - 1;
        // Both lists are updated at once, but the completeness check waits for the last card to
        // land. The callback runs later, so it holds Refs and tests them before use.
        card->TW_LocalJump(goal, static_cast<float>(k) * 0.025f, [moved, to, last, cb] {
            if (moved) moved->SetLayer("Card");
            if (last && to) to->RunTask(to->CheckCompleteCard(cb));
        });
        std::erase_if(listCurrentCard, [card](const Ref<CardSort>& c) { return c.get() == card; });
    }
}

// Runs on the receiving holder. cb is called only when the top run is exactly as long as the top
// card's required amount; both outcomes clear the onTransfer flag that TransferCard set.
Task SortHolder::CheckCompleteCard(Action cb) {
    GetHighestCard();
    CardSort* top = HighestCard();
    const int run = static_cast<int>(listHighestCard.size());
    if (!top || run != top->CardAmount()) {
        onTransfer = false;
        co_return;
    }
    // The run is contiguous at the back, so shrinking the list drops just those cards. This
    // happens before the first wait, so a selection made meanwhile no longer finds them.
    listCurrentCard.resize(listCurrentCard.size() - static_cast<size_t>(run));
    // A copy, because GetHighestCard may rebuild listHighestCard during the waits.
    const std::vector<Ref<CardSort>> breaking = listHighestCard;
    for (const auto& card : breaking) {
        if (card) card->OnCompleteCard();
        co_await Delay{50};
    }
    // A run of 4 has waited 4 times 50 in the loop and waits another 200 here, 400 in all, before
    // cb.
    co_await Delay{run * 50};
    onTransfer = false;
    if (cb) cb();
}

bool SortHolder::CanTranfer(const CardSort* /*card*/) const {
    return true;
}

void SortHolder::Show() {
    gameObject().SetActive(true);
}

void SortHolder::Hide() {
    gameObject().SetActive(false);
}

Routine SortHolder::IE_DelayAction(float delay, Action cb) {
    co_await WaitForSeconds{delay};
    if (cb) cb();
}

Routine SortHolder::delay() {
    co_await WaitForSeconds{3};
    // The list is read after the wait, so cards that have left by then do not hop. The qualified
    // call runs BaseCard's own jump without virtual dispatch.
    for (const auto& card : listCurrentCard) {
        if (!card) continue;
        card->BaseCard::TW_LocalJump(
                card->transform().localPosition() + Vector3::up() * card->CardSpacing(), 1, 1, 0.1f,
                Ease::Linear, 0.15f)
            .SetLoops(static_cast<int>(listCurrentCard.size()), LoopType::Incremental);
    }
}
