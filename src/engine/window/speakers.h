// Makes the audio sources heard. Without a sound device it does nothing.
#pragma once

#include <unordered_map>

#include <SDL_mixer.h>

#include "engine/audio/audio.h"
#include "engine/window/sdl.h"

namespace brannock::engine {

class Speakers {
public:
    Speakers();
    ~Speakers();

    // Once a frame: starts, pauses and stops the mixer's channels as the sources have.
    void Follow();

private:
    Mix_Chunk* Decode(const Ref<AudioClip>& clip);

    bool m_isOpen;
    std::unordered_map<Ref<AudioClip>, SdlPointer<Mix_Chunk, Mix_FreeChunk>> m_decoded;
    // The play that each channel carries, or 0.
    std::array<int, 32> m_playIds{};
};

}  // namespace brannock::engine
