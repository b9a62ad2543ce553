#pragma once

#include "platform/core/Component.h"

// Marks a shelf collider (tagged "CheckShow") with the rarity whose album page a tap opens.
class CheckShowCard : public platform::Behaviour {
public:
    int rarity = 0;  // an ECardRarity value
};
