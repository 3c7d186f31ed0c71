/*
 * Runs groups of tracks along a shared time. Each group flattens its tracks' items into one list
 * of cues sorted by time, a start for every item and an end for every action, and `m_nextCue`
 * marks how far it has played. UpdateTrackGroups fires the cues that are due across all groups and
 * then updates the actions in `m_running`; SetRunningTime jumps instead, and Stop rewinds. Items
 * may call back into their group, so state is changed before a call and lists are walked as
 * copies. The rest turns transforms into scene paths and back, and finds an item's track and
 * actor.
 */
#include "engine/timeline/timeline.h"

#include "base/reflection/type_registry.h"
#include "engine/scene/scene.h"

namespace brannock::engine {

// Goes up to the root first: Door under Level gives "/Level/Door".
std::string ScenePathOf(const Ref<Transform>& transform) {
    if (!transform) return ReferenceHolder::kNothing;
    return (transform->Parent() ? ScenePathOf(transform->Parent()) : "") + "/" + transform->Name();
}

Ref<Transform> FindByScenePath(std::string_view path) {
    const bool isRooted = path.starts_with('/');
    if (isRooted) path.remove_prefix(1);
    const std::string_view first = path.substr(0, path.find('/'));
    // For "/Level" nothing follows the first name, and the minimum keeps `substr` from starting
    // past the end. The empty rest then finds the object itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));

    Ref<Transform> found;
    const auto tryFrom = [&](SceneObject& object) {
        if (!found && object.Name() == first) found = object.GetTransform().Find(rest);
    };
    // A leading slash matches the first name against roots only; otherwise any object may match.
    // If the rest is not found below one match, the next object of that name is tried.
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) isRooted ? tryFrom(*root) : root->Walk(true, tryFrom);
    return found;
}

void Rebind(Ref<Transform>& reference, const std::vector<std::string>& paths) {
    // Only the first path counts. When it names nothing or is not found, the reference keeps what
    // it had.
    if (paths.empty() || paths.front() == ReferenceHolder::kNothing) return;
    if (const Ref<Transform> found = FindByScenePath(paths.front())) reference = found;
}

Ref<TimelineTrack> TimelineItem::GetTrack() const {
    // The search starts at the parent, so a track on the item's own object is not taken.
    const Ref<Transform>& parent = GetTransform().Parent();
    const Ref<TimelineTrack> track = parent ? parent->GetSceneObject().GetComponentInParent<TimelineTrack>() : nullptr;
    if (!track) Log::Error(parent ? "No TimelineTrack found on parent!" : "Timeline Item has no parent!");
    return track;
}

Ref<SceneObject> TimelineItem::Actor() const {
    const Ref<ActorTrackGroup> group = GetSceneObject().GetComponentInParent<ActorTrackGroup>();
    return group && group->actor ? &group->actor->GetSceneObject() : nullptr;
}

// The item must have an actor, since this returns a reference to it.
SceneObject& TimelineItem::ShowActor() const {
    const Ref<SceneObject> actor = Actor();
    actor->SetActive(true);
    return *actor;
}

std::vector<Ref<TimelineItem>> TimelineTrack::GetItems() const {
    auto items = GetSceneObject().GetComponentsInChildren<TimelineItem>();
    // Stable, so items with the same firetime keep the order in which they were found.
    std::stable_sort(items.begin(), items.end(), [](auto& a, auto& b) { return a->firetime < b->firetime; });
    return items;
}

std::vector<Ref<TimelineTrack>> TrackGroup::GetTracks() const {
    return GetSceneObject().GetComponentsInChildren<TimelineTrack>();
}

void TrackGroup::Perform(const Ref<TimelineItem>& item, const auto& call) const {
    if (item && CanPerform()) Guarded(call);
}

void TrackGroup::ForEachRunning(const auto& call) {
    for (const Ref<TimelineAction>& action : std::vector(m_running)) {
        // An earlier call may have ended this action, so the copy is checked against the live
        // list.
        if (Contains(m_running, action)) Perform(action, [&] { call(*action); });
    }
}

void TrackGroup::Optimize() {
    m_hasReadTracks = false;
    ReadTracksOnce();
}

void TrackGroup::ReadTracksOnce() const {
    // The flag is set before reading, and only Optimize clears it: items added or moved later are
    // not seen until then.
    if (std::exchange(m_hasReadTracks, true)) return;
    m_cues.clear();
    for (const Ref<TimelineTrack>& track : GetTracks()) {
        for (const Ref<TimelineItem>& item : track->GetItems()) {
            // Negative times become 0. After a rewind to time 0 no cue is then earlier than the
            // group's time, so nothing is due.
            m_cues.push_back({std::max(item->firetime, 0.f), item, false});
            if (const auto action = item.As<TimelineAction>())
                m_cues.push_back({std::max(action->EndTime(), 0.f), item, true});
        }
    }
    // Stable, so at equal times an action's start stays before its own end. On one track, an
    // action that ends at 5 also ends before the next one starts at 5, as it was added first.
    std::stable_sort(m_cues.begin(), m_cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
}

void TrackGroup::Initialize() {
    Optimize();
    for (const Cue& cue : std::vector(m_cues)) {
        // Start cues only, so that an action, which has two cues, is initialized once.
        if (!cue.isEnd && cue.item) Guarded([&] { cue.item->Initialize(); });
    }
}

const TrackGroup::Cue* TrackGroup::DueCue() const {
    if (m_nextCue >= m_cues.size()) return nullptr;
    const Cue& cue = m_cues[m_nextCue];
    // A cue at exactly the current time waits for the next step: at time 5 a cue at 4.9 is due,
    // one at 5 is not. At the end there may be no next step, so there it is due as well.
    return cue.time < m_time || (m_isAtEnd && cue.time == m_time) ? &cue : nullptr;
}

// The cue is taken before its item hears of it, so that a step from within the item does not see it again.
void TrackGroup::FireNextCue() {
    // A copy, since the item may cause the list to be read again.
    const Cue cue = m_cues[m_nextCue++];
    const Ref<TimelineAction> action = cue.item.As<TimelineAction>();
    if (cue.isEnd) {
        // An action that is no longer running, or never started, gets no End.
        if (RemoveFirst(m_running, action)) Perform(action, [&] { action->End(); });
        return;
    }
    // Listed before its Trigger, so that a Stop from within the Trigger reaches it too.
    if (action && CanPerform()) m_running.push_back(action);
    Perform(cue.item, [&] { cue.item->Trigger(); });
}

void TrackGroup::UpdateTrackGroups(std::span<const Ref<TrackGroup>> groups, float time, float delta, bool isEnd) {
    // All groups get the new time before any cue fires, so that no item sees one group ahead of
    // another.
    for (const Ref<TrackGroup>& group : groups) {
        if (group) {
            group->ReadTracksOnce();
            group->m_time = time;
            group->m_isAtEnd = isEnd;
        }
    }
    // A stop rewinds every group, after which nothing is due.
    while (true) {
        Ref<TrackGroup> earliest;
        for (const Ref<TrackGroup>& group : groups) {
            const Cue* cue = group ? group->DueCue() : nullptr;
            // One cue at a time, the earliest of all groups, so a long step keeps the order
            // between groups. At equal times the group that comes first in `groups` wins. Looking
            // again after each cue takes in what the item changed.
            if (cue && (!earliest || cue->time < earliest->DueCue()->time)) earliest = group;
        }
        if (!earliest) break;
        earliest->FireNextCue();
    }
    for (const Ref<TrackGroup>& group : groups) {
        if (!group) continue;
        // Actions started in this step are updated too. An action with firetime 2 gets 1.5 when
        // the group is at 3.5.
        group->ForEachRunning([&](auto& action) { action.UpdateTime(group->m_time - action.firetime, delta); });
    }
}

void TrackGroup::Pause() {
    ForEachRunning([](TimelineAction& action) { action.Pause(); });
}

void TrackGroup::Resume() {
    ForEachRunning([](TimelineAction& action) { action.Resume(); });
}

void TrackGroup::Stop() {
    ReadTracksOnce();
    m_time = 0;
    m_nextCue = 0;
    m_isAtEnd = false;
    // `m_running` is emptied before the calls, so a Stop from within one finds nothing left to
    // stop.
    for (const Ref<TimelineAction>& action : std::exchange(m_running, {})) Perform(action, [&] { action->Stop(); });
    for (const Cue& cue : std::vector(m_cues)) {
        // Other items are never listed as running, so all of them are told, fired or not. They
        // have one cue each and hear it once.
        if (cue.item.As<TimelineAction>().IsNull()) Perform(cue.item, [&] { cue.item->Stop(); });
    }
}

// Goes through the whole list at once, whatever the group's time, and leaves `m_running` alone.
// End cues exist for actions only, so the cast there succeeds.
void TrackGroup::Replay() {
    Initialize();
    for (const Cue& cue : std::vector(m_cues)) {
        if (!cue.item || !cue.item->replayable) continue;
        Perform(cue.item, [&] { cue.isEnd ? cue.item.As<TimelineAction>()->End() : cue.item->Trigger(); });
    }
}

void TrackGroup::SetRunningTime(float time) {
    ReadTracksOnce();
    const float from = std::exchange(m_time, time);
    const auto isPassed = [&](const Cue& cue) { return cue.time < time; };
    // The first cue not before `time`, which relies on the sorted list. A cue at exactly `time` is
    // left for the next step.
    m_nextCue = std::partition_point(m_cues.begin(), m_cues.end(), isPassed) - m_cues.begin();
    m_isAtEnd = false;

    for (const Cue& cue : std::vector(m_cues)) {
        const Ref<TimelineAction> action = cue.item.As<TimelineAction>();
        if (!action || cue.isEnd) continue;
        // Removing and adding again rebuilds `m_running` in the order of the cues.
        const bool wasRunning = RemoveFirst(m_running, action);
        const bool isRunning = isPassed(cue) && time <= action->EndTime();
        if (isRunning) m_running.push_back(action);
        // An action that the jump lands in or passes over is placed, at its end at the latest. For
        // one from 2 to 5, a jump from 0 to 8 sets time 3, its final state; from 6 to 8 it is left
        // alone, and from 8 back to 3 it is set to 1.
        if (isPassed(cue) && std::min(from, time) <= action->EndTime())
            Perform(action, [&] { action->SetTime(std::min(time, action->EndTime()) - action->firetime); });
        // Covers both ways out: past the end, and back to before the start. Items that are not
        // actions are skipped by a jump.
        if (wasRunning && !isRunning) Perform(action, [&] { action->Stop(); });
    }
}

std::vector<float> TrackGroup::GetMilestones(float from, float to) const {
    ReadTracksOnce();
    std::vector<float> times;
    for (const Cue& cue : m_cues) {
        // Both bounds count, in either order. The times always ascend, and cues at the same time
        // are each listed.
        if (cue.time >= std::min(from, to) && cue.time <= std::max(from, to)) times.push_back(cue.time);
    }
    return times;
}

void TrackGroup::DropReferences() {
    m_cues.clear();
    // Marked as read although empty, so that a later call does not fill the list with references
    // again. Optimize and Initialize still do.
    m_hasReadTracks = true;
    m_running.clear();
}

void DescribeTimeline(TypeRegistry& types) {
    // Five values go in twice, as a field and as a capitalized property. Of the properties, only
    // Firetime has a setter.
    types.NativeClass<TimelineItem, Behaviour>("TimelineItem")
        .Field("firetime", &TimelineItem::firetime)
        .Field("skippable", &TimelineItem::skippable)
        .Field("rest", &TimelineItem::rest)
        .Field("replayable", &TimelineItem::replayable)
        .Field("segmentationRunTime", &TimelineItem::segmentationRunTime)
        .Field("intteruptSkipDialog", &TimelineItem::intteruptSkipDialog)
        .Property(
            "Firetime", [](TimelineItem& self) { return self.firetime; },
            [](TimelineItem& self, float time) { self.firetime = time; })
        .Property("Skippable", [](TimelineItem& self) { return self.skippable; })
        .Property("Replayable", [](TimelineItem& self) { return self.replayable; })
        .Property("SegmentationRunTime", [](TimelineItem& self) { return self.segmentationRunTime; })
        .Property("IntteruptSkipDialog", [](TimelineItem& self) { return self.intteruptSkipDialog; });
    types.NativeClass<TimelineAction, TimelineItem>("TimelineAction").Field("duration", &TimelineAction::duration);
    types.NativeClass<TimelineTrack, Behaviour>("TimelineTrack").Field("ordinal", &TimelineTrack::ordinal);
    types.NativeClass<TrackGroup, Behaviour>("TrackGroup").Field("ordinal", &TrackGroup::ordinal);
    types.NativeClass<DirectorGroup, TrackGroup>("DirectorGroup");
    types.NativeClass<ActorTrackGroup, TrackGroup>("ActorTrackGroup").Field("actor", &ActorTrackGroup::actor);
}

}  // namespace brannock::engine
