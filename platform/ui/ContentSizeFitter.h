#pragma once

#include "platform/core/Component.h"

namespace platform {

// Sizes its own rect to the layout size of its object (for example the space a layout
// group's children need) during the layout pass, before the object's group places them.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit now (the layout pass calls it).
    void Fit();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
