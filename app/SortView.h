#pragma once

#include <vector>

#include "app/FrontEndHooks.h"

namespace tallyfold {

// The holders of a running sort round, in table order, as "holder N: CLASS CLASS ..." (its
// cards bottom to top by class, "empty" without any, " (lifted)" after the selected one);
// tapped by "holder N". None without a round.
std::vector<TappableEntry> SortHolders();

}  // namespace tallyfold
