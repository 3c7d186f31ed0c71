/*
 * Measures the font and draws its glyphs into a shared atlas texture. One face, opened on first
 * use, serves both jobs and is switched between the measuring size and the size of the glyph
 * wanted. Measurements are kept once taken. A glyph is looked up on the current page by character
 * and clamped size, and is drawn and packed only on a miss.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include "base/number.h"

namespace brannock::engine {
namespace {

// Measuring at one large size makes a text's extent exactly proportional to its font size.
constexpr int kMeasuringSize = 2048;
constexpr int kLargestGlyph = 256;
constexpr int kAtlasSize = 2048;
// Keeps filtering at a glyph's edge from picking up its neighbour.
constexpr int kGap = 1;

class Face {
public:
    Face() {
        if (TTF_Init() == 0) m_font = TTF_OpenFont(Font::kFile, m_size);
        if (!m_font) throw Error(ErrorKind::Io, std::string("The font cannot be opened: ") + TTF_GetError());
        TTF_SetFontHinting(m_font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(m_font);
        TTF_Quit();
    }

    // The handle is shared: a call with another size changes the font for whoever still holds the
    // pointer, so ask again before each run of calls at one size.
    static TTF_Font* AtSize(int size) {
        static Face face;
        if (std::exchange(face.m_size, size) != size) TTF_SetFontSize(face.m_font, size);
        return face.m_font;
    }

private:
    TTF_Font* m_font = nullptr;
    int m_size = kMeasuringSize;
};

// Filled shelf by shelf from the top.
class AtlasPage {
public:
    AtlasPage() {
        // White throughout, so that filtering draws no dark fringe round a glyph.
        const std::span<uint8_t> pixels = texture->EditPixels();
        // The swap gives the bytes FF FF FF 00 on either byte order: full red, green and blue, and
        // zero alpha.
        SDL_memset4(pixels.data(), SDL_SwapLE32(0x00FFFFFF), pixels.size() / Texture::kBytesPerPixel);
    }

    // The uv rectangle of the copy, if there was room for it.
    std::optional<Rect> Add(const SDL_Surface& glyph) {
        if (m_x + glyph.w > kAtlasSize) {
            m_x = 0;
            m_y = m_nextShelf;
        }
        if (m_y + glyph.h > kAtlasSize) return std::nullopt;
        uint8_t* corner = &texture->EditPixels()[(m_y * kAtlasSize + m_x) * Texture::kBytesPerPixel];
        SDL_ConvertPixels(glyph.w, glyph.h, glyph.format->format, glyph.pixels, glyph.pitch, SDL_PIXELFORMAT_RGBA32,
                          corner, kAtlasSize * Texture::kBytesPerPixel);
        // Rows are filled from the top but v counts from the bottom: a glyph 32 high at `m_y` 0
        // gets v = (2048 - 0 - 32) / 2048 = 0.984.
        const Vector4 uv = Vector4(m_x, kAtlasSize - m_y - glyph.h, glyph.w, glyph.h) / float{kAtlasSize};
        m_x += glyph.w + kGap;
        // A shelf is as high as its tallest glyph: heights 30 and 40 on the first shelf start the
        // next at 41.
        m_nextShelf = std::max(m_nextShelf, m_y + glyph.h + kGap);
        return Rect{uv.x, uv.y, uv.z, uv.w};
    }

    Ref<Texture> texture = MakeRef<Texture>(kAtlasSize, kAtlasSize);
    std::map<std::pair<char32_t, int>, Font::GlyphImage> glyphs;

private:
    int m_x = 0, m_y = 0, m_nextShelf = 0;
};

AtlasPage& Page() {
    static AtlasPage page;
    return page;
}

float AsShare(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

}  // namespace

float Font::Advance(char32_t character) {
    static std::unordered_map<char32_t, float> advances;
    if (const auto known = advances.find(character); known != advances.end()) return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(Face::AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[character] = AsShare(advance);
}

float Font::LineHeight() {
    static const float height = AsShare(TTF_FontHeight(Face::AtSize(kMeasuringSize)));
    return height;
}

float Font::Ascent() {
    static const float ascent = AsShare(TTF_FontAscent(Face::AtSize(kMeasuringSize)));
    return ascent;
}

Font::GlyphImage Font::Rasterize(char32_t character, int pixelSize) {
    const int size = Clamp(pixelSize, 1, kLargestGlyph);
    AtlasPage& page = Page();
    if (const auto known = page.glyphs.find({character, size}); known != page.glyphs.end()) return known->second;

    TTF_Font* font = Face::AtSize(size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> drawn(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // Nothing is stored for a glyph that cannot be drawn, so the next request tries again.
    if (!drawn) return {};
    std::optional<Rect> uv = page.Add(*drawn);
    // Assigning a new page also empties the glyph map, whose uvs belong to the old texture.
    if (!uv) uv = (page = AtlasPage()).Add(*drawn);

    int left = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, nullptr);
    // The surface's top lies at the ascent, so its bottom is ascent minus height: at size 100, 90
    // - 120 = -30, or -0.3.
    const Vector4 rect =
        Vector4(std::min(left, 0), TTF_FontAscent(font) - drawn->h, drawn->w, drawn->h) / static_cast<float>(size);
    return page.glyphs[{character, size}] = {{rect.x, rect.y, rect.z, rect.w}, Require(uv)};
}

const Ref<Texture>& Font::Atlas() { return Page().texture; }

}  // namespace brannock::engine
