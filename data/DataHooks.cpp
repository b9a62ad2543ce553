/*
 * Keeps the hook set as an engine extension and lists by name the hooks still empty.
 */
#include "data/DataHooks.h"

#include "framework/kit/Hooks.h"
#include "platform/core/Engine.h"

DataHooks& DataHooks::Current() {
    return platform::Engine::Current().Extension<DataHooks>();
}

std::vector<std::string_view> DataHooks::Unset() const {
    return Brask::UnsetHooks({{"makeTopRanks", bool(makeTopRanks)}});
}
