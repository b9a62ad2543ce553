/*
 * Reads the shared no-ads value, checking both pointers on the way to it.
 */
#include "minigames/NoAdsFlag.h"

#include "services/GlobalVariables.h"

bool BoughtNoAds() {
    GlobalVariables* variables = GlobalVariables::Instance();
    return variables && variables->boughtNoAds && variables->boughtNoAds->Value();
}
