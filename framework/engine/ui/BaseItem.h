#pragma once

#include <any>
#include <vector>

#include "framework/engine/ui/LumoEventObject.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace WispEngine::UI {

// One item view of a list view, bound to one record. T is the record handle: a pointer
// or shared pointer, so records are matched by identity and "none" is null.
template <class T>
class BaseItem : public platform::Behaviour {
public:
    // Invoked with the record.
    std::vector<LumoEventObject> onDataAction;
    // Invoked with the view itself (as platform::Object*).
    std::vector<LumoEventObject> onItemAction;
    // The box that bound the view.
    platform::Ref<platform::Transform> parentBox;
    // Bound in the current paint.
    bool Using = false;
    // Bound anew, or shown again after being idle, in the current paint.
    bool Dirty = false;
    // Position of its record in the data source.
    int Index = 0;

    const T& Data() const { return _data; }
    void SetData(T value) { setData(std::move(value)); }

    // Binds the record set in the scene, if any.
    void Start() override {
        if (_initData) setData(_initData);
    }
    // Stores the record; views override it to fill their labels and icons.
    virtual void setData(T data) { _data = std::move(data); }
    virtual void Refresh() { setData(_data); }
    virtual void executeFirst() { executeIndex(0); }
    void executeSecond() { executeIndex(1); }
    // Entry `index` of each action list, where the list has one: the data action with the
    // record, then the item action with this view.
    void executeIndex(int index) {
        if (index < 0) return;
        const auto i = static_cast<size_t>(index);
        if (i < onDataAction.size()) onDataAction[i].Invoke(std::any(_data));
        if (i < onItemAction.size())
            onItemAction[i].Invoke(std::any(static_cast<platform::Object*>(this)));
    }
    // Activates the view; the flag has no effect here.
    virtual void show(bool imediately) {
        (void)imediately;
        gameObject().SetActive(true);
    }
    virtual void hide() { gameObject().SetActive(false); }

    const T& initData() const { return _initData; }
    void SetInitData(T value) { _initData = std::move(value); }

protected:
    T _data{};
    T _initData{};
};

}  // namespace WispEngine::UI
