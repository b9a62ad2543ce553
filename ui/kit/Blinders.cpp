/*
 * Opens and closes two panels by tweening their x scale, with isOpen changing when a move starts,
 * ahead of the delayed completion call.
 */
#include "ui/kit/Blinders.h"

#include "ui/Tweener.h"

namespace Brask {

void Blinders::Start() {
    isOpen = startsOpen;
    // Panels that start open keep the scale they already have, and openAtStart is not consulted.
    if (startsOpen) return;
    if (left) left->SetLocalScale({1, 1, 1});
    if (right) right->SetLocalScale({1, 1, 1});
    if (openAtStart)
        Invoke(
            "Open", [this] { Open(); }, 0.5f);
}

void Blinders::ScaleCurtains(platform::Vector3 scale) {
    for (platform::Transform* t : {left.get(), right.get()})
        if (t) Tweener::ScaleToBounceOut(t, scale, duration, 0);
}

void Blinders::Close() {
    if (!isOpen) return;
    ScaleCurtains({1, 1, 1});
    // At the default duration of 0.3 s this fires after 0.18 s, before the tween's full time is
    // up.
    Invoke(
        "CloseCloseCompleted", [this] { CloseCloseCompleted(); }, duration * 0.6f);
    isOpen = false;
}

void Blinders::Open() {
    ScaleCurtains({0, 1, 1});
    Invoke(
        "OpenCloseCompleted", [this] { OpenCloseCompleted(); }, duration * 0.6f);
    isOpen = true;
}

}  // namespace Brask
