#include "minigames/NoAdsFlag.h"

#include "SDKTemplate/GlobalVariables.h"

bool BoughtNoAds() {
    GlobalVariables* variables = GlobalVariables::Instance();
    return variables && variables->boughtNoAds && variables->boughtNoAds->Value();
}
