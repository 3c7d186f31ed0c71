// The behaviours that play one clip at a time: by name, as a timeline, or as code hands it over.
#pragma once

#include "base/ordered_map.h"
#include "engine/animation/clip.h"

namespace brannock::engine {

class ClipPlayer : public Behaviour {
public:
    // Null when nothing plays.
    const Ref<ClipState>& CurrentState() const { return m_state; }

protected:
    ClipState& Begin(const Ref<AnimationClip>& clip, float fadeSeconds = 0);
    void End();
    // Returns whether that run is still the current one, and has reached its end.
    bool Step(float seconds);
    void DropReferences() override { End(); }

private:
    Ref<ClipState> m_state;
};

// Plays its clips by name.
class Animation : public ClipPlayer {
public:
    // The first clip when no name is given. False, with a warning, when there is no such clip. One that is playing
    // goes on.
    bool Play(const std::string& name = {});
    void Stop() { End(); }
    // From now on that clip stands still whenever it plays.
    void Freeze(const std::string& name);
    bool IsPlaying() const { return !CurrentState().IsNull(); }
    Ref<AnimationClip> GetClip(const std::string& name) const;

    OrderedMap<std::string, Ref<AnimationClip>> clips;
    bool playAutomatically = false;

private:
    void OnEnable() override;
    void OnDisable() override { End(); }
    void Animate() override;

    // Each clip once, however often it is frozen.
    std::vector<Ref<AnimationClip>> m_frozen;
};

// Plays a clip as a timeline, which can be scrubbed and sped up.
class PlayableDirector : public ClipPlayer {
public:
    enum class PlayState { Paused, Playing, Delayed };

    void Play();
    void Stop();
    PlayState State() const { return CurrentState() ? PlayState::Playing : PlayState::Paused; }
    double Duration() const { return timeline ? timeline->Length() : 0; }
    double Time() const;
    // Before `Play`, where it will begin.
    void SetTime(double time);

    Ref<AnimationClip> timeline;
    float speed = 1;
    bool playOnAwake = false;
    // At the end of a timeline that does not loop, and at `Stop`.
    Event<void()> stopped;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Animate() override;
    void DropReferences() override;

    float m_startTime = 0;
};

// Plays whatever clip it is given, fading from the one before. The last clip stays current after its end.
class ClipMixer : public ClipPlayer {
public:
    // From the start. `onEnd` is called once, when the clip first reaches its end, unless another has replaced it.
    ClipState& Play(const Ref<AnimationClip>& clip, float fadeSeconds, Action onEnd = {});
    void Stop();

private:
    void Animate() override;
    void DropReferences() override { Stop(); }

    Action m_onEnd;
};

void DescribeClipPlayers(TypeRegistry& types);

}  // namespace brannock::engine
