#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace Brask {

// Base of every screen and popup: placed under the dialog root in advance and opened,
// fetched and closed by type through DialogManager. Overrides call the base operation.
class Dialog : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    // Activates the object, then calls onShow.
    virtual void Show(Action onShow);
    // Calls onHide, then deactivates the object.
    virtual void Hide(Action onHide);
    // Calls onDestroy, then destroys the object after timeDelay seconds.
    virtual void Destroyed(float timeDelay, Action onDestroy);
};

}  // namespace Brask
