/*
 * Collects the child screens, puts them in a hidden starting state and moves between them. Show
 * and Back both end in SwitchTo, which hides the current screen, records it on the back stack
 * unless going back, and shows the target. GetAllScreenForChild or the owner must fill Screens
 * before Setup, Show or RefreshUI has anything to work on.
 */
#include "framework/kit/screen/ScreenManager.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Brask {

namespace {

// The plain class name of an object's run-time type.
std::string ClassName(const UIScreen& screen) {
    if (const std::string* n = platform::detail::RegisteredTypeName(typeid(screen))) return *n;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with std::free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && full ? full.get() : typeid(screen).name();
    // Drops the namespace or outer class: "Game::Shop" becomes "Shop".
    std::size_t sep = name.rfind("::");
    return sep == std::string::npos ? name : name.substr(sep + 2);
}

}  // namespace

void ScreenManager::GetAllScreenForChild() {
    std::vector<platform::Ref<UIScreen>> found;
    for (int i = 0; i < transform().childCount(); ++i) {
        platform::GameObject& child = transform().GetChild(i)->gameObject();
        UIScreen* screen = child.GetComponent<UIScreen>();
        if (!screen) continue;
        if (std::any_of(found.begin(), found.end(),
                        [&](const auto& s) { return s.get() == screen; }))
            continue;
        child.SetName(ClassName(*screen));
        found.emplace_back(screen);
    }
    Screens = std::move(found);
}

void ScreenManager::Setup() {
    backStack.clear();
    for (auto& s : Screens) {
        if (!s) continue;
        // Activation comes first so that Hide, which a screen may override, runs on an active
        // object.
        s->gameObject().SetActive(true);
        s->Hide();
    }
}

void ScreenManager::SwitchTo(UIScreen* target, bool back) {
    platform::Debug::Log("[ScreenController] Showing screen " + target->gameObject().name());
    if (UIScreen* current = currentScreen.get()) {
        current->Hide();
        // From A, showing B pushes A; Back then pops A and calls this with back true, so B is not
        // pushed and the two cannot alternate forever.
        if (!back) backStack.emplace_back(current);
        // Skipped for the very first screen, which has nothing to leave; at this point the old
        // screen is hidden and the target not yet shown.
        if (OnSwitchingScreens) OnSwitchingScreens(current, target);
    }
    target->Show();
    currentScreen = target;
    if (OnShowingScreen) OnShowingScreen(target);
}

void ScreenManager::Back() {
    if (backStack.empty()) {
        platform::Debug::LogWarning(
            "[ScreenController] There is no screen on the back stack to go back to.");
        return;
    }
    // Copied before the pop, which destroys the stack's own entry.
    platform::Ref<UIScreen> previous = backStack.back();
    backStack.pop_back();
    // An entry that no longer refers to a screen is used up without switching; older entries are
    // not tried.
    if (previous) SwitchTo(previous.get(), true);
}

void ScreenManager::RefreshUI() {
    for (auto& s : Screens)
        if (s) s->RefreshUI();
}

}  // namespace Brask
