/*
 * Finds the pixels to draw for a texture and caches them, readable textures by address and
 * placeholders by name, so missing pictures of one name share one view.
 */
#include "platform/render/Pictures.h"

#include "platform/world/PictureLibrary.h"
#include "platform/world/Texture2D.h"

namespace platform {

namespace {

std::unique_ptr<PictureView> ViewOf(const Texture2D& texture) {
    auto view = std::make_unique<PictureView>();
    view->width = texture.width();
    view->height = texture.height();
    view->wrap = texture.wrapMode;
    view->pixels = texture.GetPixels32();
    return view;
}

}  // namespace

const PictureView* Pictures::Resolve(const Object* texture, const std::string& name) {
    const auto* tex = dynamic_cast<const Texture2D*>(texture);
    if (tex && tex->isReadable() && tex->width() > 0 && tex->height() > 0) {
        // The views sit behind unique_ptr, so pointers handed out survive the map growing and last
        // as long as this Pictures.
        std::unique_ptr<PictureView>& view = textures_[tex];
        if (!view) view = ViewOf(*tex);
        return view.get();
    }
    // The caller's name wins over the texture's own; with neither, the result is null.
    std::string key = !name.empty() ? name : tex ? tex->name : std::string();
    if (key.empty()) return nullptr;
    std::unique_ptr<PictureView>& made = placeholders_[key];
    if (!made) {
        made = ViewOf(*PictureLibrary::MakePlaceholder(key));
        made->placeholder = true;
    }
    return made.get();
}

}  // namespace platform
