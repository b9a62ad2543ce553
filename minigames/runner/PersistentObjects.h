#pragma once

#include "platform/core/Component.h"

// Keeps its object across scene loads from its creation on.
class PersistentObjects : public platform::Behaviour {
public:
    void Awake() override;
};
