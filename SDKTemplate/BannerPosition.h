#pragma once

// Where a banner or medium rectangle is anchored.
enum class BannerPosition : int { Top = 0, Bottom = 1 };

// "Top" or "Bottom".
inline const char* ToString(BannerPosition position) {
    return position == BannerPosition::Top ? "Top" : "Bottom";
}
