#pragma once

#include <vector>

#include "framework/kit/screen/ElementUI.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

namespace Brask {

// A full screen of the screen switcher, with sub-elements it can show by type.
class UIScreen : public platform::Behaviour {
public:
    std::vector<platform::Ref<ElementUI>> elementUIList;
    platform::Ref<ElementUI> currentElementUI;

    virtual void Show();
    virtual void Hide();
    virtual void RefreshUI() {}

    void AddElementToList(ElementUI* element);
    void RemoveElementToList(ElementUI* element);

    template <class T>
    T* GetElement() {
        if (T* e = FirstOf<T>()) return e;
        platform::Debug::LogError("[ElementUIList] No element exists in List");
        return nullptr;
    }

    // Shows the first element of type T; the others are left as they are.
    template <class T>
    T* ShowElement() {
        T* e = FirstOf<T>();
        if (!e) return nullptr;
        e->Show();
        currentElementUI = e;
        return e;
    }

private:
    template <class T>
    T* FirstOf() {
        for (auto& e : elementUIList)
            if (auto* t = dynamic_cast<T*>(e.get())) return t;
        return nullptr;
    }
};

}  // namespace Brask
