#pragma once

#include "platform/core/Component.h"

// A sub-element of a switchable screen. Initialize runs on its first frame.
class ElementUI : public platform::Behaviour {
public:
    virtual void Initialize() {}
    virtual void Show();
    virtual void Hide();
    virtual void RefreshUI() {}

    void Start() override { Initialize(); }
};
