#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "services/DictionaryObject.h"

class CategoryItem;

// A data asset naming a thing the shop sells or gives: its id, its kind, and its names,
// descriptions, icons and models by state. Entry 0 of each list is the fallback state.
class BaseAbstractItem : public platform::Object {
public:
    static constexpr const char* kDefaultState = "Default";

    std::string ID;
    std::vector<DictionaryString> Names;
    std::vector<DictionaryString> Descriptions;
    std::vector<DictionarySprite> Icons;
    std::vector<DictionaryGameObject> Models;
    platform::Ref<CategoryItem> categoryItem;

    // A new asset: one empty "Default" entry in each list.
    BaseAbstractItem();

    virtual std::string ToString() const { return ID; }
    virtual void OnEnable() {}
    // The first icon; none when there is no icon entry.
    virtual platform::Sprite* Icon() const;

    // The first name; "null" when there is no name entry.
    std::string Name() const;
    platform::GameObject* Model() const;
    // The first description; empty when there is none.
    std::string Description() const;

    // The entry of that state (exact text), else entry 0; none when the list is empty.
    std::optional<std::string> GetName(std::string_view state) const;
    std::optional<std::string> GetDescription(std::string_view state) const;
    platform::Sprite* GetIcon(std::string_view state) const;
    platform::GameObject* GetModel(std::string_view state) const;
    // The icon entry of that state; no fallback.
    const DictionarySprite* GetIconDict(std::string_view state) const;
    // Icons[index]; none outside the list.
    platform::Sprite* GetIcon(int index) const;

    void UpdateDatabase() {}
    void ChangeCategory() {}
    void OnDestroy() {}
};
