/*
 * Shows and grows a mouth sprite on each onVocal event, then shrinks and hides it through two
 * chained Invoke timers, which a new vocal cancels and restarts.
 */
#include "ui/SpeechBubbleMouth.h"

#include "platform/core/Transform.h"
#include "ui/Tweener.h"

namespace Brask {

void SpeechBubbleMouth::Awake() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // The scale found at Awake is the open size, so it must be read before the next line
    // overwrites it.
    openScale = transform().localScale();
    transform().SetLocalScale(closedScale);
    if (speechBubble) speechBubble->onVocal.AddListener(this, &SpeechBubbleMouth::OpenMouth);
}

void SpeechBubbleMouth::OpenMouth() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    Tweener::ScaleToQuad(&transform(), openScale, openSpeed, 0.0f);
    CancelInvoke("CloseMouth");
    // A hide left over from an earlier close would otherwise blank the mouth while it is opening.
    CancelInvoke("AfterClose");
    Invoke(
        "CloseMouth", [this] { CloseMouth(); }, closeDelay);
    if (hideOnOpen) hideOnOpen->SetActive(false);
}

void SpeechBubbleMouth::CloseMouth() {
    Tweener::ScaleToQuad(&transform(), closedScale, closeSpeed, 0.0f);
    CancelInvoke("AfterClose");
    // closeSpeed is the tween's duration in seconds, so hiding waits out the shrink.
    Invoke(
        "AfterClose", [this] { AfterClose(); }, closeSpeed);
}

void SpeechBubbleMouth::AfterClose() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (hideOnOpen) hideOnOpen->SetActive(true);
}

}  // namespace Brask
