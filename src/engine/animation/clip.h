// Clips, which move the stored fields of components and call their methods at set times.
#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace brannock::inline base {
struct Member;
}

namespace brannock::engine {

// Calls the described method of that name on every behaviour of the animated object, with or without the event.
struct AnimationEvent {
    float time = 0;
    std::string function;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

struct ClipTrack {
    // From the animated object. A track whose target is missing is passed over.
    std::string path;
    // Null for the transform.
    const Type* component = nullptr;
    // A number, truth value, vector or colour; or "active", for the object's own switch.
    std::string field;
    Track track;
};

class AnimationClip : public Asset {
public:
    // As stated, or else up to the last key or event.
    float Length() const;

    std::optional<float> length;
    bool isLooping = false;
    std::vector<ClipTrack> tracks;
    std::vector<AnimationEvent> events;
};

// One run of a clip on one object.
class ClipState : public Object {
public:
    // Over `fadeSeconds` it takes over from whatever the fields hold. Without a clip, only its time runs.
    ClipState(Ref<AnimationClip> clip, SceneObject& target, float fadeSeconds = 0);

    const Ref<AnimationClip>& Clip() const { return m_clip; }
    float Length() const { return m_length; }
    bool IsLooping() const { return m_clip && m_clip->isLooping; }
    bool IsFading() const { return m_fadeLeft > 0; }
    // These run on past the end. Setting them passes no event.
    float Time() const { return m_time; }
    void SetTime(float time) { m_time = time; }
    float NormalizedTime() const { return m_length > 0 ? m_time / m_length : m_time > 0; }
    bool HasReachedEnd() const { return m_time > 0 && m_time >= m_length; }

    // Writes the fields, scaled by the weight, and then raises the events that were passed.
    void Advance(float seconds, float weight = 1);
    // Keeps an `Advance` that is under way from raising more events.
    void Cancel() { m_isCancelled = true; }

private:
    struct Binding {
        const Track* track;
        Ref<Component> component;
        // Null for the object's switch.
        const Member* field;
    };

    void Bind(const ClipTrack& track);
    void Raise(const AnimationEvent& event) const;

    Ref<AnimationClip> m_clip;
    Ref<SceneObject> m_target;
    std::vector<Binding> m_bindings;
    float m_length, m_fadeLeft, m_time = 0;
    bool m_isCancelled = false;
};

void DescribeClips(TypeRegistry& types);

}  // namespace brannock::engine
