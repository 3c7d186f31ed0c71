/*
 * Works out where an actor stands at a moment of an action, and attaches actors or plays sound for
 * an action's length. For the placing actions, trigger, update, end and jump all come down to
 * Place with an eased progress, so each Place must give the right result for any progress, in any
 * order. ParentAction and LerpTransformAction also remember something from their start, which a
 * new run has to take afresh.
 */
#include "engine/timeline/items.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/audio/audio.h"

namespace brannock::engine {

// The closure holds the world position and rotation of this moment, so it restores them even under
// another parent. It tests the actor again, as it may run much later.
Action PlacingAction::CacheState() {
    if (!Actor()) return nullptr;
    const Ref<Transform> actor = Actor()->GetTransform();
    return [actor, position = actor->Position(), rotation = actor->Rotation()] {
        if (actor) {
            actor->SetPosition(position);
            actor->SetRotation(rotation);
        }
    };
}

// From the duration on it is 1, whatever the ease gives there. A duration of 0 thus gives 1 at
// time 0, without dividing.
float PlacingAction::Progress(float time) const { return time >= duration ? 1 : Evaluate(ease, time / duration); }

void LerpTransformAction::Trigger() {
    // Forget the last run's start, so that the Place that follows reads where the actor stands
    // now.
    m_start.reset();
    PlacingAction::Trigger();
}

void LerpTransformAction::Place(Transform& actor, float progress) {
    const Transform& start = from ? *from : actor;
    // Without `from`, the start is read once and kept: the actor moves with each Place, and
    // reading it again would start from a point already on the way. With `from`, it is read each
    // time, so a moving start is followed, as a moving end is.
    if (from || !m_start) m_start = {start.Position(), start.Rotation()};
    const Transform& end = to ? *to : GetTransform();
    // Unclamped, so an ease may overshoot: from 0 to 10, a progress of 1.1 gives 11.
    actor.SetPosition(LerpUnclamped(m_start->first, end.Position(), progress));
    actor.SetRotation(glm::slerp(m_start->second, end.Rotation(), progress));
}

void MoveByPathAction::Place(Transform& actor, float progress) {
    if (path.empty()) return;
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);

    // Distance still to go. With legs of 3 and 1, a progress of 0.875 gives 3.5: the first leg
    // takes 3, and the actor stands 0.5 into the second.
    float left = length * Clamp01(progress);
    for (size_t i = 1; i < path.size(); ++i) {
        const Vector3 leg = path[i] - path[i - 1];
        // Each leg reached turns the actor, so the last one wins. Height is left out, and a
        // vertical leg keeps the facing of the leg before.
        if (facesForward && (leg.x != 0 || leg.z != 0)) actor.SetRotation(LookRotation({leg.x, 0, leg.z}));
        if (progress < 1 && left < glm::length(leg)) return actor.SetPosition(path[i - 1] + Normalized(leg) * left);
        left -= glm::length(leg);
    }
    actor.SetPosition(path.back());
}

void FollowAction::Place(Transform& actor, float) {
    if (!target) return;
    // The offset is along the world's axes and does not turn with the target.
    actor.SetPosition(target->Position() + offset);
    if (followsRotation) actor.SetRotation(target->Rotation());
}

void ParentAction::Trigger() {
    // SetTime triggers again on every jump within the action. Without the test for `m_attached`,
    // the second time would record `parent` as the former parent.
    if (!parent || m_attached) return;
    m_attached = Actor()->GetTransform();
    m_formerParent = m_attached->Parent();
    m_attached->SetParent(parent, worldPositionStays);
}

void ParentAction::End() {
    // Taking `m_attached` out makes a second End do nothing and lets a later Trigger attach again.
    // With no former parent, the actor becomes a root.
    if (const Ref<Transform> actor = std::move(m_attached))
        actor->SetParent(m_formerParent ? m_formerParent : nullptr, worldPositionStays);
}

void AudioClipItem::SetTime(float time) {
    // The switch may be unset, so it is tested before the call. This class asks it only here, not
    // while the clip plays.
    if (time >= duration || (isMuted && isMuted())) return End();
    GetComponent<AudioSource>()->Play(time);
}

void AudioClipItem::Pause() { GetComponent<AudioSource>()->Pause(); }
void AudioClipItem::Resume() { GetComponent<AudioSource>()->UnPause(); }
void AudioClipItem::End() { GetComponent<AudioSource>()->Stop(); }

void DescribeTimelineItems(TypeRegistry& types) {
    // `revertsAtRuntime` is inherited, so its member pointer has the base's type until the cast.
    types.NativeClass<PlacingAction, TimelineAction>("PlacingAction")
        .Field("ease", &PlacingAction::ease)
        .Field("revert", static_cast<bool PlacingAction::*>(&PlacingAction::revertsAtRuntime));
    types.NativeClass<LerpTransformAction, PlacingAction>("LerpTransformAction")
        .Field("from", &LerpTransformAction::from)
        .Field("to", &LerpTransformAction::to);
    types.NativeClass<MoveByPathAction, PlacingAction>("MoveByPathAction")
        .Field("path", &MoveByPathAction::path)
        .Field("facesForward", &MoveByPathAction::facesForward);
    types.NativeClass<FollowAction, PlacingAction>("FollowAction")
        .Field("target", &FollowAction::target)
        .Field("offset", &FollowAction::offset)
        .Field("followsRotation", &FollowAction::followsRotation);
    types.NativeClass<ParentAction, TimelineAction>("ParentAction")
        .Field("parent", &ParentAction::parent)
        .Field("worldPositionStays", &ParentAction::worldPositionStays);
    types.NativeClass<AudioClipItem, TimelineAction>("AudioClipItem");
}

}  // namespace brannock::engine
