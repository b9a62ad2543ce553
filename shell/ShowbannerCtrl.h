#pragma once

#include "platform/core/Component.h"

// On a panel that hides the bottom banner while it is open; closing it shows the banner again
// unless ads are removed.
class ShowbannerCtrl : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};
