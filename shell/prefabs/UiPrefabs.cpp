/*
 * Creates images and texts as children of a given parent, then sets their geometry, colour and tap
 * handling. The templates in the header build on these functions and add components to the objects
 * returned.
 */
#include "shell/prefabs/UiPrefabs.h"

#include "platform/ui/TextAnchor.h"

using namespace platform;

namespace UiPrefabs {

Image* FullScreen(Transform& parent, const std::string& name, Color colour, bool blocksTaps) {
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->Stretch();
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Image* Panel(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
             Color colour) {
    // The raycast flag keeps the Image default here, unlike in FullScreen.
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->SetSizeDelta(size);
    image->rectTransform()->SetAnchoredPosition(position);
    image->SetColor(colour);
    return image;
}

Text* Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 position, Vector2 size) {
    Text* label = CreateUIObject<Text>(name, &parent);
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // MakeButton lays its caption over the whole button, so a label that took taps would keep them
    // from the button.
    label->SetRaycastTarget(false);
    label->rectTransform()->SetSizeDelta(size);
    label->rectTransform()->SetAnchoredPosition(position);
    return label;
}

}  // namespace UiPrefabs
