#pragma once

#include "platform/ui/LayoutGroup.h"

// Places its children on a circle (an ellipse when the area is not square): child 0 at the
// top centre, the others clockwise at equal angles, each 2 x childRadius in size.
class UICircularLayoutGroupUI : public platform::LayoutGroup {
public:
    enum class Axis { X = 0, Y = 1 };

    float childRadius = 30;
    float containerPadding = 1;
    float angle = 0;
    float containerRadius = 0;
    float radiusPadded = 0;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateLayout(Axis::Y); }
    void SetLayoutHorizontal() override { SetLayout(Axis::X); }
    void SetLayoutVertical() override { SetLayout(Axis::Y); }
    void CalculateLayout(Axis axis);
    void SetLayout(Axis axis);
};
