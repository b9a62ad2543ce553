/*
 * Shows or hides an element by switching its whole game object on or off.
 */
#include "framework/kit/screen/ElementUI.h"

#include "platform/core/GameObject.h"

void ElementUI::Show() {
    gameObject().SetActive(true);
}
void ElementUI::Hide() {
    gameObject().SetActive(false);
}
