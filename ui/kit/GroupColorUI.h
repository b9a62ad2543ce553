#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"

// The first colour seen on a graphic.
struct CacheGraphicColor {
    platform::Ref<platform::Graphic> key;
    platform::Color color;
};

// Tints a set of UI graphics with one colour: replacing their colours, or with `mul`
// multiplying each graphic's first colour (so white gives it back).
class GroupColorUI : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Graphic>> graphics;
    bool mul = false;
    platform::Color color = platform::Color::white();
    std::vector<CacheGraphicColor> cacheColor;

    platform::Color Color() const { return color; }
    void SetColor(platform::Color value);

    void OnEnable() override { SetColor(color); }
};
