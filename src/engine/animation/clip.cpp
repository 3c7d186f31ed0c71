/*
 * Plays a clip on an object by way of reflection. A ClipState resolves the tracks to components
 * and described fields once, when it is made; each Advance then samples the tracks, writes the
 * fields and raises the events that the step passed. Fields are read back before they are written,
 * so a fade or a partial weight mixes with what they hold at that moment, including what another
 * run has just written. The methods that events call may cancel the run, which is therefore
 * checked before each further call.
 */
#include "engine/animation/clip.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

constexpr std::string_view kActiveField = "active";

// A switch takes the value of a key when it reaches it, not on the way there.
bool SampleSwitch(const Track& track, float time) {
    const auto& keys = track.Keys();
    const auto next = std::ranges::upper_bound(keys, time, {}, [](const auto& key) { return key[0]; });
    // Before the first key, that key's value holds. With the keys [0, 1] and [2, 0] the switch is
    // on at 1.9 and off at 2. There must be at least one key, which Bind makes sure of.
    return (next == keys.begin() ? *next : next[-1])[1] != 0;
}

// The current value decides the kind of the result, is the start of the mix and fills in the
// numbers that the track lacks. At a weight of 0.25, a field at 10 and a track at 14 give 11. A
// switch ignores the weight.
Value SampleField(const Track& track, float time, const Value& current, float weight) {
    if (current.GetKind() == Kind::Bool) return Value::Bool(SampleSwitch(track, time));
    const bool isVector = current.GetKind() == Kind::Vector;
    const Vector4 from = isVector ? FromValue<Vector4>(current) : Vector4(static_cast<float>(current.AsReal()));
    const Vector4 sampled = track.Sample(time, from);
    const Vector4 to = weight == 1 ? sampled : LerpUnclamped(from, sampled, weight);
    if (isVector) return Value::Vector(*current.ExactType(), {to.x, to.y, to.z, to.w});
    return current.GetKind() == Kind::Real ? Value::Real(to.x) : Value::Int(RoundToInt(to.x));
}

}  // namespace

float AnimationClip::Length() const {
    float end = 0;
    for (const ClipTrack& track : tracks) end = std::max(end, track.track.EndTime());
    for (const AnimationEvent& event : events) end = std::max(end, event.time);
    return length.value_or(end);
}

// The length is taken once, so later changes to the clip do not move this run's end. It has to be
// read from m_clip, which is set first, because the parameter has been moved from by then.
ClipState::ClipState(Ref<AnimationClip> clip, SceneObject& target, float fadeSeconds)
    : m_clip(std::move(clip)), m_target(target), m_length(m_clip ? m_clip->Length() : 0), m_fadeLeft(fadeSeconds) {
    if (m_clip) std::ranges::for_each(m_clip->tracks, [&](const ClipTrack& track) { Bind(track); });
}

void ClipState::Bind(const ClipTrack& track) {
    const Ref<Transform> transform = m_target->GetTransform().Find(track.path);
    if (!transform || track.track.Keys().empty()) return;
    const Ref<Component> component =
        track.component ? transform->GetSceneObject().GetComponent(*track.component) : Ref<Component>(transform);
    if (!component) return;

    const Member* field = component->GetType().FindMember(track.field);
    // A described field that is not stored counts as having no kind, and ends up in the error
    // below.
    const Kind kind = field && field->isStored ? field->ValueType().kind : Kind::Null;
    if (track.field == kActiveField || kind == Kind::Bool || kind == Kind::Int || kind == Kind::Real ||
        kind == Kind::Vector) {
        // The binding points into the clip's own list of tracks, so that list must not change
        // while the run is in use.
        m_bindings.push_back({&track.track, component, field});
    } else {
        Log::Error("The clip '{}' cannot animate the field '{}' of {}.", m_clip->Name(), track.field,
                   component->GetType().name);
    }
}

void ClipState::Advance(float seconds, float weight) {
    // An event may make the player drop this run, which would otherwise be deleted in the middle
    // of the loops below.
    const Ref<ClipState> held = this;
    // The time moves on before any event is raised, so a method that reads it sees the new time,
    // and one that sets it is not overwritten.
    const float from = std::exchange(m_time, m_time + seconds), to = m_time;
    // Dividing by what is left of the fade makes it even: with 0.4 seconds left and steps of 0.1,
    // the shares are 1/4, 1/3, 1/2 and 1, each a quarter of the first gap. The clamp ends it
    // exactly on the clip's values, at full weight.
    if (IsFading()) weight *= Clamp01(seconds / std::exchange(m_fadeLeft, m_fadeLeft - seconds));
    // Once its last values are written, a clip leaves the fields to others.
    if (!m_clip || (!IsLooping() && from > m_length && !IsFading())) return;

    const float time = IsLooping() ? Repeat(to, m_length) : to;
    for (const auto& [track, component, field] : m_bindings) {
        // A weight of 0 writes nothing, but time and events go on.
        if (!component || weight <= 0) continue;
        field ? field->Set(component.Get(), SampleField(*track, time, field->Get(component.Get()), weight))
              : component->GetSceneObject().SetActive(SampleSwitch(*track, time));
    }
    for (const AnimationEvent& event : m_clip->events) {
        for (int n = TimesPassed(event.time, from, to, m_length, IsLooping()); n > 0 && !m_isCancelled && m_target; --n)
            Raise(event);
    }
}

void ClipState::Raise(const AnimationEvent& event) const {
    for (const Ref<Behaviour>& behaviour : m_target->GetComponents<Behaviour>()) {
        const Member* method = behaviour ? behaviour->GetType().FindMember(event.function) : nullptr;
        if (!method || method->role != Member::Role::Method || method->isStatic) continue;
        Value::Items arguments{ToValue(behaviour), ToValue(event)};
        // The behaviour itself is the first argument. A method with one parameter thus gets only
        // that, and one with two gets the event as well.
        arguments.resize(std::min<size_t>(2, method->function.parameters.size()));
        Guarded([&] { method->function.Call(arguments); });
    }
}

void DescribeClips(TypeRegistry& types) {
    types.Class<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Property("intParameter", &AnimationEvent::intParameter)
        .Stored()
        .Property("floatParameter", &AnimationEvent::floatParameter)
        .Stored()
        .Property("stringParameter", &AnimationEvent::stringParameter)
        .Stored();
    WithTrack(types.NativeClass<ClipTrack>("ClipTrack"))
        .Field("path", &ClipTrack::path)
        .Field("component", &ClipTrack::component)
        .Field("field", &ClipTrack::field);
    // The stated length and the effective one are both described, under names that differ only in
    // case.
    types.Class<AnimationClip, Asset>("AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::isLooping)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events)
        .Property("Length", &AnimationClip::Length);
}

}  // namespace brannock::engine
