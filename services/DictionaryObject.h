#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

// One state-keyed entry of an item asset: the value an item shows in that state.
template <class T>
struct DictionaryObject {
    std::string state;
    T value{};

    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }
};

struct DictionaryString : DictionaryObject<std::string> {};
struct DictionarySprite : DictionaryObject<platform::Ref<platform::Sprite>> {};
struct DictionaryGameObject : DictionaryObject<platform::Ref<platform::GameObject>> {};
