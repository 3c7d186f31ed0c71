// Sounds as state: what plays, how loud and how far. An output follows `AudioSource::Live` to make them heard.
#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace brannock::engine {

// From a WAV, Ogg Vorbis or MP3 file. One that is written as JSON has a length and is silent.
class AudioClip : public Asset {
public:
    // A format error for anything else.
    static Ref<AudioClip> Decode(std::string file);

    float length = 0;
    // The file as it is.
    std::string encoded;
};

// Runs on real time, whatever the game's speed. Disabling it stops it.
class AudioSource : public Behaviour {
public:
    // Those that play or are paused.
    static const std::vector<Ref<AudioSource>>& Live();

    void Play(float fromTime = 0);
    void Pause() { m_isPaused = true; }
    void UnPause() { m_isPaused = false; }
    void Stop();

    bool IsPlaying() const { return m_playId != 0 && !m_isPaused; }
    float Time() const { return m_time; }
    // Another one for each `Play` of any source, and 0 when stopped.
    int PlayId() const { return m_playId; }
    float AudibleVolume() const { return mute ? 0 : volume; }

    Ref<AudioClip> clip;
    float volume = 1;
    bool loop = false, mute = false, playOnAwake = false;
    // When a clip that does not loop has played to its end.
    Event<void()> ended;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;
    void DropReferences() override { ended.Clear(); }

    float m_time = 0;
    int m_playId = 0;
    bool m_isPaused = false;
};

void DescribeAudio(TypeRegistry& types);

}  // namespace brannock::engine
