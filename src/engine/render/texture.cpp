#include "engine/render/texture.h"

#include <cctype>
#include <charconv>

#include <SDL_image.h>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/object_reader.h"

namespace brannock::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Well below what the SVG reader keeps of a tag, and what it would draw.
constexpr size_t kMostSvgAttributes = 64;
constexpr int kMostStatedPixels = 16384;

Ref<Texture> ReadTexture(const std::string& path) {
    const std::string file = Assets::Read(path);
    try {
        return Texture::Decode(file);
    } catch (const Error& error) {
        throw Error(error.Kind(), path + ": " + error.what());
    }
}

using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

bool IsSvgSpace(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

// A tag's name and attributes, split as the SVG reader splits them: the name runs from the first letter to a space
// (so an end tag's name starts with its slash), a value runs from a quote to the same quote, and a slash where a name
// would start ends the attributes.
std::pair<std::string_view, Attributes> SplitSvgTag(std::string_view tag) {
    const auto skipTo = [&](auto isEnd) { tag.remove_prefix(std::ranges::find_if(tag, isEnd) - tag.begin()); };
    const auto takeTo = [&](auto isEnd) {
        const std::string_view taken(tag.begin(), std::ranges::find_if(tag, isEnd));
        tag.remove_prefix(std::min(taken.size() + 1, tag.size()));
        return taken;
    };
    skipTo([](char c) { return !IsSvgSpace(c); });
    const std::string_view name = takeTo(IsSvgSpace);
    Attributes attributes;
    while (true) {
        skipTo([](char c) { return !IsSvgSpace(c); });
        if (tag.empty() || tag.front() == '/') break;
        const std::string_view key = takeTo([](char c) { return IsSvgSpace(c) || c == '='; });
        skipTo([](char c) { return c == '"' || c == '\''; });
        if (tag.empty()) break;
        const char quote = tag.front();
        tag.remove_prefix(1);
        attributes.emplace_back(key, takeTo([quote](char c) { return c == quote; }));
    }
    return {name, attributes};
}

// Whole pixels, with or without their unit.
std::optional<int> PlainPixels(std::string_view value) {
    if (value.ends_with("px")) value.remove_suffix(2);
    int pixels = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), pixels);
    if (value.empty() || !std::isdigit(static_cast<unsigned char>(value.front())) || error != std::errc() ||
        end != value.end() || pixels <= 0 || pixels > kMostStatedPixels)
        return std::nullopt;
    return pixels;
}

// The size in which the SVG reader would draw a file that states it plainly: one `svg` element, which gives its
// width and height in whole pixels. Anything else, units, a view box or a nested drawing, is left to the reader.
std::optional<std::pair<int, int>> StatedSvgSize(std::string_view file) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // Other formats are tried before SVG, and none of them starts with a '<'. The reader stops at a zero.
    if (!file.starts_with('<') || file.find('\0') != std::string_view::npos || !IMG_isSVG(stream.get()))
        return std::nullopt;
    std::optional<std::pair<int, int>> size;
    for (size_t start = file.find('<'); start != std::string_view::npos; start = file.find('<', start)) {
        const size_t end = file.find('>', start);
        if (end == std::string_view::npos) break;
        const auto [name, attributes] = SplitSvgTag(file.substr(start + 1, end - start - 1));
        start = end;
        if (name != "svg") continue;
        if (size || attributes.size() > kMostSvgAttributes) return std::nullopt;

        std::optional<int> width, height;
        for (const auto& [key, value] : attributes) {
            if (key == "width") width = PlainPixels(value);
            if (key == "height") height = PlainPixels(value);
        }
        if (!width || !height) return std::nullopt;
        size.emplace(*width, *height);
    }
    return size;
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

Texture::Texture(int width, int height, Drawing drawing)
    : m_width(width), m_height(height), m_drawing(std::move(drawing)) {}

Ref<Texture> Texture::Decode(std::string_view file) {
    if (const auto size = StatedSvgSize(file)) return MakeRef<Texture>(size->first, size->second, Drawing(file));
    return DecodeNow(file);
}

Ref<Texture> Texture::DecodeNow(std::string_view file) {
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

Bytes& Texture::Drawn() const {
    if (!m_drawing) return m_pixels;
    const Ref<Texture> drawn = DecodeNow(m_drawing->text);
    if (drawn->Size() != Size())
        throw Error(ErrorKind::Format, fmt::format("An SVG of {}x{} pixels was drawn in {}x{}", m_width, m_height,
                                                   drawn->m_width, drawn->m_height));
    m_pixels = std::move(drawn->m_pixels);
    m_drawing.reset();
    return m_pixels;
}

float Texture::AlphaAt(Vector2 uv) const {
    const size_t column = Clamp(FloorToInt(uv.x * m_width), 0, m_width - 1);
    const size_t row = Clamp(FloorToInt((1 - uv.y) * m_height), 0, m_height - 1);
    return Drawn()[(row * m_width + column) * kBytesPerPixel + 3] / 255.f;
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
