/*
 * Builds UI objects in code: a function creates an object under the given parent, sets its
 * rectangle and look, and returns a pointer for the caller to go on configuring. The richer pieces
 * rest on the simpler ones: SpriteButton calls Picture, which calls Panel, and then adds a Button
 * and, for non-empty text, a Label. No state is kept here between calls.
 */
#include "ui/UiPrefabs.h"

#include "platform/ui/TextAnchor.h"

using namespace platform;

namespace UiPrefabs {

RectTransform* Node(Transform& parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* rt = CreateUIObject(name, &parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* Stretched(Transform& parent, const std::string& name) {
    RectTransform* rt = CreateUIObject(name, &parent);
    rt->Stretch();
    return rt;
}

Image* Backdrop(Transform& parent, const std::string& name, Color colour, bool blocksTaps) {
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->Stretch();
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Image* Panel(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
             Color colour, bool blocksTaps) {
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->SetSizeDelta(size);
    image->rectTransform()->SetAnchoredPosition(position);
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Image* Picture(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
               const std::string& sprite, bool blocksTaps, Color colour) {
    Image* image = Panel(parent, name, position, size, colour, blocksTaps);
    if (!sprite.empty()) image->SetSprite(NamedSprite(sprite));
    return image;
}

Text* Label(Transform& parent, const std::string& name, const std::string& text, int fontSize,
            Vector2 position, Vector2 size) {
    Text* label = CreateUIObject<Text>(name, &parent);
    label->rectTransform()->SetSizeDelta(size);
    label->rectTransform()->SetAnchoredPosition(position);
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The text would otherwise take the taps meant for the button beneath it, since SpriteButton
    // lays it over the whole image.
    label->SetRaycastTarget(false);
    return label;
}

Button* SpriteButton(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
                     const std::string& sprite, const std::string& text, int fontSize) {
    // Passes true against Picture's default of false, because this image is what receives the
    // button's taps.
    Image* image = Picture(parent, name, position, size, sprite, true);
    auto* button = image->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(image);
    if (!text.empty()) {
        Text* label = Label(image->transform(), "Label", text, fontSize, {0, 0}, size);
        // Replaces the fixed size just given to Label, so the text area follows the button if that
        // is resized later.
        label->rectTransform()->Stretch();
    }
    return button;
}

RectTransform* TopStrip(Transform& parent, const std::string& name, float height) {
    RectTransform* rect = CreateUIObject(name, &parent);
    // Anchors on both top corners make the width follow the parent, so a size delta of 0 in x
    // means exactly the parent's width. The pivot on the top edge makes the strip hang down from
    // it: height 200 under a parent 1080 wide gives 1080 x 200.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, height});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

Sprite* NamedSprite(const std::string& name) {
    return Sprite::Create(name, {0, 0, 128, 128});
}

}  // namespace UiPrefabs
