#pragma once

#include "platform/core/Component.h"

// A bottom panel that takes the banner's place once ads are removed.
class BottomRemoveBanner : public platform::Behaviour {
public:
    void OnEnable() override;

    // With ads removed: a lower-left offset above 0 is lowered by 150 (over the banner's
    // space), otherwise the size delta becomes (0, 0). Nothing without a UI rectangle.
    void CheckRemoveAds();
};
