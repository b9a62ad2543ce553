#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The base of the in-scene hint objects (hands and texts that point at what to do next).
class Tutorial : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    // Calls cb when given; subclasses arm their own behaviour instead.
    virtual void InitTut(Action cb = nullptr) {
        if (cb) cb();
    }
    // Activates the hint's object.
    virtual void Show() { gameObject().SetActive(true); }
    // Deactivates the hint's object.
    virtual void Hide() { gameObject().SetActive(false); }
};
