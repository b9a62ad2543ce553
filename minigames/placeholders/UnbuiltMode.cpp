/*
 * Init and StartGame both go straight to BackToHub, which opens the hub dialog, shows the toast
 * and removes this object last; neither runs its callback.
 */
#include "minigames/placeholders/UnbuiltMode.h"

#include "framework/kit/dialog/DialogManager.h"
#include "minigames/MiniGameDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

void UnbuiltMode::Init(Action /*onInit*/) {
    BackToHub();
}

void UnbuiltMode::StartGame(Action /*onStart*/) {
    BackToHub();
}

void UnbuiltMode::Destroyed(Action onDestroy) {
    // Runs while the object still exists.
    if (onDestroy) onDestroy();
    platform::Destroy(&gameObject());
}

void UnbuiltMode::BackToHub() {
    Brask::DialogManager::Show<MiniGameDialog>(true);
    Brask::DialogManager::ShowNotification(kMessage, 1, -300, 0);
    Destroyed();
}
