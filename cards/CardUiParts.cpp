/*
 * Creates UI objects under a given parent and sets their rect, colour, text and tap behaviour
 * before handing them back. Fixed pieces get a size and an anchored position, while stretched ones
 * take their extent from the parent. A button is composed from the picture and the label, so a
 * change to either of those reaches buttons too.
 */
#include "cards/CardUiParts.h"

using namespace platform;

namespace CardUiParts {

RectTransform* Node(Transform& parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform* rt = CreateUIObject(name, &parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

RectTransform* StretchedNode(Transform& parent, const std::string& name) {
    RectTransform* rt = CreateUIObject(name, &parent);
    rt->Stretch();
    return rt;
}

Image* Picture(Transform& parent, const std::string& name, Vector2 position, Vector2 size,
               Color colour, bool blocksTaps) {
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->SetSizeDelta(size);
    image->rectTransform()->SetAnchoredPosition(position);
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
    return image;
}

Image* Backdrop(Transform& parent, const std::string& name, Color colour, bool blocksTaps) {
    Image* image = CreateUIObject<Image>(name, &parent);
    image->rectTransform()->Stretch();
    image->SetColor(colour);
    image->SetRaycastTarget(blocksTaps);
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
    // Otherwise a caption lying over a button's picture could catch the tap meant for the button.
    label->SetRaycastTarget(false);
    return label;
}

Button* MakeButton(Transform& parent, const std::string& name, const std::string& caption,
                   Vector2 position, Vector2 size, Color colour) {
    // The picture has to block taps, because it is the graphic through which the pointer reaches
    // the button.
    Image* image = Picture(parent, name, position, size, colour, true);
    Button* button = image->gameObject().AddComponent<Button>();
    // The label gets the button's full size at offset 0, which puts its centred text in the middle
    // of the picture. An empty caption creates no child object at all.
    if (!caption.empty()) Label(image->transform(), "Caption", caption, 52, {0, 0}, size);
    return button;
}

}  // namespace CardUiParts
