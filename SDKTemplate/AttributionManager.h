#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The attribution client's component: the start chain starts the client (with its ad-revenue
// module) through it, last.
class AttributionManager : public platform::Behaviour {
public:
    platform::Routine StartAttribution();
};
