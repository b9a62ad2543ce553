/*
 * Shows one of several sprites on the object's image, chosen by number or by a boolean, and finds
 * the image and graphic components on first need. An index past the end of a list leaves that
 * property as it was.
 */
#include "framework/engine/core/ImageSpritePicker.h"

namespace WispEngine::Core {

platform::Image* ImageSpritePicker::Image() {
    if (!cacheImage) cacheImage = GetComponent<platform::Image>();
    return cacheImage.get();
}

platform::Graphic* ImageSpritePicker::Graphic() {
    if (!cacheGraphic) cacheGraphic = GetComponent<platform::Graphic>();
    return cacheGraphic.get();
}

void ImageSpritePicker::ChangeImageSprite(int index) {
    if (platform::Image* image = Image())
        image->SetSprite(frames[static_cast<std::size_t>(index)].get());
}

void ImageSpritePicker::setFrameIndex(int index) {
    if (index < static_cast<int>(frames.size())) ChangeImageSprite(index);
    // The size follows the sprite, so this has to come after the sprite change.
    if (isPixelPerfect)
        if (platform::Image* image = Image()) image->SetNativeSize();
    if (index < static_cast<int>(colors.size()))
        if (platform::Graphic* g = Graphic()) g->SetColor(colors[static_cast<std::size_t>(index)]);
}

// A bool argument selects this overload and an int the other, so the argument's type decides
// whether ChangeImageSprite and the colours take part.
void ImageSpritePicker::setFrameIndex(bool index) {
    int i = index ? 1 : 0;
    platform::Image* image = Image();
    if (i < static_cast<int>(frames.size()) && image)
        image->SetSprite(frames[static_cast<std::size_t>(i)].get());
    if (isPixelPerfect && image) image->SetNativeSize();
}

}  // namespace WispEngine::Core
