#include "platform/render/Pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/world/PictureLibrary.h"

namespace platform {

const Texture2D* Pictures::Resolve(const Object* texture, const std::string& name) {
    const auto* tex = dynamic_cast<const Texture2D*>(texture);
    if (tex && tex->isReadable() && tex->width() > 0 && tex->height() > 0) return tex;
    std::string key = !name.empty() ? name : tex ? tex->name : std::string();
    if (key.empty()) return nullptr;
    std::unique_ptr<Texture2D>& made = placeholders_[key];
    if (!made) made = PictureLibrary::MakePlaceholder(key);
    return made.get();
}

namespace {

int PixelIndex(float t, float from, float size) {
    int i = static_cast<int>(std::floor(from + t * size));
    // The far edge of the region belongs to its last pixel.
    int last = static_cast<int>(std::ceil(from + size)) - 1;
    if (t >= 0 && t <= 1 && i > last) i = last;
    return i;
}

}  // namespace

Color SamplePicture(const Texture2D& texture, const Rect& region, float u, float v) {
    return texture.GetPixel(PixelIndex(u, region.x, region.width),
                            PixelIndex(v, region.y, region.height));
}

}  // namespace platform
