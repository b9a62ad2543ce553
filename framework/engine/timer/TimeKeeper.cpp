/*
 * Keeps the ordered list of time groups and computes each group's delta from its parents. Group
 * indexes start at 1 because 0 means the root, so index n is entry n - 1 of timerGroup.
 * TimeController looks up its parent through the keeper by such an index and multiplies the scales
 * on the way back.
 */
#include "framework/engine/timer/TimeKeeper.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace WispEngine::Timer {

int TimeKeeper::getTimeLineIndex(const std::string& pString) const {
    for (std::size_t i = 0; i < timerGroup.size(); ++i)
        if (timerGroup[i] && timerGroup[i]->nameGroup == pString) return static_cast<int>(i) + 1;
    // An unknown name yields the first group's index, not the root's.
    return 1;
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
    std::vector<std::string> names{"Root"};
    // An empty entry still adds a blank name, so that positions in this list stay equal to group
    // indexes.
    for (const auto& g : timerGroup) names.push_back(g ? g->nameGroup : std::string());
    return names;
}

TimeController* TimeKeeper::getTimeController(int pGroup) const {
    // Null covers both the root and an index out of range; callers then use the engine's delta.
    if (pGroup <= 0 || pGroup > static_cast<int>(timerGroup.size())) return nullptr;
    return timerGroup[static_cast<std::size_t>(pGroup - 1)].get();
}

TimeController* TimeKeeper::getTimer(const std::string& pGroup) const {
    for (const auto& g : timerGroup)
        if (g && g->nameGroup == pGroup) return g.get();
    return nullptr;
}

void TimeKeeper::addTimerGroup(TimeController* pController) {
    for (const auto& g : timerGroup)
        if (g.get() == pController) return;
    timerGroup.emplace_back(pController);
}

void TimeKeeper::removeTimerGroup(TimeController* pController) {
    auto it = std::find_if(timerGroup.begin(), timerGroup.end(),
                           [&](const auto& g) { return g.get() == pController; });
    // Later groups move down by one, which changes what stored group indexes refer to.
    if (it != timerGroup.end()) timerGroup.erase(it);
}

TimeKeeper* TimeKeeper::Find() {
    if (TimeKeeper* k = InstanceRaw()) return k;
    return platform::FindObjectOfType<TimeKeeper>();
}

float TimeController::deltaTime() const {
    return platform::Time::deltaTime();
}

float TimeController::getDeltaTime() const {
    return DeltaAt(0);
}

float TimeController::DeltaAt(int depth) const {
    TimeKeeper* keeper = TimeKeeper::Find();
    // Scales multiply up the chain: an engine delta of 0.02 under a parent at 0.5 and a child at
    // 0.5 gives 0.005. A chain without a loop cannot be deeper than the number of groups, which is
    // why that number is the limit.
    const TimeController* parent = keeper ? keeper->getTimeController(_parent) : nullptr;
    // A parent chain that loops back ends at the engine's delta.
    if (parent && depth <= static_cast<int>(keeper->timerGroup.size()))
        return parent->DeltaAt(depth + 1) * timScale;
    return platform::Time::deltaTime() * timScale;
}

int TimeController::customParent(int pValue, const std::string& /*label*/) {
    TimeKeeper* keeper = TimeKeeper::Find();
    if (!keeper) return pValue;
    // With three groups the names are the root plus three, so the last index is 3 and a pValue of
    // 7 becomes 3.
    int last = static_cast<int>(keeper->getAllTimerName().size()) - 1;
    return std::min(pValue, last);
}

}  // namespace WispEngine::Timer
