#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/world/Texture.h"

namespace platform {

// A picture of width x height RGBA pixels (white when made; sizes below 0 count as 0) (8 bits per
// channel); row 0 is the bottom row. Pixel reads need a readable texture. Writes take effect at
// once in the pixel data; Apply marks them uploaded (counted, for tests). Bad reads and writes log
// an error and change nothing.
class Texture2D : public Texture {
public:
    // Makes the width x height pixels, row by row from the bottom.
    using PixelMaker = std::function<std::vector<Color32>(int width, int height)>;

    Texture2D(int width, int height);
    // A picture uploaded once whose pixels `make` gives the first time they are read or
    // written; until then it holds no pixel data.
    Texture2D(int width, int height, PixelMaker make);
    Texture2D(const Texture2D&) = default;
    // A texture kept by the engine (see WorldAssets).
    static Texture2D* Create(int width, int height, std::string name = "");

    bool isReadable() const { return readable_; }
    void SetReadable(bool value) { readable_ = value; }

    // Out-of-range coordinates follow the wrap mode (Clamp: the nearest edge pixel); an
    // empty texture reads as clear.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // The block from (x, y), row by row from the bottom; empty when not readable or when
    // the block does not fit.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color> GetPixels() const { return GetPixels(0, 0, width_, height_); }
    std::vector<Color32> GetPixels32() const;

    // Out-of-range coordinates are ignored.
    void SetPixel(int x, int y, Color color);
    // The block must fit and the list must hold blockWidth x blockHeight colours.
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    void SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, width_, height_, colors); }
    void SetPixels32(const std::vector<Color32>& colors);

    // Uploads the pending writes; makeNoLongerReadable drops read access afterwards.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }
    bool hasPendingWrites() const { return pending_; }

private:
    bool Readable(const char* what) const;
    int Wrap(int v, int size) const;
    // The pixel data, made first when it is still to be made.
    std::vector<Color32>& Pixels() const;

    mutable std::vector<Color32> pixels_;
    mutable PixelMaker make_;
    bool readable_ = true;
    bool pending_ = false;
    int applyCount_ = 0;
};

}  // namespace platform
