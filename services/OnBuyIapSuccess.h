#pragma once

#include "platform/services/PurchaseClient.h"

// Event-bus notification: a store product has been bought.
struct OnBuyIapSuccess {
    platform::Product product;
};
