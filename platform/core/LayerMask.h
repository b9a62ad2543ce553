#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Layer names by index (32 layers) and bit masks over them.
struct LayerMask {
    int value = 0;

    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, std::string name);

    static constexpr int Everything = ~0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)); }
};

}  // namespace platform
