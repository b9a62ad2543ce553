/*
 * Reads the no-ads flag, counting a missing holder or value as false.
 */
#include "shell/ShellServices.h"

#include "services/GlobalVariables.h"

bool ShellServices::BoughtNoAds() {
    GlobalVariables* variables = GlobalVariables::Instance();
    return variables && variables->boughtNoAds && variables->boughtNoAds->Value();
}
