#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/kit/dialog/Dialog.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

namespace Brask {

// The flat registry of the game scene's dialogs: shows, fetches and hides them by type
// (the first registered dialog that is a T, derived types included) and makes toasts.
// There is no back stack. The static operations work on Instance().
class DialogManager : public platform::Behaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kPopupMissing = "[PopupController] Popup does not exist";

    // The registry of the running scene: the first one to wake, for as long as it lives.
    static DialogManager* Instance() { return instance_.get(); }

    // Every registered screen and popup, in authored order.
    std::vector<platform::Ref<Dialog>> Dialogs;
    // The UI canvas.
    platform::Ref<platform::Transform> canvas;
    // The dialog root: parent of the authored dialogs and of the toasts.
    platform::Ref<platform::Transform> parrentAllDialog;
    // The dialog most recently made from a template (in practice the last toast).
    platform::Ref<Dialog> currentDialog;

    void Awake() override;

    // With isHideAllDialog every active dialog is hidden first (the target too, which then
    // shows again). The dialog is returned; with none the error line is logged.
    template <class T>
    static T* Show(bool isHideAllDialog, Action onShow = {}) {
        DialogManager* m = Instance();
        if (!m) {
            platform::Debug::LogError(kPopupMissing);
            return nullptr;
        }
        return m->ShowDialog<T>(isHideAllDialog, std::move(onShow));
    }
    // The first registered T, or null; logs nothing.
    template <class T>
    static T* Get() {
        DialogManager* m = Instance();
        return m ? m->GetDialog<T>() : nullptr;
    }
    // Hides the first live T, active or not; logs the error line when there is none.
    template <class T>
    static void Hide(Action onHide = {}) {
        DialogManager* m = Instance();
        if (!m) {
            platform::Debug::LogError(kPopupMissing);
            return;
        }
        m->HideDialog<T>(std::move(onHide));
    }
    // Hides every dialog active in the hierarchy, from the last entry to the first.
    static void HideAllDialog();
    // A dialog made from the template at `path` under the dialog root (CreateFormRes).
    template <class T>
    static T* Create(const std::string& path, bool isAddDialogs, bool isHideAllDialog,
                     Action onShow = {}) {
        DialogManager* m = Instance();
        if (!m) {
            platform::Debug::LogError("[PopupController] No dialog registry");
            return nullptr;
        }
        return m->CreateFormRes<T>(path, isAddDialogs, isHideAllDialog, std::move(onShow));
    }
    // A toast: replaces the one on screen, shows `message` at pointYSpawn, slides it to
    // moveY, and fades it out and destroys it delayHide seconds later. Never registered.
    static void ShowNotification(const std::string& message, float delayHide, float pointYSpawn,
                                 float moveY);

    template <class T>
    T* GetDialog() const {
        for (const auto& d : Dialogs)
            if (T* t = dynamic_cast<T*>(d.get())) return t;
        return nullptr;
    }
    template <class T>
    T* ShowDialog(bool isHideAllDialog, Action onShow = {}) {
        platform::Ref<T> dialog = GetDialog<T>();
        if (isHideAllDialog) HideAll();
        if (dialog)
            static_cast<Dialog*>(dialog.get())->Show(std::move(onShow));
        else
            platform::Debug::LogError(kPopupMissing);
        return dialog.get();
    }
    template <class T>
    T* HideDialog(Action onHide = {}) {
        if (T* dialog = GetDialog<T>()) {
            static_cast<Dialog*>(dialog)->Hide(std::move(onHide));
            return dialog;
        }
        platform::Debug::LogError(kPopupMissing);
        return nullptr;
    }
    template <class T>
    T* CreateFormRes(const std::string& path, bool isAddDialogs, bool isHideAllDialog,
                     Action onShow = {});

    // Does nothing; the HUD calls it at start-up.
    void Setup() {}
    // True when no registered dialog is active in the hierarchy.
    bool CheckAllDialogDeactive() const;
    // Rebuilds Dialogs from the direct children of the dialog root that carry a dialog,
    // naming each child after its dialog's class.
    void GetAllDialogsForChild();

private:
    void HideAll();

    inline static platform::Ref<DialogManager> instance_;
};

template <class T>
T* DialogManager::CreateFormRes(const std::string& path, bool isAddDialogs, bool isHideAllDialog,
                                Action onShow) {
    if (isHideAllDialog) HideAll();
    T* original = platform::Resources::Load<T>(path);
    if (!original) {
        platform::Debug::LogError("[PopupController] No dialog template at " + path);
        return nullptr;
    }
    T* dialog = platform::Instantiate(*original, parrentAllDialog.get());
    if (!dialog) return nullptr;
    currentDialog = dialog;
    dialog->transform().SetLocalPosition({0, 0, 0});
    dialog->gameObject().SetName(path);
    static_cast<Dialog*>(dialog)->Show(std::move(onShow));
    if (isAddDialogs) Dialogs.emplace_back(dialog);
    return dialog;
}

}  // namespace Brask
