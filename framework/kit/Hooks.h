#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace Brask {

// A hook: one call that a lower layer makes into a higher one, installed by the game scene.
// Hooks are grouped in a plain struct owned by the caller's layer, one set per engine.

// The names among `hooks` whose function is empty, for the check that the program installs
// every hook of a struct.
inline std::vector<std::string_view> UnsetHooks(
    std::initializer_list<std::pair<std::string_view, bool>> hooks) {
    std::vector<std::string_view> unset;
    for (const auto& [name, set] : hooks)
        if (!set) unset.push_back(name);
    return unset;
}

// Runs `hook` when it is installed; an empty hook does nothing.
template <class... Args>
void RunHook(const std::function<void(Args...)>& hook, Args... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace Brask
