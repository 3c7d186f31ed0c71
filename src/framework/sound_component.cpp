/*
 * Turns a request for a sound into a serial id at once and into a playing channel later. The
 * request waits in m_loading under its id until the resource component answers; then it leaves the
 * map and takes over a channel of its group, which carries the id from there on. Stopping and
 * pausing therefore look in both places. An id is in one of them at a time.
 */
#include "framework/sound_component.h"

#include "base/reflection/type_registry.h"
#include "engine/audio/audio.h"
#include "engine/scene/scene_object.h"
#include "framework/resource_component.h"

namespace brannock::framework {

// An idle channel is used first, then a new one up to the limit, of which there is at least one
// even for a channelCount of 0. After that the lowest serial id loses its channel: with 4, 9 and 6
// playing, 4 gives way. The reference holds until the next call, which may grow the vector.
SoundGroup::Channel& SoundGroup::TakeChannel() {
    for (Channel& channel : m_channels) {
        if (channel.source->PlayId() == 0) return channel;
    }
    if (std::ssize(m_channels) < std::max(channelCount, 1))
        return m_channels.emplace_back(Channel{GetSceneObject().AddComponent<engine::AudioSource>()});
    return *std::ranges::min_element(m_channels, {}, &Channel::serialId);
}

void SoundGroup::ApplyVolume() {
    for (const Channel& channel : m_channels) {
        // Both factors are kept apart and multiplied afresh, so repeated calls do not add up: 0.5
        // in a group at 0.4 plays at 0.2.
        channel.source->volume = channel.volume * m_volume;
        channel.source->mute = m_isMuted;
    }
}

Ref<SoundGroup> SoundComponent::GetSoundGroup(const std::string& name) const {
    const Ref<engine::Transform> child = GetTransform().Find(name);
    return child ? child->GetComponent<SoundGroup>() : nullptr;
}

int SoundComponent::PlaySound(const std::string& assetName, const std::string& groupName, PlaySoundParams params) {
    // The first id is 1, so the 0 of a channel that has not been given a sound matches no id
    // handed out.
    const int serialId = ++m_lastSerialId;
    const Ref<SoundGroup> group = GetSoundGroup(groupName);
    if (!group) {
        Log::Warning("Cannot play '{}': there is no sound group '{}'.", assetName, groupName);
        return serialId;
    }
    // Must be in the map before LoadAsset, which answers a malformed path at once: OnLoaded then
    // finds the request and removes it.
    m_loading[serialId] = {group, params};
    const auto finish = [self = Ref(this), serialId, assetName](const Ref<engine::AudioClip>& clip) {
        if (self) self->OnLoaded(serialId, assetName, clip);
    };
    GetFrameworkComponent<ResourceComponent>()->LoadAsset(
        assetName, &TypeOf<engine::AudioClip>(),
        {[=](auto&, const Ref<engine::EngineObject>& asset, float, auto&) { finish(asset.As<engine::AudioClip>()); },
         [=](auto&&...) { finish(nullptr); }});
    return serialId;
}

void SoundComponent::OnLoaded(int serialId, const std::string& assetName, const Ref<engine::AudioClip>& clip) {
    // The request leaves the map even when the load failed. An empty handle means that StopSound
    // removed it while it was loading, and the clip is dropped.
    const auto taken = m_loading.extract(serialId);
    if (!taken) return;
    if (!clip) return Log::Warning("Cannot play '{}': it is missing, or no sound.", assetName);

    const Request& request = taken.mapped();
    SoundGroup::Channel& channel = request.group->TakeChannel();
    channel.serialId = serialId;
    channel.volume = request.params.volumeInSoundGroup;
    channel.source->clip = clip;
    channel.source->loop = request.params.loop;
    request.group->ApplyVolume();
    channel.source->Play();
    // Started and then held, so that a later ResumeSound has a play to continue.
    if (request.isPaused) channel.source->Pause();
}

Ref<engine::AudioSource> SoundComponent::FindSource(int serialId) const {
    for (const Ref<SoundGroup>& group : GetSceneObject().GetComponentsInChildren<SoundGroup>()) {
        for (const SoundGroup::Channel& channel : group->m_channels) {
            // A channel keeps its id after its sound has ended, so the id alone does not show that
            // it still plays.
            if (channel.serialId == serialId && channel.source->PlayId() != 0) return channel.source;
        }
    }
    return nullptr;
}

bool SoundComponent::StopSound(int serialId) {
    const Ref<engine::AudioSource> source = FindSource(serialId);
    if (source) source->Stop();
    return source || m_loading.erase(serialId) != 0;
}

bool SoundComponent::SetPaused(int serialId, bool isPaused) {
    // Asked first, because the index operator would add an empty request for an unknown id.
    if (m_loading.contains(serialId)) {
        m_loading[serialId].isPaused = isPaused;
        return true;
    }
    const Ref<engine::AudioSource> source = FindSource(serialId);
    if (source) isPaused ? source->Pause() : source->UnPause();
    return bool(source);
}

void DescribeSoundComponent(TypeRegistry& types) {
    types.Class<PlaySoundParams>("PlaySoundParams")
        .Constructor<>()
        .Property("VolumeInSoundGroup", &PlaySoundParams::volumeInSoundGroup)
        .Property("Loop", &PlaySoundParams::loop);
    types.Class<SoundGroup, engine::Behaviour>("SoundGroup")
        .Field("channelCount", &SoundGroup::channelCount)
        .Property("Mute", &SoundGroup::Mute, &SoundGroup::SetMute)
        .Stored()
        .Property("Volume", &SoundGroup::Volume, &SoundGroup::SetVolume)
        .Stored();
    types.Class<SoundComponent, FrameworkComponent>("SoundComponent")
        .Method("GetSoundGroup", &SoundComponent::GetSoundGroup, {"name"})
        .Method("PlaySound", &SoundComponent::PlaySound, {"assetName", "groupName", "params"}, {PlaySoundParams()})
        .Method("StopSound", &SoundComponent::StopSound, {"serialId"})
        .Method("PauseSound", &SoundComponent::PauseSound, {"serialId"})
        .Method("ResumeSound", &SoundComponent::ResumeSound, {"serialId"});
}

}  // namespace brannock::framework
