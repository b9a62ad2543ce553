/*
 * Adds a click sound to the button; the base call must stay, as it does the actual click handling.
 */
#include "shell/CustomizeButton.h"

#include "shell/AudioManager.h"

void CustomizeButton::OnPointerClick(platform::PointerEventData& data) {
    AudioManager::Instance()->PlayOneShot("ui_click", 1, 1);
    platform::Button::OnPointerClick(data);
}
