/*
 * Tracks the dialogs found under a root transform, hides them together and shows short
 * notifications. GetAllDialogsForChild fills the list that HideAll and CheckAllDialogDeactive then
 * walk. The static calls go through Instance() and cope with there being no manager.
 */
#include "framework/kit/dialog/DialogManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "framework/kit/dialog/NotificationDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"

namespace Brask {
namespace {

// The plain class name of an object's run-time type.
std::string ClassName(const platform::Object& o) {
    // A registered name takes priority; otherwise the compiler's type name is demangled, or used
    // raw if that fails.
    if (const std::string* n = platform::detail::RegisteredTypeName(typeid(o))) return *n;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : typeid(o).name();
    // Searches backwards from the first '<', so a '::' inside template arguments is not taken as
    // the separator: 'A::Box<B::C>' gives 'Box<B::C>'.
    const size_t sep = full.rfind("::", full.find('<'));
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace

void DialogManager::Awake() {
    // The first manager to wake keeps the place; later ones do not replace it.
    if (!instance_) instance_ = this;
}

void DialogManager::HideAllDialog() {
    if (DialogManager* m = Instance()) m->HideAll();
}

void DialogManager::HideAll() {
    // The list is read again at each index: a Hide override may change it.
    for (int i = static_cast<int>(Dialogs.size()) - 1; i >= 0; --i) {
        // An earlier Hide may have shortened the list, so the index is checked again before use.
        if (i >= static_cast<int>(Dialogs.size())) continue;
        Dialog* d = Dialogs[static_cast<size_t>(i)].get();
        if (d && d->gameObject().activeInHierarchy()) d->Hide({});
    }
}

void DialogManager::ShowNotification(const std::string& message, float delayHide, float pointYSpawn,
                                     float moveY) {
    DialogManager* m = Instance();
    if (!m) {
        platform::Debug::LogError("[PopupController] No dialog registry");
        return;
    }
    // Compares the exact run-time type, so a class derived from NotificationDialog is not
    // destroyed here. Removing the current notification first keeps it from overlapping the new
    // one.
    if (Dialog* current = m->currentDialog.get();
        current && typeid(*current) == typeid(NotificationDialog))
        platform::Destroy(&current->gameObject());
    auto* toast =
        m->CreateFormRes<NotificationDialog>(NotificationDialog::kResourcePath, false, false, {});
    if (toast) toast->ShowNotification(message, delayHide, pointYSpawn, moveY);
}

bool DialogManager::CheckAllDialogDeactive() const {
    // Empty references count as inactive, and an empty list gives true.
    return std::none_of(Dialogs.begin(), Dialogs.end(), [](const platform::Ref<Dialog>& d) {
        return d && d->gameObject().activeInHierarchy();
    });
}

// Rebuilds the list from the root's direct children only; deeper dialogs are not found. Without a
// root the list ends up empty. Each dialog's object is also renamed to its class name.
void DialogManager::GetAllDialogsForChild() {
    Dialogs.clear();
    platform::Transform* root = parrentAllDialog.get();
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        platform::GameObject& child = root->GetChild(i)->gameObject();
        Dialog* d = child.GetComponent<Dialog>();
        if (!d) continue;
        if (std::find(Dialogs.begin(), Dialogs.end(), platform::Ref<Dialog>(d)) != Dialogs.end())
            continue;
        child.SetName(ClassName(*d));
        Dialogs.emplace_back(d);
    }
}

}  // namespace Brask
