/*
 * Copies the quarters of a texture into four new textures, row by row from y = 0.
 */
#include "framework/common/TextureUtils.h"

std::vector<platform::Texture2D*> TextureUtils::SplitTexture(
    const platform::Texture2D& sourceTexture) {
    std::vector<platform::Texture2D*> parts;
    // Integer division sets the quarter size: a 5 x 4 source gives 2 x 2 parts, and column 4 is
    // not read.
    int w = sourceTexture.width() / 2;
    int h = sourceTexture.height() / 2;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            platform::Texture2D* part = platform::Texture2D::Create(w, h);
            part->SetPixels(0, 0, w, h, sourceTexture.GetPixels(column * w, row * h, w, h));
            part->Apply();
            parts.push_back(part);
        }
    }
    return parts;
}
