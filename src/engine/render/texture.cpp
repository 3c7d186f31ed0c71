#include "engine/render/texture.h"

#include <SDL_image.h>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/object_reader.h"

namespace brannock::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Ref<Texture> ReadTexture(const std::string& path) {
    const std::string file = Assets::Read(path);
    try {
        return Texture::Decode(file);
    } catch (const Error& error) {
        throw Error(error.Kind(), path + ": " + error.what());
    }
}

Ref<EngineObject> LoadImage(const std::string& path, const Type& wanted) {
    const Ref<Texture> texture = ReadTexture(path);
    if (&wanted != &TypeOf<Sprite>()) return texture;

    texture->SetName(Path(path).stem());
    const auto sprite = MakeRef<Sprite>(texture);
    if (const std::string sidecar = path + ".json"; Assets::Locate(sidecar)) {
        ReadFields(Assets::ReadJson(sidecar), *sprite, sidecar);
    }
    return sprite;
}

}  // namespace

Texture::Texture(int width, int height)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_pixels(static_cast<size_t>(m_width) * m_height * kBytesPerPixel) {}

Ref<Texture> Texture::Decode(std::string_view file) {
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE),
                          SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) throw Error(ErrorKind::Format, std::string("Not a picture: ") + SDL_GetError());

    const auto texture = MakeRef<Texture>(rgba->w, rgba->h);
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture->m_pixels.data(), rgba->w * kBytesPerPixel);
    return texture;
}

float Texture::AlphaAt(Vector2 uv) const {
    const size_t column = Clamp(FloorToInt(uv.x * m_width), 0, m_width - 1);
    const size_t row = Clamp(FloorToInt((1 - uv.y) * m_height), 0, m_height - 1);
    return m_pixels[(row * m_width + column) * kBytesPerPixel + 3] / 255.f;
}

Rect Sprite::GetRect() const {
    const Vector2 size = m_texture ? m_texture->Size() : Vector2(0);
    return m_rect.value_or(Rect{0, 0, size.x, size.y});
}

Rect Sprite::UvRect() const {
    const Rect rect = GetRect();
    const Vector2 size = m_texture ? m_texture->Size() : Vector2(1);
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

void DescribeTextures(TypeRegistry& types) {
    for (const char* extension : {".png", ".jpg", ".jpeg", ".svg"}) Assets::SetLoader(extension, LoadImage);

    types.Class<Texture, Asset>("Texture").Property("Width", &Texture::Width).Property("Height", &Texture::Height);
    types.Class<Sprite, Asset>("Sprite")
        .Field("texture", &Sprite::m_texture)
        .Field("rect", &Sprite::m_rect)
        .Field("border", &Sprite::m_border)
        .Field("pivot", &Sprite::m_pivot)
        .Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit)
        .Property("Texture", &Sprite::GetTexture)
        .Property("Rect", &Sprite::GetRect);
}

}  // namespace brannock::engine
