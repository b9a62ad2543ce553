#include "cards/CollectionUi.h"

#include "platform/core/GameObject.h"

using namespace platform;

namespace CollectionUi {

Image* Picture(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
               Color colour, bool blocksTaps) {
    auto* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->SetAnchoredPosition(position);
    image->rectTransform()->SetSizeDelta(size);
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Image* Cover(Transform& parent, const std::string& name, Color colour, bool blocksTaps) {
    auto* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->Stretch();
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Text* Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 position, Vector2 size) {
    auto* label = CreateUIObject<Text>(name, &parent);
    label->rectTransform()->SetAnchoredPosition(position);
    label->rectTransform()->SetSizeDelta(size);
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

Button* MakeButton(Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 position, Vector2 size, Color colour) {
    Image* image = Picture(parent, name, position, size, colour, true);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(image);
    if (!caption.empty()) {
        Text* text = Label(image->transform(), "Caption", caption, 48, {0, 0}, size);
        text->rectTransform()->Stretch();
    }
    return button;
}

RectTransform* TopStrip(Transform& parent, const std::string& name, float height) {
    RectTransform* rect = CreateUIObject(name, &parent);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

}  // namespace CollectionUi
