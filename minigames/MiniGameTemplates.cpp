/*
 * Runs the four template registrations of the mini-games behind a flag stored on the current
 * engine, so repeated calls on one engine do the work once.
 */
#include "minigames/MiniGameTemplates.h"

#include "minigames/MemorizeCardController.h"
#include "minigames/picture/CombineCardController.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/sort/SortCardController.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

struct Registered {
    bool done = false;
};

}  // namespace

void MiniGameTemplates::Register() {
    Registered& r = Engine::Current().Extension<Registered>();
    if (r.done) return;
    // Set before the registrations run, so a nested call from one of them returns at once.
    r.done = true;
    RegisterMemorizeCardTemplate();
    RegisterCombineCardTemplate();
    RegisterCardEvolutionTemplates();
    RegisterSortCardTemplate();
}
