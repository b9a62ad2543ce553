/*
 * Adds up frame time while the hold flag is set, scales a progress bar from it, and raises
 * Completed when the total passes timeCompleted. Letting go resets the total but not isCompleted,
 * which here only Start clears.
 */
#include "ui/kit/HoldButtonInTime.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "ui/Tweener.h"

namespace Brask {

void HoldButtonInTime::Start() {
    transform().SetLocalScale(hiddenSize);
    isCompleted = false;
}

void HoldButtonInTime::Update() {
    // Keyboard mode polls the flag anew each frame; in Button mode it keeps what the pointer
    // handlers last set.
    if (TypeHold == ETypeHold::Keyboard)
        isProgress = platform::Input::GetKey(platform::KeyCode::Escape);
    if (isProgress) {
        Tweener::ScaleToBounceOut(&transform(), {1, 1, 1}, speed, 0);
        escHeldFor += platform::Time::deltaTime();
        CancelInvoke("HideText");
        Invoke(
            "HideText", [this] { HideText(); }, 2);
    } else {
        escHeldFor = 0;
    }
    if (escHeldFor > timeCompleted && !isCompleted) {
        isCompleted = true;
        OnCompleted();
    }
    if (bar) bar->SetLocalScale({escHeldFor / timeCompleted, 1, 1});
}

}  // namespace Brask
