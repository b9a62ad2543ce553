/*
 * Adds the runner round to the front end's hooks: a screen entry for its canvas, and notice lines
 * on track, card, steering, gates and distance. Both callbacks look the round up afresh on each
 * call and keep no pointer to it, so a round that ends or is replaced leaves nothing stale behind.
 * Without a round, the screens callback passes on just the entries of the hook it wraps, and the
 * notices come back empty.
 */
#include "app/RunnerView.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/ECardRarity.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/PlayerMovement.h"
#include "minigames/runner/RunnerCourse.h"
#include "platform/core/Objects.h"

namespace tallyfold {

using namespace platform;

namespace {

constexpr size_t kGatesShown = 3;

// The running round, looked up, never made: the splash scene has no mode host.
CardEvolution* Round() {
    auto* host = FindObjectOfType<GameCollectionManager>();
    // The cast also gives null when the host has no current game or runs another minigame, so
    // callers need to test just this one pointer.
    return host ? dynamic_cast<CardEvolution*>(host->currentGame.get()) : nullptr;
}

std::string Phase(const CardEvolution& round) {
    // The order decides: a round that has ended reads "over" even if its finish had started.
    if (round.ended()) return "over";
    if (round.finishStarted()) return "finish duel";
    return round.isPlaying() ? "running" : "waiting for the start press";
}

std::vector<std::string> RunnerNotices() {
    CardEvolution* round = Round();
    if (!round || !round->cardEvolution) return {};
    const CardMinigameEvolution& card = *round->cardEvolution;
    std::vector<std::string> out;
    const RunnerCourse* course = round->GetComponent<RunnerCourse>();
    out.push_back("runner: " + (course ? course->trackName : std::string("track")) + ", " +
                  Phase(*round));
    out.push_back("card: rarity " + ToString(static_cast<ECardRarity>(card.ShownRarity())) +
                  ", level " + std::to_string(card.levelCard) + " of " +
                  std::to_string(CardMinigameEvolution::kMaxLevel) + ", stars " +
                  std::to_string(card.currentStar));
    if (round->finishStarted() && round->enemyCardEvolution)
        out.push_back("rival: rarity " +
                      ToString(static_cast<ECardRarity>(round->enemyCardEvolution->ShownRarity())));
    // Steering, gates and distance all come from the course, so without one the list ends here.
    if (!course) return out;
    if (const PlayerMovement* steer =
            course->follower ? course->follower->GetComponent<PlayerMovement>() : nullptr) {
        // Within a fifth of the largest offset counts as the centre.
        const float x = steer->_currentPos, edge = steer->limitX * 0.2f;
        char offset[48];
        std::snprintf(offset, sizeof offset, "%.1f of %.1f", static_cast<double>(x),
                      static_cast<double>(steer->limitX));
        // With a limitX of 2 the edge is 0.4: an offset of -0.5 reads "lane: left, offset -0.5 of
        // 2.0", while 0.3 still reads "centre".
        out.push_back(std::string("lane: ") +
                      (x < -edge  ? "left"
                       : x > edge ? "right"
                                  : "centre") +
                      ", offset " + offset);
    }
    std::string gates;
    for (const std::string& g : course->NextGates(kGatesShown))
        gates += (gates.empty() ? "" : ", ") + g;
    out.push_back("next gates: " + (gates.empty() ? std::string("none") : gates));
    // Rounded up, so a remaining 0.2 shows as 1 m and a positive distance never reads 0.
    out.push_back("distance left: " +
                  std::to_string(static_cast<int>(std::ceil(course->DistanceLeft()))) + " m");
    return out;
}

}  // namespace

void InstallRunnerView(FrontEndHooks& hooks) {
    // The earlier function is moved into the capture before the assignment replaces it, so its
    // screens still follow the runner's. It may be empty, hence the test before the call.
    hooks.screens = [others = std::move(hooks.screens)] {
        std::vector<ScreenEntry> out;
        if (CardEvolution* round = Round())
            if (Transform* canvas = round->transform().Find("RunnerCanvas"))
                if (canvas->gameObject().activeInHierarchy())
                    out.push_back({"CardEvolution", &canvas->gameObject()});
        if (others)
            for (ScreenEntry& s : others()) out.push_back(std::move(s));
        return out;
    };
    hooks.notices.push_back(RunnerNotices);
}

}  // namespace tallyfold
