#pragma once

#include <map>
#include <type_traits>
#include <vector>

#include "framework/engine/ui/BaseItem.h"
#include "framework/engine/ui/ILayoutGroup.h"
#include "framework/engine/ui/LumoEventObject.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Objects.h"

namespace WispEngine::UI {

// A list view: binds a list of records to a pool of item views. Each paint hides every
// view, then binds one view per record, in order: with findExistData the view already
// bound to that same record, otherwise (and for new records) the first view not yet used
// in this paint, else a new copy of prefabItem under attachMent. The pool only grows;
// idle views stay deactivated under attachMent and keep their last record.
//
// TData is the record handle (a pointer or shared pointer: records match by identity,
// null is "no record"); TItem derives from BaseItem<TData>. The action lists are handed
// to every bound view by copy, so the scene-wired (persistent) listeners travel with them.
template <class TItem, class TData>
class BaseBox : public platform::Behaviour {
    static_assert(std::is_base_of_v<BaseItem<TData>, TItem>, "TItem is a BaseItem<TData>");

public:
    // Parent of the item views; carries the layout components.
    platform::Ref<platform::GameObject> attachMent;
    // Copied when the pool runs out.
    platform::Ref<TItem> prefabItem;
    // Reuse the view already bound to the same record (off: the pool is used in order).
    bool findExistData = false;
    std::vector<LumoEventObject> onDataAction;
    std::vector<LumoEventObject> onItemClick;
    // The view bound to each non-null record in the last paint.
    std::map<TData, platform::Ref<TItem>> Item;

    // With an empty data source the views already in the pool are hidden.
    void Awake() override {
        if (_infos.empty()) DeactivateActiveViews();
    }

    // The stored list itself.
    virtual std::vector<TData>& DataSource() { return _infos; }
    // Stores the list and repaints; coming from an empty list, first deactivates the
    // active views.
    virtual void SetDataSource(std::vector<TData> list) {
        if (_infos.empty()) DeactivateActiveViews();
        _infos = std::move(list);
        repaint();
    }

    void repaint() {
        Item.clear();
        for (auto& ref : items) {
            TItem* view = ref.get();
            if (!view) continue;
            view->Dirty = !view->Using;
            view->Using = false;
            view->hide();
        }
        const std::vector<TData> source = DataSource();
        if (findExistData) {
            for (size_t i = source.size(); i-- > 0;)
                if (source[i])
                    if (TItem* view = obtainItemExistData(source[i])) view->Using = true;
        }
        for (size_t i = 0; i < source.size(); ++i) {
            const TData& record = source[i];
            TItem* view = record && findExistData ? obtainItemExistData(record) : nullptr;
            if (view) {
                Item[record] = view;
                view->Index = static_cast<int>(i);
                setDataItem(record, view);
                view->onDataAction = onDataAction;
                view->onItemAction = onItemClick;
            } else {
                view = obtainItemNewData(record, static_cast<int>(i));
                if (!view) continue;
                if (record) Item[record] = view;
            }
            view->show(!isItemEffect());
            view->Using = true;
        }
        if (attachMent) resortItem();
    }

    // The pool.
    std::vector<platform::Ref<TItem>>& Items() { return items; }
    void SetItems(std::vector<platform::Ref<TItem>> pool) { items = std::move(pool); }
    // The pooled views whose object is itself active, in pool order.
    std::vector<TItem*> GetItemsActive() const {
        std::vector<TItem*> out;
        for (const auto& ref : items)
            if (TItem* view = ref.get(); view && IsActive(view)) out.push_back(view);
        return out;
    }

    virtual void setDataItem(TData pData, TItem* pItem) {
        pItem->parentBox = &transform();
        pItem->SetData(std::move(pData));
    }
    // Called for each view bound anew or shown again after being idle.
    virtual void showNewItem(TItem* pItem) { (void)pItem; }
    // Views are shown with show(!isItemEffect()).
    virtual bool isItemEffect() { return false; }
    // Reposition() of every layout component on attachMent, in component order.
    virtual void resortItem() {
        if (!attachMent) return;
        for (ILayoutGroup* group : attachMent->GetComponents<ILayoutGroup>()) group->Reposition();
    }

protected:
    // The first pooled view bound to that very record, marked in use.
    TItem* obtainItemExistData(const TData& pData) {
        for (auto& ref : items) {
            TItem* view = ref.get();
            if (!view || !(view->Data() == pData)) continue;
            view->Using = true;
            if (view->Dirty) showNewItem(view);
            return view;
        }
        return nullptr;
    }

    // The first view not in use in this paint, else a new copy of the template.
    TItem* obtainItemNewData(const TData& pData, int index) {
        for (auto& ref : items) {
            TItem* view = ref.get();
            if (!view || view->Using) continue;
            view->Index = index;
            view->Dirty = true;
            setDataItem(pData, view);
            view->onDataAction = onDataAction;
            view->onItemAction = onItemClick;
            showNewItem(view);
            return view;
        }
        if (!prefabItem) {
            platform::Debug::LogError("BaseBox: no item template for a record beyond the pool");
            return nullptr;
        }
        TItem* view = platform::Instantiate(*prefabItem,
                                            attachMent ? &attachMent->transform() : nullptr, false);
        if (!view) return nullptr;
        view->Index = index;
        view->Dirty = true;
        setDataItem(pData, view);
        showNewItem(view);
        view->onDataAction = onDataAction;
        view->onItemAction = onItemClick;
        items.emplace_back(view);
        return view;
    }

    std::vector<TData> _infos;
    std::vector<platform::Ref<TItem>> items;

private:
    static bool IsActive(const TItem* view) { return view->gameObject().activeSelf(); }

    void DeactivateActiveViews() {
        for (auto& ref : items)
            if (TItem* view = ref.get(); view && IsActive(view))
                view->gameObject().SetActive(false);
    }
};

}  // namespace WispEngine::UI
