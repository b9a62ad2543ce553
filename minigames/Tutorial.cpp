/*
 * Gives hints their defaults: InitTut completes at once, visibility is object activity.
 */
#include "minigames/Tutorial.h"

#include "platform/core/GameObject.h"

void Tutorial::InitTut(Action cb) {
    if (cb) cb();
}

void Tutorial::Show() {
    gameObject().SetActive(true);
}

void Tutorial::Hide() {
    gameObject().SetActive(false);
}
