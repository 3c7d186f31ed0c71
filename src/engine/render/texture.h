// Pictures: the pixels of an image file, and the parts of them that are shown as sprites.
#pragma once

#include "base/geometry.h"
#include "engine/assets/assets.h"

namespace brannock::engine {

// Pixel positions and uv start at the bottom left, though the rows are stored from the top.
class Texture : public Asset {
public:
    static constexpr int kBytesPerPixel = 4;

    // Fully transparent.
    Texture(int width, int height);
    // PNG, JPEG, SVG and the like, told apart by content. Anything else is a format error. An SVG that states its
    // size plainly is drawn when its pixels are first read, since a client without a window never shows most art.
    static Ref<Texture> Decode(std::string_view file);

    // The text of such an SVG; only `Decode` makes one.
    class Drawing {
        friend class Texture;
        explicit Drawing(std::string_view text) : text(text) {}
        std::string text;
    };
    Texture(int width, int height, Drawing drawing);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {m_width, m_height}; }
    // Red, green, blue and straight alpha, a byte each.
    std::span<const uint8_t> Pixels() const { return Drawn(); }
    std::span<uint8_t> EditPixels() {
        ++m_revision;
        return Drawn();
    }
    // Grows with each edit, so that a copy on the graphics card can tell that it is stale.
    int Revision() const { return m_revision; }
    float AlphaAt(Vector2 uv) const;

private:
    static Ref<Texture> DecodeNow(std::string_view file);
    Bytes& Drawn() const;

    int m_width, m_height;
    int m_revision = 0;
    // Until the pixels are first read.
    mutable std::optional<Drawing> m_drawing;
    mutable Bytes m_pixels;
};

class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Over the whole texture, centred.
    explicit Sprite(Ref<Texture> texture = nullptr) : m_texture(std::move(texture)) {}

    const Ref<Texture>& GetTexture() const { return m_texture; }
    // In pixels of the texture.
    Rect GetRect() const;
    Rect UvRect() const;
    // The margins that slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 Border() const { return m_border; }
    Vector2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit > 0 ? m_pixelsPerUnit : kDefaultPixelsPerUnit; }
    Vector2 SizeInUnits() const { return GetRect().Size() / PixelsPerUnit(); }

private:
    friend void DescribeTextures(TypeRegistry& types);

    Ref<Texture> m_texture;
    std::optional<Rect> m_rect;
    Vector4 m_border{0};
    Vector2 m_pivot{0.5f};
    float m_pixelsPerUnit = kDefaultPixelsPerUnit;
};

// Also makes image files loadable, as textures and as sprites.
void DescribeTextures(TypeRegistry& types);

}  // namespace brannock::engine
