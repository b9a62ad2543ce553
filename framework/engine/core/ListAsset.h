#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace WispEngine::Core {

// A data asset holding a list of shared values.
template <class E>
class ListAsset : public platform::Object {
public:
    std::vector<E> items;

    // Runs when the engine has loaded the asset.
    virtual void OnAfterDeserialize() {}

protected:
    ListAsset() = default;
};

}  // namespace WispEngine::Core
