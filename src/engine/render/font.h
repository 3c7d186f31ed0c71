// The one font, which covers Latin and Chinese. It is opened on first use, and needs no window.
#pragma once

#include "engine/render/texture.h"

namespace brannock::engine::Font {

inline constexpr const char* kFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// As shares of the font size.
float Advance(char32_t character);
float LineHeight();
float Ascent();

// White, with the glyph's shape in the alpha.
struct GlyphImage {
    // From the pen on the baseline, as shares of the font size.
    Rect rect;
    Rect uv;
};

// Draws the glyph into the atlas, unless it is there. A full atlas is replaced by a new one, and the images
// returned before stay valid for the old.
GlyphImage Rasterize(char32_t character, int pixelSize);
const Ref<Texture>& Atlas();

}  // namespace brannock::engine::Font
