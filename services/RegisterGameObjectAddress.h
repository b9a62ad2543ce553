#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/GameObjectVariable.h"

// Publishes its own object in a shared value while it is enabled.
class RegisterGameObjectAddress : public platform::Behaviour {
public:
    platform::Ref<GameObjectVariable> gameObjectVariable;

    void OnEnable() override;
    // Clears the value only while it still holds this object.
    void OnDisable() override;
};
