// Draws the shown developer panels with Dear ImGui, over the game.
#pragma once

#include <SDL.h>

#include "engine/render/draw_list.h"

namespace brannock::engine {

class PanelView {
public:
    PanelView();
    PanelView(const PanelView&) = delete;
    ~PanelView();

    // Returns whether the event was for a panel, and so is not for the game.
    bool Take(const SDL_Event& event);
    void Draw(DrawList& list);

private:
    void CoverWithFont(const std::string& characters);
    void AppendTo(DrawList& list) const;

    Ref<Texture> m_font;
    std::string m_fontCharacters;
    // A click that begins and ends within one frame must still be seen.
    bool m_isMouseHeld = false, m_wasMousePressed = false;
};

}  // namespace brannock::engine
