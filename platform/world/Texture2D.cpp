/*
 * Stores the picture in one array, bottom row first, with pixel (x, y) at y * width_ + x. Reads
 * and writes reach the array through Pixels(), which runs a waiting maker on first use. Reads must
 * pass Readable() first; writes skip that test and set pending_, which Apply clears.
 */
#include "platform/world/Texture2D.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/world/WorldAssets.h"

namespace platform {

// The base is built first, so the pixel count uses the clamped sizes: a width of -3 gives no
// pixels rather than a huge unsigned count.
Texture2D::Texture2D(int width, int height)
    : Texture(std::max(width, 0), std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_),
              Color32(255, 255, 255, 255)) {}

// pixels_ stays empty here; a set make_ is what tells Pixels() that the data is still to be made.
Texture2D::Texture2D(int width, int height, PixelMaker make)
    : Texture(std::max(width, 0), std::max(height, 0)), make_(std::move(make)), applyCount_(1) {}

std::vector<Color32>& Texture2D::Pixels() const {
    if (make_) {
        pixels_ = make_(width_, height_);
        // Dropping the maker makes it run once; if it stayed, the next access would make the
        // pixels again and lose any writes.
        make_ = nullptr;
        // Callers index by width_ and height_, so the array must have exactly that size. A short
        // result is padded and a long one is cut.
        pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    return pixels_;
}

Texture2D* Texture2D::Create(int width, int height, std::string name) {
    auto t = std::make_unique<Texture2D>(width, height);
    t->name = std::move(name);
    return WorldAssets::Current().Keep(std::move(t));
}

bool Texture2D::Readable(const char* what) const {
    if (readable_) return true;
    Debug::LogError(std::string(what) + ": texture '" + name +
                    "' is not readable; its pixel data cannot be accessed.");
    return false;
}

int Texture2D::Wrap(int v, int size) const {
    switch (wrapMode) {
        case TextureWrapMode::Clamp:
            return std::clamp(v, 0, size - 1);
        case TextureWrapMode::Mirror: {
            // Every second copy runs backwards, so the edge pixel appears twice. With size 4 the
            // period is 8: 4 gives 3, 5 gives 2, and -1 becomes 7 and gives 0.
            int period = 2 * size;
            int m = ((v % period) + period) % period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
            break;
    }
    // The remainder of a negative number is negative in C++, hence the added size: with size 4, -1
    // gives -1 + 4 = 3.
    return ((v % size) + size) % size;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!Readable("GetPixel")) return {};
    const std::vector<Color32>& pixels = Pixels();
    // Must come before Wrap, which would divide by zero when a side is 0.
    if (pixels.empty()) return {};
    x = Wrap(x, width_);
    y = Wrap(y, height_);
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const {
    return GetPixel32(x, y);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    if (!Readable("GetPixels")) return {};
    // A block of zero width or height inside the texture passes and gives an empty list without an
    // error.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ ||
        y + blockHeight > height_) {
        Debug::LogError("GetPixels: the block " + std::to_string(blockWidth) + "x" +
                        std::to_string(blockHeight) + " at (" + std::to_string(x) + ", " +
                        std::to_string(y) + ") is outside texture '" + name + "'.");
        return {};
    }
    const std::vector<Color32>& pixels = Pixels();
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            out.push_back(pixels[static_cast<size_t>(row) * static_cast<size_t>(width_) +
                                 static_cast<size_t>(col)]);
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!Readable("GetPixels32")) return {};
    return Pixels();
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Pixels() runs a waiting maker before the write, so the maker cannot overwrite the new colour
    // later.
    Pixels()[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
    pending_ = true;
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight,
                          const std::vector<Color>& colors) {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ ||
        y + blockHeight > height_) {
        Debug::LogError("SetPixels: the block is outside texture '" + name + "'.");
        return;
    }
    // The copy below advances through `colors` without a bounds test, so the count must match
    // exactly.
    if (colors.size() != static_cast<size_t>(blockWidth) * static_cast<size_t>(blockHeight)) {
        Debug::LogError("SetPixels: " + std::to_string(colors.size()) +
                        " colours given for a block of " + std::to_string(blockWidth) + "x" +
                        std::to_string(blockHeight) + " in texture '" + name + "'.");
        return;
    }
    std::vector<Color32>& pixels = Pixels();
    size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            pixels[static_cast<size_t>(row) * static_cast<size_t>(width_) +
                   static_cast<size_t>(col)] = colors[i++];
    pending_ = true;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // A waiting maker runs even though its pixels are about to be replaced, as the size check
    // compares against the finished array.
    std::vector<Color32>& pixels = Pixels();
    if (colors.size() != pixels.size()) {
        Debug::LogError("SetPixels32: " + std::to_string(colors.size()) +
                        " colours given for texture '" + name + "' of " +
                        std::to_string(pixels.size()) + " pixels.");
        return;
    }
    pixels = colors;
    pending_ = true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    pending_ = false;
    // Counts each call, whether or not writes were pending.
    ++applyCount_;
    // From here the getters log an error and return nothing until SetReadable(true); the setters
    // still work.
    if (makeNoLongerReadable) readable_ = false;
}

}  // namespace platform
