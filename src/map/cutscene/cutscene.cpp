/*
 * Keeps one cut-scene's clock and play state and passes every change on to the track groups below
 * it. While playing, `Animate` leads through `StepOncePerFrame` to `UpdateCutscene`, which moves
 * the clock, steps the groups and calls `Stop` at the end. A fresh start first runs `Prepare`,
 * which gathers the undo actions that `Stop` later runs. Scrubbing and dialogue skips go through
 * `UpdateCutscene` as well, whereas `SetRunningTime` only sets the groups to a time.
 * `LoadReference` and `SaveReference` depend on one shared order of holders, the one that
 * `FindBelow` gives.
 */
#include "map/cutscene/cutscene.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::map {
namespace {

using engine::ReferenceHolder;
using engine::TimelineItem;
using engine::TrackGroup;
using enum CutsceneState;

// A jump no longer than this is one step.
constexpr float kShortJump = 1 / 30.f;
constexpr std::string_view kActorsRoot = "/Actors/";

// In child order.
template <class Interface>
std::vector<Interface*> FindBelow(const Cutscene& cutscene) {
    std::vector<Interface*> found;
    for (const auto& behaviour : cutscene.GetSceneObject().GetComponentsInChildren<engine::Behaviour>()) {
        if (auto* match = dynamic_cast<Interface*>(behaviour.Get())) found.push_back(match);
    }
    return found;
}

void SortDistinct(std::vector<float>& times) {
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end()), times.end());
}

}  // namespace

Ref<Cutscene> Cutscene::Of(const TimelineItem& item) {
    const Ref<engine::TimelineTrack> track = item.GetTrack();
    return track ? track->GetSceneObject().GetComponentInParent<Cutscene>() : nullptr;
}

// `GetTrackGroups` returns a copy, so a visit may change the cached list without disturbing this
// loop.
void Cutscene::ForEachGroup(auto&& visit) {
    for (const Ref<TrackGroup>& group : GetTrackGroups()) {
        if (group) std::invoke(visit, *group);
    }
}

// Ignores `pauseCount`, unlike the overload below. `Scrubbing` together with the click flag is the
// state in which `SkipDialog` calls this. On a fresh start `CutsceneStarted` is raised while the
// state is still `Inactive`.
void Cutscene::Play() {
    if (m_state == Paused || (m_state == Scrubbing && m_ClickSkipDialog)) {
        Continue();
        StepOncePerFrame();
    } else if (m_state == Inactive) {
        StartAfresh();
    }
    CutsceneStarted(*this);
}

void Cutscene::Play(bool resume) {
    if (!isCloned() || (resume && m_state != Paused)) return;
    if (m_state == Paused) {
        // With a count of 2, the first call leaves 1 and returns without an event, and the second
        // reaches 0 and resumes. A count of 0 stays 0 and resumes at once.
        pauseCount = std::max(pauseCount - 1, 0);
        if (pauseCount > 0) return;
        Continue();
        StartUpdate();
    } else if (m_state == Inactive) {
        pauseCount = 0;
        StartAfresh();
    }
    CutsceneStarted(*this);
}

void Cutscene::StartAfresh() {
    // A second play during the two-frame wait finds the routine running and does not start
    // another.
    if (!m_start || !m_start->IsRunning()) m_start = StartRoutine(PlayInTwoFrames());
}

engine::Routine Cutscene::PlayInTwoFrames() {
    Prepare();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The routine gives up its own handle as it ends, so a later `CancelStart` has nothing to
    // stop.
    m_start = nullptr;
    m_state = Playing;
}

// Whatever sets another state has to call this first, or the waiting routine would still switch to
// `Playing` two frames later.
void Cutscene::CancelStart() {
    if (const Ref<engine::RunningRoutine> start = std::move(m_start)) start->Stop();
}

void Cutscene::Prepare() {
    // Runs once per instance. After a stop and a new play, `Stop` therefore still reverts to the
    // state cached before the first play.
    if (std::exchange(hasBeenInitialized, true)) return;
    Optimize();
    for (engine::Revertable* item : FindBelow<engine::Revertable>(*this)) {
        // The state is cached even for an item that does not revert at runtime; only its undo
        // action is left out.
        const Action revert = item->CacheState();
        if (!revert) Log::Info("The state of '{}' was not cached.", dynamic_cast<Behaviour&>(*item).Name());
        if (revert && item->revertsAtRuntime) revertCache.push_back(revert);
    }
    ForEachGroup(&TrackGroup::Initialize);
}

// The groups hear of the resume too, so that what a pause held, such as a sound, goes on.
void Cutscene::Continue() {
    CancelStart();
    m_state = Playing;
    ForEachGroup(&TrackGroup::Resume);
}

// The game is always running here, so the frame callback takes over after this first step.
void Cutscene::StartUpdate() {
    updating = true;
    StepOncePerFrame();
}

void Cutscene::Pause() {
    CancelStart();
    // A pause during the two-frame wait finds `Inactive`: the groups are not told, but the state
    // becomes `Paused`, so the next `Play` resumes instead of starting afresh.
    const CutsceneState before = std::exchange(m_state, Paused);
    if (before != Inactive && before != Paused) ForEachGroup(&TrackGroup::Pause);
    CutscenePaused(*this);
}

void Cutscene::Stop() {
    // Held because a `CutsceneFinished` handler may destroy the scene object, as the manager's
    // does.
    const Ref<Cutscene> held = this;
    CancelStart();
    m_runningTime = 0;
    for (const Ref<TrackGroup>& group : GetTrackGroups())
        group ? group->Stop() : Log::Error("随机剧情error:         {} (Cutscene)", Name());
    if (m_state != Inactive) {
        // Runs over a copy, since `DropReferences` clears the cache and a revert might lead there.
        for (const Action& revert : std::vector(revertCache)) revert();
    }
    if (m_state == Playing && isLooping) {
        // `Play` takes its fresh-start branch only from `Inactive`. Every round of a loop thus
        // raises `CutsceneFinished` too, after `CutsceneStarted` for the next round.
        m_state = Inactive;
        Play();
    }
    m_state = Inactive;
    CutsceneFinished(*this);
}

void Cutscene::Skip() {
    if (!isSkippable) return;
    // Takes the groups through the remaining milestones to the end before `Stop` reverts what was
    // cached and sets the clock back to 0.
    SetRunningTime(m_duration);
    Stop();
}

void Cutscene::SetRunningTime(float time) {
    for (const float milestone : GetMilestones(time))
        ForEachGroup([&](TrackGroup& group) { group.SetRunningTime(milestone); });
    // Set last, because `GetMilestones` measures from the old running time.
    m_runningTime = Clamp(time, 0, m_duration);
}

void Cutscene::Replay() { ForEachGroup(&TrackGroup::Replay); }

// Both the update routine and the stepping that `updating` switches on step only a playing cut-scene, once a
// frame, so this one check serves for the two.
void Cutscene::Animate() {
    if (m_state == Playing || m_state == PreviewPlaying) StepOncePerFrame();
}

// A resume steps at once, but however often that happens, a frame's time passes only once.
void Cutscene::StepOncePerFrame() {
    const int frame = engine::Time::FrameCount();
    if (std::exchange(m_steppedFrame, frame) != frame) UpdateCutscene(engine::Time::Delta());
}

void Cutscene::UpdateCutscene(float deltaTime) {
    const Ref<Cutscene> held = this;
    // At speed 2, with 29.99 of 30 seconds run, a frame of 1/60 s gives about 30.02, which is
    // clamped to 30. The groups still get the full scaled step of about 0.033.
    m_runningTime = Clamp(m_runningTime + playbackSpeed * deltaTime, 0, m_duration);
    // A copy, since an item may stop or destroy the cut-scene; but in a buffer that serves every frame.
    std::vector<Ref<TrackGroup>> groups = std::move(m_spareGroups);
    // The spare buffer was moved out, so a nested update from inside an item fills its own list
    // and not the one being walked. Copying the cache into it reuses its capacity.
    trackGroupCache ? groups = *trackGroupCache : groups = GetTrackGroups();
    TrackGroup::UpdateTrackGroups(groups, m_runningTime, deltaTime * playbackSpeed, m_runningTime >= m_duration);
    groups.clear();
    m_spareGroups = std::move(groups);
    // While scrubbing, reaching the end must not stop the cut-scene, because `SkipDialog` decides
    // that itself. If an item has already stopped it, the clock is at 0 and no second stop
    // follows.
    if (held && m_state != Scrubbing && m_runningTime >= m_duration) Stop();
}

// Always holds `to`, so it is never empty. From 2 to 10 with group times 4, 7 and 4 it gives 4, 7,
// 10; on the way back the order is descending.
std::vector<float> Cutscene::GetMilestones(float to) const {
    std::vector<float> times{to};
    for (const Ref<TrackGroup>& group : GetTrackGroups()) {
        if (group) std::ranges::copy(group->GetMilestones(m_runningTime, to), std::back_inserter(times));
    }
    SortDistinct(times);
    if (to < m_runningTime) std::ranges::reverse(times);
    return times;
}

void Cutscene::ScrubToTime(float time) {
    CancelStart();
    time = Clamp(time, 0, m_duration);
    // Set before `Pause` below, which then sees a state other than `Paused` and tells the groups
    // even if they were paused already.
    m_state = Scrubbing;
    if (time == m_runningTime) return Pause();
    // The difference is signed, so any jump backwards, say from 10 to 4, is also a single step.
    // Only longer jumps forward go milestone by milestone.
    if (time - m_runningTime <= kShortJump) return UpdateCutscene(time - m_runningTime);
    for (const float milestone : GetMilestones(time)) {
        // An item may have stopped the cut-scene, or moved it on.
        if (m_state != Inactive && !IsDestroyed() && milestone > m_runningTime)
            UpdateCutscene(milestone - m_runningTime);
    }
}

void Cutscene::CutToNextMilestone() {
    const float left = m_duration - m_runningTime;
    // The end lies ahead, so the list is ascending and its front is the nearest milestone.
    if (left > 0) UpdateCutscene((left > kShortJump ? GetMilestones(m_duration).front() : m_duration) - m_runningTime);
}

bool Cutscene::OnClickSkipDialog() {
    if (isSkippable) m_ClickSkipDialog = true;
    return isSkippable;
}

void Cutscene::SkipDialog() {
    if (!isSkippable || !m_ClickSkipDialog) return;
    const Ref<Cutscene> held = this;
    const float time = GetSkipToTime();
    ScrubToTime(time);
    // The exact comparison works because `GetSkipToTime` returns `m_duration` itself when no
    // interrupting item is left. The click flag is still set here, and `Play` needs it to go on
    // from `Scrubbing`.
    if (held && m_state != Inactive) time == m_duration ? Stop() : Play();
}

float Cutscene::GetSkipToTime() {
    if (interruptFireTimeList.empty()) {
        for (const Ref<TimelineItem>& item : GetSceneObject().GetComponentsInChildren<TimelineItem>(true)) {
            if (item->intteruptSkipDialog) interruptFireTimeList.push_back(item->firetime);
        }
        std::ranges::sort(interruptFireTimeList);
    }
    // Strictly later: with times 5, 9 and 14, a skip at 5 goes to 9, and one at 14 goes to the
    // end.
    const auto next = std::ranges::upper_bound(interruptFireTimeList, m_runningTime);
    return next == interruptFireTimeList.end() ? m_duration : *next;
}

void Cutscene::reduceMoving() {
    // With 3 actors walking, the first two arrivals pause and the third plays on. With only 1,
    // nothing was paused, so its arrival does not call `Play`.
    if (--movingCount > 0) {
        hasPaused = true;
        Pause();
    } else if (std::exchange(hasPaused, false)) {
        Play();
    }
}

void Cutscene::LoadReference(bool isPlaying) {
    if (ActorIds.empty()) return;
    size_t cursor = 0;
    for (ReferenceHolder* holder : FindBelow<ReferenceHolder>(*this)) {
        std::vector<std::string> paths;
        // Each holder takes entries up to the next empty one. From "a", "", "", "b", "" the first
        // gets "a", the second nothing and the third "b". Adding or reordering holders without
        // saving again shifts the paths to the wrong ones.
        while (cursor < ActorIds.size()) {
            const std::string path = ActorIds[cursor++].value_or("");
            if (path.empty()) break;
            const bool isOfMap = path.find("Actors") != path.npos || path.find("MapCamera") != path.npos;
            paths.push_back(isOfMap ? ReplaceAll(path, "/MapRoot/", "") : path);
        }
        holder->Deserialize(paths, isPlaying);
    }
}

void Cutscene::SaveReference() {
    std::vector<OptionalText> saved;
    for (const ReferenceHolder* holder : FindBelow<ReferenceHolder>(*this)) {
        const std::vector<std::string> paths = holder->Serialize();
        // What is not in the scene just now keeps the path that it had.
        if (saved.size() < ActorIds.size() && paths.size() == 1 && paths[0] == ReferenceHolder::kNothing) {
            // `saved.size()` is the slot of this holder's path. It matches the old list only while
            // the holders before it write as many entries as they did last time.
            saved.push_back(ActorIds[saved.size()]);
        } else {
            saved.insert(saved.end(), paths.begin(), paths.end());
        }
        // The absent entry that ends this holder's run in `LoadReference`.
        saved.emplace_back();
    }
    ActorIds = std::move(saved);

    MapActors.clear();
    for (const OptionalText& path : ActorIds) {
        if (!path || !path->starts_with(kActorsRoot)) continue;
        const std::string name = path->substr(kActorsRoot.size());
        if (!Contains(MapActors, name)) MapActors.push_back(name);
    }
}

const std::vector<std::string>& Cutscene::filterMapActors() {
    constexpr size_t kLongestRoleId = 5;
    // Worked out once; later changes to `MapActors` are not seen.
    if (m_cast) return *m_cast;
    m_cast.emplace();
    for (const std::string& name : MapActors) {
        const std::string id = name.substr(0, name.find('_'));
        // "1024_a" gives "1024", while "npc_3" and "123456" are dropped. Only the first character
        // has to be a digit. An empty id fails too, since its `id[0]` is the null character.
        if (id.size() <= kLongestRoleId && id[0] >= '0' && id[0] <= '9') m_cast->push_back(id);
    }
    return *m_cast;
}

void Cutscene::EnterPreviewMode(float time) {
    if (m_state != Inactive) return;
    // `Inactive` also covers a start that is still waiting, such as the next round that `Stop`
    // begins for a looping cut-scene in `Refresh`.
    CancelStart();
    Prepare();
    SetRunningTime(time);
    m_state = Paused;
}

void Cutscene::PreviewPlay() {
    EnterPreviewMode(m_runningTime);
    if (m_state == Paused) ForEachGroup(&TrackGroup::Resume);
    m_state = PreviewPlaying;
}

void Cutscene::Refresh() {
    if (m_state == Inactive) return;
    // Read before `Stop`, which sets it to 0.
    const float time = m_runningTime;
    Stop();
    EnterPreviewMode(time);
}

void Cutscene::recache() {
    Refresh();
    // The time is already the current one, so this ends in `Pause`, which tells the groups and
    // raises `CutscenePaused`.
    if (m_state != Inactive) ScrubToTime(m_runningTime);
}

void Cutscene::CalTimePoint() {
    timePoint.clear();
    for (const TimelineItem* item : FindBelow<TimelineItem>(*this)) {
        if (!item->segmentationRunTime) continue;
        timePoint.push_back(item->firetime);
        // An action from 2 to 5 adds both ends; another item at 5 adds no second point.
        if (auto* action = dynamic_cast<const engine::TimelineAction*>(item)) timePoint.push_back(action->EndTime());
    }
    SortDistinct(timePoint);
}

void Cutscene::SetSibling() {
    ForEachGroup([](TrackGroup& group) {
        group.GetTransform().SetSiblingIndex(group.ordinal);
        for (const Ref<engine::TimelineTrack>& track : group.GetTracks()) {
            track->GetTransform().SetSiblingIndex(track->ordinal);
            int index = 0;
            for (const Ref<TimelineItem>& item : track->GetItems()) item->GetTransform().SetSiblingIndex(index++);
        }
    });
}

void Cutscene::Optimize() {
    // From here on the list is fixed, and groups added later are not stepped.
    if (canOptimize && !hasBeenOptimized()) trackGroupCache = GetTrackGroups();
    ForEachGroup(&TrackGroup::Optimize);
}

std::vector<Ref<TrackGroup>> Cutscene::GetTrackGroups() const {
    return trackGroupCache ? *trackGroupCache : GetSceneObject().GetComponentsInChildren<TrackGroup>();
}

Ref<engine::DirectorGroup> Cutscene::GetDirectorGroup() const {
    return GetSceneObject().GetComponentInChildren<engine::DirectorGroup>();
}

// Goes by the name alone, so renaming the object decides whether the counted resume works.
bool Cutscene::isCloned() const { return Name().find("Clone") != std::string::npos; }

void Cutscene::SetCloned(bool wanted) {
    if (wanted && !isCloned()) SetName(Name() + "_Clone");
}

void Cutscene::DropReferences() {
    // An empty list, not an absent one: `GetTrackGroups` then returns nothing instead of searching
    // the scene again.
    trackGroupCache.emplace();
    revertCache.clear();
    m_start = nullptr;
    CutsceneStarted.Clear();
    CutsceneFinished.Clear();
    CutscenePaused.Clear();
}

void DescribeCutscene(TypeRegistry& types) {
    types.Enum<CutsceneState>("CutsceneState", {{"Inactive", Inactive},
                                                {"Playing", Playing},
                                                {"PreviewPlaying", PreviewPlaying},
                                                {"Scrubbing", Scrubbing},
                                                {"Paused", Paused}});
    // Both duration entries go through `SetDuration`, which turns 0 or less into 0.1.
    types.Class<Cutscene, engine::Behaviour>("Cutscene")
        .Field("duration", &Cutscene::Duration, &Cutscene::SetDuration)
        .Field("playbackSpeed", &Cutscene::playbackSpeed)
        .Field("isSkippable", &Cutscene::isSkippable)
        .Field("isLooping", &Cutscene::isLooping)
        .Field("canOptimize", &Cutscene::canOptimize)
        .Field("movingCount", &Cutscene::movingCount)
        .Field("LinkCutscene", &Cutscene::LinkCutscene)
        .Field("ActorIds", &Cutscene::ActorIds)
        .Field("MapActors", &Cutscene::MapActors)
        .Field("timePoint", &Cutscene::timePoint)
        .Property("Duration", &Cutscene::Duration, &Cutscene::SetDuration)
        .Property("RunningTime", &Cutscene::RunningTime,
                  [](Cutscene& self, float time) { self.SetRunningTimeField(time); })
        .Property("State", &Cutscene::State)
        .Property("IsSkippable", &Cutscene::isSkippable)
        .Property("IsLooping", &Cutscene::isLooping)
        .Property("CanOptimize", &Cutscene::canOptimize)
        .Property("IsClickedSkipDialog", &Cutscene::m_ClickSkipDialog)
        .Property("isCloned", &Cutscene::isCloned, &Cutscene::SetCloned)
        .Property("filterMapActors", &Cutscene::filterMapActors)
        .Method("Play", Overload<>(&Cutscene::Play))
        .Method("Play", Overload<bool>(&Cutscene::Play), {"resume"})
        .Method("Pause", &Cutscene::Pause)
        .Method("Stop", &Cutscene::Stop)
        .Method("Skip", &Cutscene::Skip)
        .Method("SetRunningTime", &Cutscene::SetRunningTime, {"time"});
}

}  // namespace brannock::map
