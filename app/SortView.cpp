#include "app/SortView.h"

#include <string>

#include "data/ECardClass.h"
#include "minigames/sort/SortCardController.h"
#include "platform/core/Objects.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldTaps.h"

namespace tallyfold {

using namespace platform;

namespace {

// What a tap on the holder aims at: one of its cards, top first, or its plate, the first that
// a tap reaches and whose ray the round reads as this holder. The plate when none is.
TappableEntry Aim(const SortCardController& round, SortHolder& holder) {
    std::vector<GameObject*> candidates;
    for (auto it = holder.listCurrentCard.rbegin(); it != holder.listCurrentCard.rend(); ++it)
        if (*it && (*it)->gameObject().activeInHierarchy())
            candidates.push_back(&(*it)->gameObject());
    candidates.push_back(&holder.gameObject());
    Camera* camera = Camera::main();
    for (GameObject* go : candidates) {
        const WorldTapAim aim = AimAtWorldObject(*go);
        if (aim.status == WorldTapStatus::Ready && camera &&
            round.GetHolder(camera->ScreenPointToRay(aim.screenPoint)) == holder.Index())
            return {{}, aim.screenPoint, go};
    }
    return {{}, AimAtWorldObject(holder.gameObject()).screenPoint, &holder.gameObject()};
}

}  // namespace

std::vector<TappableEntry> SortHolders() {
    std::vector<TappableEntry> out;
    auto* round = FindObjectOfType<SortCardController>();
    if (!round) return out;
    for (const auto& ref : round->listSortHolder) {
        SortHolder* holder = ref.get();
        if (!holder || !holder->gameObject().activeInHierarchy()) continue;
        std::string stack;
        for (const auto& card : holder->listCurrentCard) {
            if (!card) continue;
            if (!stack.empty()) stack += ' ';
            stack += ToString(static_cast<ECardClass>(card->CardData().CardDataSO.Class));
        }
        if (stack.empty()) stack = "empty";
        if (round->currentSortHolder.get() == holder) stack += " (lifted)";
        TappableEntry entry = Aim(*round, *holder);
        entry.name = "holder " + std::to_string(holder->Index() + 1) + ": " + stack;
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace tallyfold
