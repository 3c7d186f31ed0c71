/*
 * Turns a draw list into SDL geometry calls, batch by batch in list order, and presents the
 * result. A texture is copied to the renderer when a batch first needs it and stays in a cache,
 * which remembers the revision last sent and the frame of last use, so an unchanged texture is not
 * sent again. The same path paints a window or, through a software renderer on a surface, an image
 * that is then saved as PNG.
 */
#include "engine/window/painter.h"

#include <SDL_image.h>

#include "base/number.h"
#include "engine/application.h"
#include "engine/window/window.h"

namespace brannock::engine {
namespace {

// A texture that nothing has shown for this long leaves the graphics card.
constexpr int kIdleFrames = 1800;

static_assert(sizeof(ScreenVertex) == sizeof(SDL_Vertex));

// The size comes from the two rounded edges, not from a rounded width, so rectangles that share an
// edge share it in pixels too. From x 0.4 to 10.6 gives x 0 and width 11, and a neighbour that
// begins at 10.6 begins at 11.
SDL_Rect ToPixels(const Rect& rect) {
    const int x = RoundToInt(rect.x), y = RoundToInt(rect.y);
    return {x, y, RoundToInt(rect.Max().x) - x, RoundToInt(rect.Max().y) - y};
}

// The software renderer truncates a rectangle's corner and its size apart, which opens seams between neighbours.
// It is given whole pixels.
std::vector<ScreenVertex> Snapped(std::vector<ScreenVertex> vertices) {
    for (ScreenVertex& vertex : vertices) vertex.position = glm::round(vertex.position);
    return vertices;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE;
}

}  // namespace

void Painter::Paint(const DrawList& list) {
    SDL_Renderer* renderer = m_renderer.get();
    ++m_frame;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // An empty copy means that the list's own vertices are used, so a hardware renderer costs no
    // copy.
    const auto snapped = IsSoftware(renderer) ? Snapped(list.vertices) : std::vector<ScreenVertex>();
    const std::vector<ScreenVertex>& vertices = snapped.empty() ? list.vertices : snapped;
    for (const DrawList::Batch& batch : list.batches) {
        // A batch without a clip may draw everywhere. One whose clip rounds to nothing, such as x
        // 5.1 to 5.4, is skipped.
        const SDL_Rect clip = ToPixels(batch.clip.value_or(Rect()));
        if (batch.clip && SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);
        // The batch's indices count from its own first vertex, since the pointers handed to SDL
        // start there.
        const ScreenVertex& first = vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer, Upload(batch.texture), &first.position.x, sizeof first,
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof first, &first.uv.x, sizeof first,
                              batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount, sizeof(int));
    }
    SDL_RenderPresent(renderer);
    // An entry last used in frame 100 goes in frame 1901, when the difference first exceeds 1800.
    // Textures drawn in this frame have a difference of 0.
    std::erase_if(m_uploaded, [&](const auto& entry) { return m_frame - entry.second.lastUse > kIdleFrames; });
}

// The cache keeps ownership of the result. Null, for a batch without a texture, makes SDL fill
// with the vertex colours alone.
SDL_Texture* Painter::Upload(const Ref<Texture>& texture) {
    if (!texture) return nullptr;
    Uploaded& uploaded = m_uploaded[texture];
    if (!uploaded.texture) {
        uploaded.texture.reset(Made(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                      SDL_TEXTUREACCESS_STATIC, texture->Width(), texture->Height())));
        SDL_SetTextureBlendMode(uploaded.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded.texture.get(), SDL_ScaleModeLinear);
    }
    // The exchange stores the present revision and yields the one last sent, which is -1 for a new
    // entry. A difference sends the whole picture again.
    if (std::exchange(uploaded.revision, texture->Revision()) != texture->Revision()) {
        SDL_UpdateTexture(uploaded.texture.get(), nullptr, texture->Pixels().data(),
                          texture->Width() * Texture::kBytesPerPixel);
    }
    uploaded.lastUse = m_frame;
    return uploaded.texture.get();
}

void SaveScreenshot(const Path& file) {
    const SdlPointer<SDL_Surface, SDL_FreeSurface> image(
        Made(SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 32, SDL_PIXELFORMAT_RGB888)));
    DrawList list;
    list.Capture();
    // The painter is a temporary, so its renderer is gone before the surface it draws on is saved
    // and freed.
    Painter(SDL_CreateSoftwareRenderer(image.get())).Paint(list);
    if (IMG_SavePNG(image.get(), file.c_str()) != 0)
        throw Error(ErrorKind::Io, fmt::format("Cannot write '{}': {}", file.string(), SDL_GetError()));
}

}  // namespace brannock::engine
