// Timed items on tracks, in groups. The root that owns the groups keeps the time and hands it to them.
#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace brannock::engine {

class TimelineTrack;

// What refers to objects outside its template, and keeps those references as scene paths.
class ReferenceHolder {
public:
    static constexpr const char* kNothing = "null";

    // One path for each reference, or `kNothing` alone.
    virtual std::vector<std::string> Serialize() const = 0;
    // `isPlaying` is false for a replay.
    virtual void Deserialize(const std::vector<std::string>& paths, bool isPlaying) = 0;

protected:
    ~ReferenceHolder() = default;
};

// "/Root/Child", or `ReferenceHolder::kNothing` for no object.
std::string ScenePathOf(const Ref<Transform>& transform);
// Finds inactive objects too. A path without the first "/" may start at any depth.
Ref<Transform> FindByScenePath(std::string_view path);
// For a holder of one reference. One that is not found stays as it is.
void Rebind(Ref<Transform>& reference, const std::vector<std::string>& paths);

// An item whose changes can be taken back when the timeline stops.
class Revertable {
public:
    // What restores the state as it is now; empty when there is nothing to read it from.
    virtual Action CacheState() = 0;

    bool revertsAtRuntime = false;

protected:
    ~Revertable() = default;
};

// An item of this class itself is an event: it is triggered once, when the time passes its fire time.
class TimelineItem : public Behaviour {
public:
    virtual void Initialize() {}
    virtual void Trigger() {}
    // The timeline stopped. Every event hears this, but an action only while it runs.
    virtual void Stop() {}

    // Null, with an error line, for an item that is on no track.
    Ref<TimelineTrack> GetTrack() const;
    // The object that its group is bound to. In an actor's group, no item is called while there is none.
    Ref<SceneObject> Actor() const;
    // Activates the actor. A null-reference error when there is none.
    SceneObject& ShowActor() const;

    float firetime = 0;
    bool skippable = false, rest = false;
    // Triggered by a replay.
    bool replayable = false;
    bool segmentationRunTime = false;
    // A dialogue skip stops here.
    bool intteruptSkipDialog = false;
};

// An item that runs from its trigger to its end. Times are counted from its fire time.
class TimelineAction : public TimelineItem {
public:
    float EndTime() const { return firetime + std::max(duration, 0.f); }

    virtual void UpdateTime(float /*time*/, float /*delta*/) {}
    virtual void End() {}
    virtual void Pause() {}
    virtual void Resume() {}
    // The timeline jumped into the action or past it, without a trigger.
    virtual void SetTime(float /*time*/) {}

    float duration = 0;
};

class TimelineTrack : public Behaviour {
public:
    // The active ones below it, by fire time.
    std::vector<Ref<TimelineItem>> GetItems() const;

    int ordinal = -1;
};

// An item fires in the step for which previous time <= its time < new time, or in the one that reaches the end. It may
// pause, advance or stop the timeline from there; its errors are logged.
class TrackGroup : public Behaviour {
public:
    // One step of all the groups of a timeline. Items fire in the order of their times, whichever group they are in.
    static void UpdateTrackGroups(std::span<const Ref<TrackGroup>> groups, float time, float delta, bool isEnd);

    // Reads the tracks again. Until it is first called, they are read when they are first needed.
    void Optimize();
    void Initialize();
    void Pause();
    void Resume();
    // Rewinds it, too.
    void Stop();
    // Runs the replayable items from start to end, now.
    void Replay();
    // Jumps, and triggers nothing.
    void SetRunningTime(float time);

    // The times at which items start or end, the two given included, ascending.
    std::vector<float> GetMilestones(float from, float to) const;
    std::vector<Ref<TimelineTrack>> GetTracks() const;

    int ordinal = -1;

protected:
    virtual bool CanPerform() const { return true; }
    void DropReferences() override;

private:
    struct Cue {
        float time;
        Ref<TimelineItem> item;
        bool isEnd;
    };

    void ReadTracksOnce() const;
    const Cue* DueCue() const;
    void FireNextCue();
    void Perform(const Ref<TimelineItem>& item, const auto& call) const;
    void ForEachRunning(const auto& call);

    mutable std::vector<Cue> m_cues;
    mutable bool m_hasReadTracks = false;
    std::vector<Ref<TimelineAction>> m_running;
    size_t m_nextCue = 0;
    float m_time = 0;
    bool m_isAtEnd = false;
};

// The items that belong to no actor.
class DirectorGroup : public TrackGroup {};

class ActorTrackGroup : public TrackGroup, public ReferenceHolder {
public:
    std::vector<std::string> Serialize() const override { return {ScenePathOf(actor)}; }
    void Deserialize(const std::vector<std::string>& paths, bool) override { Rebind(actor, paths); }

    Ref<Transform> actor;

private:
    bool CanPerform() const override { return bool(actor); }
};

void DescribeTimeline(TypeRegistry& types);

}  // namespace brannock::engine
