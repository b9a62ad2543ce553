/*
 * Applies one colour to a list of graphics, skipping empty references and, with `mul`, working
 * from a cache of starting colours that outlives the call.
 */
#include "ui/kit/GroupColorUI.h"

using namespace platform;

void GroupColorUI::SetColor(platform::Color value) {
    color = value;
    for (auto& ref : graphics) {
        Graphic* graphic = ref.get();
        if (!graphic) continue;
        if (!mul) {
            graphic->SetColor(value);
            continue;
        }
        const CacheGraphicColor* cached = nullptr;
        for (const auto& entry : cacheColor)
            if (entry.key.get() == graphic) cached = &entry;
        if (!cached) {
            // Stored before the first tint, so repeated calls do not compound: a channel of 0.8
            // tinted by 0.5 twice stays at 0.4.
            cacheColor.push_back({graphic, graphic->color()});
            cached = &cacheColor.back();
        }
        graphic->SetColor(cached->color * value);
    }
}
