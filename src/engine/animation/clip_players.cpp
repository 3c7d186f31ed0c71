/*
 * Lets the three kinds of player share one current run: Begin replaces it, End cancels it and Step
 * advances it. Each player's Animate steps once a frame and decides what the end means: Animation
 * drops a finished clip, PlayableDirector stops and raises its event, and ClipMixer keeps the clip
 * and calls back. Events within a step may start or stop clips, so the current run has to be
 * looked up again after it.
 */
#include "engine/animation/clip_players.h"

#include "base/collections.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/animator.h"
#include "engine/frame.h"

namespace brannock::engine {

ClipState& ClipPlayer::Begin(const Ref<AnimationClip>& clip, float fadeSeconds) {
    End();
    // The reference is to the run that m_state now holds, so it should not be kept beyond the next
    // Begin or End.
    return *(m_state = MakeRef<ClipState>(clip, GetSceneObject(), fadeSeconds));
}

void ClipPlayer::End() {
    if (const Ref<ClipState> state = std::move(m_state)) state->Cancel();
}

bool ClipPlayer::Step(float seconds) {
    // The copy keeps the run alive, so the comparison below can tell whether an event ended or
    // replaced it. A run begun by such an event is then not taken for a finished one.
    const Ref<ClipState> state = m_state;
    if (state) state->Advance(seconds);
    return state && state == m_state && state->HasReachedEnd();
}

Ref<AnimationClip> Animation::GetClip(const std::string& name) const {
    return name.empty() && !clips.empty() ? clips.begin()->second : clips.ValueOr(name);
}

bool Animation::Play(const std::string& name) {
    const Ref<AnimationClip> clip = GetClip(name);
    if (!clip) {
        Log::Warning("'{}' has no clip named '{}'.", Name(), name);
        return false;
    }
    // A clip's closing event may play that clip again.
    if (!IsPlaying() || CurrentState()->Clip() != clip || (CurrentState()->HasReachedEnd() && !clip->isLooping))
        Begin(clip);
    return true;
}

// Like the speed of a clip's state, for which there is no state without the clip.
void Animation::Freeze(const std::string& name) {
    const Ref<AnimationClip> clip = GetClip(name);
    if (!clip) Throw(ErrorKind::NullReference);
    if (!Contains(m_frozen, clip)) m_frozen.push_back(clip);
}

void Animation::OnEnable() {
    if (playAutomatically && !IsPlaying()) Play();
}

void Animation::Animate() {
    const bool isFrozen = IsPlaying() && Contains(m_frozen, CurrentState()->Clip());
    // A frozen clip steps by 0: its pose is still written, but its time stands still. Step is true
    // only for a run that is still current, so CurrentState is not null after it.
    if (Step(isFrozen ? 0 : Time::Delta()) && !CurrentState()->IsLooping()) End();
}

void PlayableDirector::Play() {
    // Does nothing while a run is current. The start time serves once: after SetTime(3), Play
    // begins at 3 and the Play after the next stop at 0.
    if (!CurrentState()) Begin(timeline).SetTime(std::exchange(m_startTime, 0.f));
}

void PlayableDirector::Stop() {
    if (!CurrentState()) return;
    // Ending first means that a handler finds the director paused and may call Play again.
    End();
    RaiseGuarded(stopped);
}

double PlayableDirector::Time() const {
    const Ref<ClipState>& state = CurrentState();
    // In a loop of 4 seconds, a run at 9 is reported as 1.
    return !state ? m_startTime : state->IsLooping() ? Repeat(state->Time(), state->Length()) : state->Time();
}

void PlayableDirector::SetTime(double time) {
    m_startTime = static_cast<float>(Clamp(time, 0, Duration()));
    // A current run takes the time at once, and nothing is left over for the next Play.
    if (CurrentState()) CurrentState()->SetTime(std::exchange(m_startTime, 0.f));
}

void PlayableDirector::OnEnable() {
    if (playOnAwake) Play();
}

void PlayableDirector::Animate() {
    if (Step(engine::Time::Delta() * speed) && !CurrentState()->IsLooping()) Stop();
}

void PlayableDirector::DropReferences() {
    // This ends the run without raising `stopped`, unlike Stop.
    ClipPlayer::DropReferences();
    stopped.Clear();
}

ClipState& ClipMixer::Play(const Ref<AnimationClip>& clip, float fadeSeconds, Action onEnd) {
    // The callback of a clip that is replaced is dropped without being called.
    m_onEnd = std::move(onEnd);
    return Begin(clip, fadeSeconds);
}

void ClipMixer::Stop() {
    End();
    m_onEnd = nullptr;
}

void ClipMixer::Animate() {
    // A culled animator on the same object holds this clip back too, and with it the callback.
    if (const Ref<Animator> animator = GetComponent<Animator>(); animator && animator->IsCulled()) return;
    // The callback is taken out before it is called, so it may call Play with a new one. A clip
    // that stays current after its end finds none left and calls nothing more.
    if (Step(Time::Delta())) std::exchange(m_onEnd, nullptr).CallIfSet();
}

void DescribeClipPlayers(TypeRegistry& types) {
    types.Class<Animation, Behaviour>("Animation")
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Property("IsPlaying", &Animation::IsPlaying)
        .Method("Play", &Animation::Play, {"name"}, {""})
        .Method("Stop", &Animation::Stop);
    types.Class<PlayableDirector, Behaviour>("PlayableDirector")
        .Field("timeline", &PlayableDirector::timeline)
        .Field("speed", &PlayableDirector::speed)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Method("Play", &PlayableDirector::Play)
        .Method("Stop", &PlayableDirector::Stop);
    types.NativeClass<ClipMixer, Behaviour>("ClipMixer");
}

}  // namespace brannock::engine
