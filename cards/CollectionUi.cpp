/*
 * Builds the pieces of the collection screens, forwarding pictures, covers and labels to
 * CardUiParts and assembling buttons and top strips itself. Its button differs from the
 * CardUiParts one: it sets the target graphic explicitly, uses a smaller caption font and
 * stretches the caption over the picture.
 */
#include "cards/CollectionUi.h"

#include "cards/CardUiParts.h"

#include "platform/core/GameObject.h"

using namespace platform;

namespace CollectionUi {

// The shared building blocks of the card screens.
Image* Picture(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
               Color colour, bool blocksTaps) {
    return CardUiParts::Picture(parent, name, position, size, colour, blocksTaps);
}

Image* Cover(Transform& parent, const std::string& name, Color colour, bool blocksTaps) {
    return CardUiParts::Backdrop(parent, name, colour, blocksTaps);
}

Text* Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 position, Vector2 size) {
    return CardUiParts::Label(parent, name, text, fontSize, position, size);
}

Button* MakeButton(Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 position, Vector2 size, Color colour) {
    Image* image = Picture(parent, name, position, size, colour, true);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(image);
    if (!caption.empty()) {
        Text* text = Label(image->transform(), "Caption", caption, 48, {0, 0}, size);
        // Stretching replaces the fixed rect that Label has just set, so the caption follows the
        // picture if that is resized later.
        text->rectTransform()->Stretch();
    }
    return button;
}

RectTransform* TopStrip(Transform& parent, const std::string& name, float height) {
    RectTransform* rect = CreateUIObject(name, &parent);
    // With anchors on both top corners the width comes from the parent, so a size delta of 0 in x
    // means exactly the parent's width, while y is the plain height. The pivot on the top edge
    // makes the strip hang down from there at position 0.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace CollectionUi
