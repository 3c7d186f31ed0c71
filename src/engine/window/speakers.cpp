/*
 * Mirrors the live audio sources onto a fixed set of mixer channels. Each slot of m_playIds
 * belongs to the channel of the same number and names the play that it carries, with 0 for a free
 * one. Follow first frees the channels whose play has ended, then updates the rest and starts new
 * plays in free slots. Clips are decoded at their first play and cached.
 */
#include "engine/window/speakers.h"

#include <alsa/error.h>

#include "base/log.h"
#include "base/number.h"

namespace brannock::engine {
namespace {

void DropSoundLibraryLine(const char*, int, const char*, int, const char*, ...) {}

// The sound library writes a line of its own for each device that it tries and cannot open; the log gets one line
// for them all, when no device opens.
bool OpenDevice() {
    snd_lib_error_set_handler(DropSoundLibraryLine);
    const bool isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    // Null brings back the library's own handler.
    snd_lib_error_set_handler(nullptr);
    if (!isOpen) Log::Info("There is no sound device ({}): the game plays without sound.", std::string(Mix_GetError()));
    return isOpen;
}

}  // namespace

Speakers::Speakers() : m_isOpen(OpenDevice()) {
    // Gives the mixer as many channels as there are slots, since a slot's index is used as the
    // channel number.
    if (m_isOpen) Mix_AllocateChannels(static_cast<int>(m_playIds.size()));
}

Speakers::~Speakers() {
    // Left to the member's destructor, the chunks would be freed after the mixer had closed.
    m_decoded.clear();
    if (m_isOpen) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Follow() {
    if (!m_isOpen) return;
    const std::vector<Ref<AudioSource>>& sources = AudioSource::Live();
    // Runs ahead of the starts so that a channel freed here can be reused in the same frame. A
    // source that now has another play id loses its old channel here and counts as new below.
    for (int channel = 0; channel < std::ssize(m_playIds); ++channel) {
        const auto isCarried = [&](const Ref<AudioSource>& source) { return source->PlayId() == m_playIds[channel]; };
        if (m_playIds[channel] == 0 || std::ranges::any_of(sources, isCarried)) continue;
        Mix_HaltChannel(channel);
        m_playIds[channel] = 0;
    }
    std::erase_if(m_decoded, [](const auto& entry) { return entry.first.IsOnlyReference(); });

    for (const Ref<AudioSource>& source : sources) {
        auto slot = std::ranges::find(m_playIds, source->PlayId());
        const bool isNew = slot == m_playIds.end();
        // With all 32 slots taken, a new play is passed over and tried again in the next frame.
        if (isNew && (slot = std::ranges::find(m_playIds, 0)) == m_playIds.end()) continue;
        const auto channel = static_cast<int>(slot - m_playIds.begin());
        *slot = source->PlayId();

        Mix_Volume(channel, RoundToInt(Clamp01(source->AudibleVolume()) * MIX_MAX_VOLUME));
        // Only a new play is decoded and started. One without a usable sound still holds its slot,
        // so it is not tried again each frame.
        if (Mix_Chunk* sound = isNew ? Decode(source->clip) : nullptr)
            Mix_PlayChannel(channel, sound, source->loop ? -1 : 0);
        source->IsPlaying() ? Mix_Resume(channel) : Mix_Pause(channel);
    }
}

// A clip that fails to decode leaves an entry with a null chunk, which stops further attempts
// while the entry lasts.
Mix_Chunk* Speakers::Decode(const Ref<AudioClip>& clip) {
    if (!clip || clip->encoded.empty()) return nullptr;
    const auto [entry, isNew] = m_decoded.try_emplace(clip);
    if (isNew)
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size())), true));
    return entry->second.get();
}

}  // namespace brannock::engine
