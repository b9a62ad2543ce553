#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Objects.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace WispEngine::Core {

// Switches a UI image between frames by number or by a switch state.
class ImageSpritePicker : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Sprite>> frames;
    std::vector<platform::Color> colors;
    bool isPixelPerfect = false;

    virtual platform::Image* Image();
    platform::Graphic* Graphic();
    virtual void ChangeImageSprite(int index);

    // Frame index (through ChangeImageSprite), native size when pixel perfect, then the
    // colour of that index when there is one.
    void setFrameIndex(int index);
    // Frame 1 for true, 0 for false, set directly; the colour is left.
    void setFrameIndex(bool index);

private:
    platform::Ref<platform::Image> cacheImage;
    platform::Ref<platform::Graphic> cacheGraphic;
};

}  // namespace WispEngine::Core
