/*
 * Start-up first finds and sets up the dialog registry, then chooses a first screen from gold and
 * mini-game count, and last adds the gold counter and the canvas scaling.
 */
#include "home/HUDManager.h"

#include "cards/IngameCardBoxDialog.h"
#include "data/DataManager.h"
#include "home/HomeUI.h"
#include "minigames/GameCollectionManager.h"
#include "platform/ui/Canvas.h"
#include "services/GameGlobalManager.h"
#include "shell/GoldUI.h"

using Brask::DialogManager;

void HUDManager::Init() {
    if (!Dialog) Dialog = platform::FindObjectOfType<DialogManager>();
    if (Dialog) Dialog->Setup();

    DataManager* data = DataManager::Instance();
    // With 4 gold and 4 mini-games the card box opens; a fifth of either brings the home screen.
    if (HomeComesFirst(data->resData->Gold(), data->CountPlayMiniGame())) {
        DialogManager::Show<HomeUI>(false);
    } else {
        if (auto* box = DialogManager::Show<IngameCardBoxDialog>(true)) {
            box->ShowCardBox();
            box->ShowOnlyButtonMinigame();
        }
        if (platform::GameObject* model = GameCollectionManager::Instance()->homeModel.get())
            model->SetActive(true);
    }

    // Comes after the first screen, because showing the card box with true hides the other
    // dialogs.
    _goldUI = DialogManager::Show<GoldUI>(false);
    if (_goldUI) _goldUI->UpdateUI(data->resData->Gold());
    SetMatchCanvas(GameGlobalManager::isIpad() ? 1 : 0);
}

void HUDManager::SetMatchCanvas(int value) {
    if (!Dialog) return;
    if (auto* canvas = Dialog->GetComponent<platform::Canvas>())
        canvas->matchWidthOrHeight = static_cast<float>(value);
}
