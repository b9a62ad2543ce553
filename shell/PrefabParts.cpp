/*
 * Builds UI objects in layers: Place creates, sizes and positions a rectangle, Picture and Label
 * put one graphic component on it, and LabelledButton adds a Button to a Picture and, if there is
 * text, a Label below it. The typed results lead back to the new object through gameObject(),
 * which is how one builder extends what another made.
 */
#include "shell/PrefabParts.h"

#include "platform/ui/Sprite.h"

namespace shellprefab {

using namespace platform;

RectTransform* Place(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    RectTransform* rt = CreateUIObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* Stretched(const std::string& name, Transform* parent) {
    RectTransform* rt = CreateUIObject(name, parent);
    rt->Stretch();
    return rt;
}

Sprite* NamedSprite(const std::string& name) {
    return Sprite::Create(name, {0, 0, 128, 128});
}

Image* Picture(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
               const std::string& sprite, bool hit, Color color) {
    Image* image = Place(name, parent, pos, size)->gameObject().AddComponent<Image>();
    // With an empty name SetSprite is not called, so the image shows only its colour.
    if (!sprite.empty()) image->SetSprite(NamedSprite(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(hit);
    return image;
}

Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
            const std::string& text, int fontSize) {
    Text* label = Place(name, parent, pos, size)->gameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // Otherwise text lying over a button would be a pointer target of its own.
    label->SetRaycastTarget(false);
    return label;
}

Button* LabelledButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const std::string& sprite, const std::string& text) {
    Image* image = Picture(name, parent, pos, size, sprite, true);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(image);
    if (!text.empty()) {
        Text* label = Label("Label", &image->transform(), {0, 0}, size, text);
        // The label takes the whole area of the button; the size passed to Label is only its
        // starting size.
        label->rectTransform()->Stretch();
    }
    return button;
}

}  // namespace shellprefab
