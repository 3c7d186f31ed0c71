// The root of a cut-scene's template: it keeps the time and the play state, and steps the track groups below it.
#pragma once

#include "base/number.h"
#include "base/text.h"
#include "engine/timeline/timeline.h"

namespace brannock::map {

enum class CutsceneState { Inactive, Playing, PreviewPlaying, Scrubbing, Paused };

class Cutscene : public engine::Behaviour {
public:
    // The one that the item's track belongs to, or null.
    static Ref<Cutscene> Of(const engine::TimelineItem& item);

    // A fresh start takes two frames, in which it is still inactive; a resume is at once.
    void Play();
    // The counted resume: it goes on only once `pauseCount` is used up. Nothing unless `isCloned`.
    void Play(bool resume);
    void Pause();
    // Raises `CutsceneFinished` whatever the state.
    void Stop();
    void Skip();
    // Jumps without firing the items on the way.
    void SetRunningTime(float time);
    void Replay();
    void UpdateCutscene(float deltaTime);
    // Steps once now and then every frame while playing; the counted resume goes on with it.
    void StartUpdate();

    // Asks for a dialogue skip, which `SkipDialog` carries out: on to the next interrupting item, or to the end.
    bool OnClickSkipDialog();
    void SkipDialog();
    void CutToNextMilestone();
    // A walking actor arrived. From the first arrival until the last, the cut-scene waits.
    void reduceMoving();

    // Between the items' references and `ActorIds`. `isPlaying` is false for a replay.
    void LoadReference(bool isPlaying);
    void SaveReference();
    void ClearActorIds() { ActorIds.clear(); }
    // The role ids of its cast.
    const std::vector<std::string>& filterMapActors();

    // For authoring.
    void EnterPreviewMode(float time);
    void PreviewPlay();
    void ExitPreviewMode() { Stop(); }
    void Refresh();
    void recache();
    void CalTimePoint();
    void SetSibling();

    void Optimize();
    std::vector<Ref<engine::TrackGroup>> GetTrackGroups() const;
    bool hasBeenOptimized() const { return trackGroupCache.has_value(); }
    Ref<engine::DirectorGroup> GetDirectorGroup() const;

    float Duration() const { return m_duration; }
    void SetDuration(float duration) { m_duration = duration <= 0 ? 0.1f : duration; }
    float RunningTime() const { return m_runningTime; }
    // The property's setter: it moves the time alone and tells no item.
    void SetRunningTimeField(float time) { m_runningTime = Clamp(time, 0, m_duration); }
    CutsceneState State() const { return m_state; }
    // Tells no item. For a start in the middle: `SetRunningTime`, `Paused`, `Play`.
    void SetState(CutsceneState state) { m_state = state; }
    bool isCloned() const;
    void SetCloned(bool isCloned);

    float playbackSpeed = 1;
    bool isSkippable = true, isLooping = false, canOptimize = true;
    bool m_ClickSkipDialog = false;
    // Per-frame stepping, switched on by `StartUpdate`.
    bool updating = false;
    int pauseCount = 0, movingCount = 0;
    // What the player starts after this one.
    std::string LinkCutscene;
    // The scene paths of each item that holds references, each item's followed by an absent or empty one.
    std::vector<OptionalText> ActorIds;
    std::vector<std::string> MapActors;
    std::vector<float> timePoint;

    Event<void(Cutscene&)> CutsceneStarted, CutsceneFinished, CutscenePaused;

private:
    void StartAfresh();
    engine::Routine PlayInTwoFrames();
    void CancelStart();
    void Prepare();
    void Continue();
    void StepOncePerFrame();
    void ScrubToTime(float time);
    float GetSkipToTime();
    std::vector<float> GetMilestones(float to) const;
    void ForEachGroup(auto&& visit);
    void Animate() override;
    void DropReferences() override;

    float m_duration = 30, m_runningTime = 0;
    CutsceneState m_state = CutsceneState::Inactive;
    int m_steppedFrame = -1;
    bool hasBeenInitialized = false, hasPaused = false;
    Ref<engine::RunningRoutine> m_start;
    std::optional<std::vector<Ref<engine::TrackGroup>>> trackGroupCache;
    std::vector<Ref<engine::TrackGroup>> m_spareGroups;
    std::vector<Action> revertCache;
    // The fire times of the items that a dialogue skip stops at, in order; filled when first needed.
    std::vector<float> interruptFireTimeList;
    // `mFilterMapActors`. There is no `dialogFireTimeList`: nothing would fill or read it.
    std::optional<std::vector<std::string>> m_cast;
};

void DescribeCutscene(TypeRegistry& types);

}  // namespace brannock::map
