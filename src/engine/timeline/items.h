// The timeline's own actions: moving, following, parenting and sound.
#pragma once

#include "engine/timeline/timeline.h"
#include "engine/tween/ease.h"

namespace brannock::engine {

class AudioSource;

// An action that decides where its actor is, and can put it back.
class PlacingAction : public TimelineAction, public Revertable {
public:
    Action CacheState() override;
    void Trigger() override { SetTime(0); }
    void UpdateTime(float time, float) override { Place(Actor()->GetTransform(), Progress(time)); }
    void End() override { Place(Actor()->GetTransform(), 1); }
    void SetTime(float time) override { Place(ShowActor().GetTransform(), Progress(time)); }

    Ease ease = Ease::Linear;

private:
    virtual void Place(Transform& actor, float progress) = 0;
    float Progress(float time) const;
};

// From one transform's position and rotation to another's. They default to where the actor stood, and to the item.
class LerpTransformAction : public PlacingAction {
public:
    void Trigger() override;

    Ref<Transform> from, to;

private:
    void Place(Transform& actor, float progress) override;

    std::optional<std::pair<Vector3, Quaternion>> m_start;
};

// Along straight lines through points of the world, at an even pace.
class MoveByPathAction : public PlacingAction {
public:
    std::vector<Vector3> path;
    bool facesForward = true;

private:
    void Place(Transform& actor, float progress) override;
};

class FollowAction : public PlacingAction, public ReferenceHolder {
public:
    std::vector<std::string> Serialize() const override { return {ScenePathOf(target)}; }
    void Deserialize(const std::vector<std::string>& paths, bool) override { Rebind(target, paths); }

    Ref<Transform> target;
    Vector3 offset{0};
    bool followsRotation = false;

private:
    void Place(Transform& actor, float progress) override;
};

// Hangs the actor under another transform for as long as it runs.
class ParentAction : public TimelineAction, public ReferenceHolder {
public:
    std::vector<std::string> Serialize() const override { return {ScenePathOf(parent)}; }
    void Deserialize(const std::vector<std::string>& paths, bool) override { Rebind(parent, paths); }
    void Trigger() override;
    void SetTime(float time) override { time < duration ? Trigger() : End(); }
    void End() override;
    void Stop() override { End(); }

    Ref<Transform> parent;
    bool worldPositionStays = true;

private:
    void DropReferences() override { m_attached = m_formerParent = nullptr; }

    Ref<Transform> m_attached, m_formerParent;
};

// Plays the audio source beside it for as long as it runs.
class AudioClipItem : public TimelineAction {
public:
    // The game's sound switch. Without one, every item is heard.
    static inline Delegate<bool()> isMuted;

    void Trigger() override { SetTime(0); }
    void SetTime(float time) override;
    void Pause() override;
    void Resume() override;
    void End() override;
    void Stop() override { End(); }
};

void DescribeTimelineItems(TypeRegistry& types);

}  // namespace brannock::engine
