#pragma once

#include <functional>

#include "platform/core/Component.h"

// Base of the in-scene hint objects (the card games' hints, the hint hand of a newly unlocked
// hub tile). Subclasses override InitTut to arm their own behaviour.
class Tutorial : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    // Calls cb when given.
    virtual void InitTut(Action cb = nullptr);
    // Activates or deactivates the hint's object.
    virtual void Show();
    virtual void Hide();
};
