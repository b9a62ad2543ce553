#pragma once

namespace WispEngine::UI {

// A grid cell width used when the last row holds `col` cells.
struct VariantSizeWithQuantity {
    int col = 0;
    float size = 0;
};

}  // namespace WispEngine::UI
