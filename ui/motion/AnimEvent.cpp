/*
 * Plays the assigned particle system, or does nothing when none is set.
 */
#include "ui/motion/AnimEvent.h"

void AnimEvent::PlayFx() {
    if (fx) fx->Play();
}
