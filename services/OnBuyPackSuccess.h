#pragma once

#include "services/IAPPackConfig.h"

// Event-bus notification: a shop pack has been bought with gems.
struct OnBuyPackSuccess {
    IAPPack iapSuccess;
};
