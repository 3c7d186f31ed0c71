// Plays sound assets in named groups, and finds each play again by its serial id.
#pragma once

#include <unordered_map>

#include "framework/framework_component.h"

namespace brannock::engine {
class AudioClip;
class AudioSource;
}  // namespace brannock::engine

namespace brannock::framework {

struct PlaySoundParams {
    float volumeInSoundGroup = 1;
    bool loop = false;
};

// A child of the sound component, named as the group. When all its channels are taken, the oldest sound gives way.
class SoundGroup : public engine::Behaviour {
public:
    // A muted sound plays on unheard.
    bool Mute() const { return m_isMuted; }
    void SetMute(bool isMuted) {
        m_isMuted = isMuted;
        ApplyVolume();
    }
    float Volume() const { return m_volume; }
    void SetVolume(float volume) {
        m_volume = volume;
        ApplyVolume();
    }

    int channelCount = 8;

private:
    friend class SoundComponent;

    struct Channel {
        Ref<engine::AudioSource> source;
        int serialId = 0;
        float volume = 1;
    };

    Channel& TakeChannel();
    void ApplyVolume();
    void DropReferences() override { m_channels.clear(); }

    std::vector<Channel> m_channels;
    float m_volume = 1;
    bool m_isMuted = false;
};

class SoundComponent : public FrameworkComponent {
public:
    // Null for an unknown name.
    Ref<SoundGroup> GetSoundGroup(const std::string& name) const;

    // The sound starts once it is loaded. A failure is a warning, and its serial id addresses nothing.
    int PlaySound(const std::string& assetName, const std::string& groupName, PlaySoundParams params = {});
    // These reach a sound that is still loading, too. False when it is over.
    bool StopSound(int serialId);
    bool PauseSound(int serialId) { return SetPaused(serialId, true); }
    bool ResumeSound(int serialId) { return SetPaused(serialId, false); }

private:
    struct Request {
        Ref<SoundGroup> group;
        PlaySoundParams params;
        bool isPaused = false;
    };

    void OnLoaded(int serialId, const std::string& assetName, const Ref<engine::AudioClip>& clip);
    Ref<engine::AudioSource> FindSource(int serialId) const;
    bool SetPaused(int serialId, bool isPaused);

    std::unordered_map<int, Request> m_loading;
    int m_lastSerialId = 0;
};

void DescribeSoundComponent(TypeRegistry& types);

}  // namespace brannock::framework
