/*
 * Runs the undo calls from a moved-out list, so a call that changes the member does not disturb
 * the loop.
 */
#include "minigames/runner/PlayerSize.h"

void PlayerSize::OnDisable() {
    auto pending = std::move(subscriptions);
    subscriptions.clear();
    for (auto& undo : pending)
        if (undo) undo();
}
