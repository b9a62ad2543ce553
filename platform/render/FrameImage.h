#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

// An RGBA picture of 8 bits per channel; row 0 is the top row, as an image file stores it.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    FrameImage() = default;
    FrameImage(int w, int h, Color32 fill = {0, 0, 0, 255});

    // (x, y) from the top-left corner; outside reads as clear.
    Color32 At(int x, int y) const;
    // Blends the colour over the pixel (source over); outside is ignored.
    void Blend(int x, int y, Color32 c);
};

// PNG bytes of the image, or empty with the reason in error.
std::string EncodePng(const FrameImage& image, std::string* error = nullptr);
// Reads PNG bytes back (any 8-bit colour type); false with the reason in error.
bool DecodePng(const std::string& bytes, FrameImage& out, std::string* error = nullptr);

}  // namespace platform
