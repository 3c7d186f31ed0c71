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
    // PNG, JPEG, SVG and the like, told apart by content. Anything else is a format error.
    static Ref<Texture> Decode(std::string_view file);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vector2 Size() const { return {m_width, m_height}; }
    // Red, green, blue and straight alpha, a byte each.
    std::span<const uint8_t> Pixels() const { return m_pixels; }
    std::span<uint8_t> EditPixels() {
        ++m_revision;
        return m_pixels;
    }
    // Grows with each edit, so that a copy on the graphics card can tell that it is stale.
    int Revision() const { return m_revision; }
    float AlphaAt(Vector2 uv) const;

private:
    int m_width, m_height;
    int m_revision = 0;
    Bytes m_pixels;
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
