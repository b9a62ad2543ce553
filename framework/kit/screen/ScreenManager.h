#pragma once

#include <functional>
#include <vector>

#include "framework/kit/SingletonMono.h"
#include "framework/kit/screen/UIScreen.h"

namespace Brask {

// Switches between full screens placed as its children, one at a time, with a back stack.
class ScreenManager : public SingletonMono<ScreenManager> {
public:
    std::vector<platform::Ref<UIScreen>> Screens;
    std::vector<platform::Ref<UIScreen>> backStack;
    platform::Ref<UIScreen> currentScreen;
    bool isAnimating = false;
    std::function<void(UIScreen* left, UIScreen* entered)> OnSwitchingScreens;
    std::function<void(UIScreen* entered)> OnShowingScreen;

    // Screens becomes the UIScreen of each direct child, in sibling order, each renamed to
    // its class name.
    void GetAllScreenForChild();
    // Empty back stack; every screen activated once and hidden.
    void Setup();

    template <class T>
    T* GetScreen() {
        for (auto& s : Screens)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        platform::Debug::LogError("[ScreenTransitionController] No Screen exists in List Screens");
        return nullptr;
    }

    // `immediate` has no effect.
    template <class T>
    T* Show(bool back = false, bool immediate = false) {
        (void)immediate;
        T* target = GetScreen<T>();
        if (!target) {
            platform::Debug::LogError("[ScreenController] Could not find screen in list screens ");
            return nullptr;
        }
        SwitchTo(target, back);
        return target;
    }

    void Back();
    void RefreshUI();
    void ClearBackStack() { backStack.clear(); }
    UIScreen* CurrentScreen() const { return currentScreen.get(); }

private:
    void SwitchTo(UIScreen* target, bool back);
};

}  // namespace Brask
