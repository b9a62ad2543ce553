/*
 * Switches a screen's game object on and off and maintains its list of elements, whose order
 * decides which one the header's lookups by type find first.
 */
#include "framework/kit/screen/UIScreen.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Brask {

void UIScreen::Show() {
    gameObject().SetActive(true);
}
void UIScreen::Hide() {
    gameObject().SetActive(false);
}

void UIScreen::AddElementToList(ElementUI* element) {
    // Adding an element twice leaves it at its first position.
    for (auto& e : elementUIList)
        if (e.get() == element) return;
    elementUIList.emplace_back(element);
}

void UIScreen::RemoveElementToList(ElementUI* element) {
    auto it = std::find_if(elementUIList.begin(), elementUIList.end(),
                           [&](const auto& e) { return e.get() == element; });
    // An element not in the list is ignored; currentElementUI is not touched either way.
    if (it != elementUIList.end()) elementUIList.erase(it);
}

}  // namespace Brask
