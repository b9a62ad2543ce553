/*
 * Plays the assigned particle effect, or does nothing without one.
 */
#include "shell/AnimationEvent.h"

void AnimationEvent::OnEventAnim() {
    if (VFX) VFX->Play();
}
