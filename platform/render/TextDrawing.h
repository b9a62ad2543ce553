#pragma once

#include "platform/render/Projection.h"
#include "platform/render/TextLayout.h"

namespace platform {

// Draws laid-out glyphs; `place(x, y)` gives the world point of a point of the layout's box
// (x right, y down from its top-left corner). Every glyph's alpha is multiplied by `alpha`.
template <class Place>
void DrawGlyphs(RasterTarget& target, const Projection& projection, const TextLayout& layout,
                Place place, const Clip& clip, RasterMode mode, float alpha) {
    for (const PlacedGlyph& g : layout.glyphs) {
        float w = TextMetrics::Advance(g.size), h = TextMetrics::DotHeight(g.size) * 7;
        const Projection::Corner cell[4] = {{place(g.x, g.y + h), 0, 1},
                                            {place(g.x + w, g.y + h), 1, 1},
                                            {place(g.x + w, g.y), 1, 0},
                                            {place(g.x, g.y), 0, 0}};
        Color colour = g.color;
        colour.a *= alpha;
        const Color32 ink(colour);
        if (ink.a == 0) continue;
        projection.Fill(target, cell, 4, clip, mode, [&](float u, float v) {
            return GlyphInk(g.code, u, v, g.bold) ? ink : Color32{};
        });
    }
}

}  // namespace platform
