// Paints draw lists with an SDL renderer, into a window or into an image.
#pragma once

#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/window/sdl.h"

namespace brannock::engine {

class Painter {
public:
    // Takes the renderer over.
    explicit Painter(SDL_Renderer* renderer) : m_renderer(Made(renderer)) {}

    void Paint(const DrawList& list);

private:
    struct Uploaded {
        SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
        int revision = -1;
        int lastUse = 0;
    };

    SDL_Texture* Upload(const Ref<Texture>& texture);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> m_renderer;
    std::unordered_map<Ref<Texture>, Uploaded> m_uploaded;
    int m_frame = 0;
};

}  // namespace brannock::engine
