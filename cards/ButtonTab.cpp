/*
 * Switches a tab's look between on and off, skipping unassigned parts.
 */
#include "cards/ButtonTab.h"

void ButtonTab::SetBtnState(bool isTurnOn) {
    if (image) image->SetColor({1, 1, 1, isTurnOn ? 1.0f : 0.0f});
    if (on) on->SetActive(isTurnOn);
    if (off) off->SetActive(!isTurnOn);
}
