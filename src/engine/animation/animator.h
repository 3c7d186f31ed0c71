// A state machine over clips, steered by named parameters.
#pragma once

#include "base/ordered_map.h"
#include "engine/animation/clip.h"

namespace brannock::engine {

struct AnimatorTransition {
    std::string to;
    // Taken when the parameter has the value; a trigger is 1 until a transition uses it. Without a parameter, taken at
    // the end of the clip.
    std::string parameter;
    float value = 1;
    float fadeSeconds = 0;
};

struct AnimatorState {
    Ref<AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    // It begins in the first.
    OrderedMap<std::string, AnimatorState> states;
    // From whatever other state.
    std::vector<AnimatorTransition> transitions;
    float weight = 1;
};

class AnimatorController : public Asset {
public:
    // Each once.
    std::vector<Ref<AnimationClip>> Clips() const;

    std::vector<AnimatorLayer> layers;
};

// Whether an animator that no camera sees goes on.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// Deactivating its object takes it back to the first states and clears the parameters; disabling it only halts it.
class Animator : public Behaviour {
public:
    static constexpr int kAnyLayer = -1;

    const Ref<AnimatorController>& Controller() const { return m_controller; }
    void SetController(const Ref<AnimatorController>& controller);

    // Without a start time, a state that is current goes on. An unknown state is a warning.
    void Play(const std::string& state, int layer = kAnyLayer, float normalizedTime = -INFINITY);
    // The duration is a share of the current state's length.
    void CrossFade(const std::string& state, float normalizedDuration);
    // Steps it now, enabled or not.
    void Advance(float seconds);

    // "" for a layer that is not there.
    std::string CurrentState(int layer);
    bool IsInTransition(int layer);
    void SetLayerWeight(int layer, float weight);

    void SetTrigger(const std::string& name) { m_parameters[name] = {1, true}; }
    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    // With damping, it covers part of the way in this frame, and nearly all of it in that many seconds.
    void SetFloat(const std::string& name, float value, float dampSeconds = 0);
    float GetFloat(const std::string& name) const { return m_parameters.ValueOr(name).value; }

    // True when it is set to cull and none of its renderers is in sight. Players on its object heed it too.
    bool IsCulled();

    float speed = 1;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };
    struct Layer {
        std::string state;
        Ref<ClipState> run;
        float weight = 1;
    };

    Layer* FindLayer(int index);
    int LayerWith(const std::string& state, int wanted);
    void Enter(int layer, const std::string& state, float fadeSeconds);
    void FollowTransitions(int layer);
    void Reset();
    void Animate() override;
    void OnDisable() override;
    void DropReferences() override { Reset(); }

    Ref<AnimatorController> m_controller;
    // Filled on first use.
    std::vector<Layer> m_layers;
    OrderedMap<std::string, Parameter> m_parameters;
};

void DescribeAnimator(TypeRegistry& types);

}  // namespace brannock::engine
