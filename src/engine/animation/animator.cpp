/*
 * Runs one state machine per layer, each with a ClipState that writes to the animated object.
 * Every frame, Animate hands the time to Advance, which lets each layer take at most one
 * transition and then steps the clip of the state it is in. FindLayer builds the layers from the
 * controller when first asked and Reset throws them away, so m_layers may be indexed only after
 * FindLayer or LayerWith has confirmed the index. The parameters are shared by the layers, so a
 * trigger that one layer uses up is gone for the next.
 */
#include "engine/animation/animator.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"

namespace brannock::engine {

std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const AnimatorLayer& layer : layers) {
        for (const auto& [name, state] : layer.states) {
            // States may share a clip or have none. The order is that of first appearance.
            if (state.clip && !Contains(clips, state.clip)) clips.push_back(state.clip);
        }
    }
    return clips;
}

void Animator::SetController(const Ref<AnimatorController>& controller) {
    // The entries of m_layers match the controller's layers by index, so they have to go before
    // the controller changes. The next FindLayer builds the new ones.
    Reset();
    m_controller = controller;
}

void Animator::Reset() {
    // The list is emptied before the runs are cancelled. If a clip's event led here, Cancel keeps
    // that run from raising its remaining events.
    for (const Layer& layer : std::exchange(m_layers, {})) layer.run->Cancel();
    m_parameters.Clear();
}

// Builds all layers at once, each in its first state and without a fade. A layer that has no
// states still gets an entry, with a run that has no clip, so that the indices keep matching the
// controller's. The pointer lasts only until the next Reset.
Animator::Layer* Animator::FindLayer(int index) {
    if (m_layers.empty() && m_controller) {
        for (const AnimatorLayer& layer : m_controller->layers) {
            const std::string first = layer.states.empty() ? "" : layer.states.begin()->first;
            // The weight is copied, so SetLayerWeight does not alter the controller, which other
            // animators may use.
            m_layers.push_back(
                {first, MakeRef<ClipState>(layer.states.ValueOr(first).clip, GetSceneObject()), layer.weight});
        }
    }
    return index >= 0 && index < std::ssize(m_layers) ? &m_layers[index] : nullptr;
}

// The loop condition both builds the layers and ends the search. With kAnyLayer the first layer
// that has the state wins: if layers 1 and 2 both have it, the result is 1. Failure is returned as
// kAnyLayer, which callers test for as a negative index.
int Animator::LayerWith(const std::string& state, int wanted) {
    for (int index = 0; FindLayer(index); ++index) {
        if ((wanted == kAnyLayer || wanted == index) && m_controller->layers[index].states.Contains(state))
            return index;
    }
    Log::Warning("The animator of '{}' has no state '{}'.", Name(), state);
    return kAnyLayer;
}

// The index and the state must exist, which the callers check first. The old run is cancelled
// before it is replaced, so an event of that run that leads here is its last.
void Animator::Enter(int index, const std::string& state, float fadeSeconds) {
    Layer& layer = m_layers[index];
    layer.run->Cancel();
    layer.run = MakeRef<ClipState>(m_controller->layers[index].states.At(state).clip, GetSceneObject(), fadeSeconds);
    layer.state = state;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    const int index = LayerWith(state, layer);
    const bool hasStartTime = normalizedTime >= 0;
    if (index < 0 || (m_layers[index].state == state && !hasStartTime)) return;
    Enter(index, state, 0);
    // The share becomes seconds: 0.5 of a 2 second clip starts at 1. Events before that point are
    // skipped, while one exactly there is raised by the next step.
    if (hasStartTime) m_layers[index].run->SetTime(normalizedTime * m_layers[index].run->Length());
}

void Animator::CrossFade(const std::string& state, float normalizedDuration) {
    const int index = LayerWith(state, kAnyLayer);
    // The length is that of the run being left: 0.25 of a 2 second clip fades for 0.5 seconds.
    if (index >= 0 && m_layers[index].state != state)
        Enter(index, state, normalizedDuration * m_layers[index].run->Length());
}

void Animator::FollowTransitions(int index) {
    const AnimatorLayer& layer = m_controller->layers[index];
    const auto take = [&](const AnimatorTransition& transition) {
        Parameter* parameter = m_parameters.Find(transition.parameter);
        // A parameter that was never set reads as 0, so a transition that waits for 0 is due from
        // the start.
        const bool isDue = transition.parameter.empty() ? m_layers[index].run->HasReachedEnd()
                                                        : (parameter ? parameter->value : 0) == transition.value;
        const bool isTriggered = parameter && parameter->isTrigger;
        // A transition to the current state would restart it on every step while its parameter
        // holds, so only a trigger, which is used up, may do that. Enter needs the target to exist
        // in this layer.
        if (!isDue || !layer.states.Contains(transition.to) || (transition.to == m_layers[index].state && !isTriggered))
            return false;
        if (isTriggered) *parameter = {};
        Enter(index, transition.to, transition.fadeSeconds);
        return true;
    };
    const AnimatorState* state = layer.states.Find(m_layers[index].state);
    // The layer's own transitions have precedence. The search stops at the first one taken, so the
    // state's transitions are not tried after a change.
    if (!std::ranges::any_of(layer.transitions, take) && state) std::ranges::any_of(state->transitions, take);
}

// An event may change anything, so each layer is looked up afresh.
void Animator::Advance(float seconds) {
    for (int index = 0; FindLayer(index); ++index) {
        // Going first lets a newly entered state move in this same step. It also means that the
        // end of a clip is noticed one step after its last values were written.
        FollowTransitions(index);
        const AnimatorState* state = m_controller->layers[index].states.Find(m_layers[index].state);
        if (state) m_layers[index].run->Advance(seconds * speed * state->speed, m_layers[index].weight);
    }
}

std::string Animator::CurrentState(int layer) { return FindLayer(layer) ? m_layers[layer].state : ""; }

bool Animator::IsInTransition(int layer) { return FindLayer(layer) && m_layers[layer].run->IsFading(); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (FindLayer(layer)) m_layers[layer].weight = Clamp01(weight);
}

void Animator::SetFloat(const std::string& name, float value, float dampSeconds) {
    // With 0.1 seconds of damping and a frame of 0.02, the share is 0.02 / 0.12, so a value goes
    // from 0 to about 0.17 towards 1. It has to be called each frame to get there. The assignment
    // also removes a trigger mark.
    m_parameters[name] = {dampSeconds > 0 ? Lerp(GetFloat(name), value, Time::Delta() / (dampSeconds + Time::Delta()))
                                          : value};
}

bool Animator::IsCulled() {
    if (cullingMode == AnimatorCullingMode::AlwaysAnimate) return false;
    // An object without renderers counts as culled too. Both culling modes are treated alike.
    return std::ranges::none_of(GetSceneObject().GetComponentsInChildren<Renderer>(), &Renderer::IsVisible);
}

void Animator::Animate() {
    // Culling holds back only this step; a direct call of Advance still moves the clips.
    if (!IsCulled()) Advance(Time::Delta());
}

void Animator::OnDisable() {
    if (!GetSceneObject().IsActiveInHierarchy()) Reset();
}

void DescribeAnimator(TypeRegistry& types) {
    types.NativeClass<AnimatorTransition>("AnimatorTransition")
        .Field("to", &AnimatorTransition::to)
        .Field("parameter", &AnimatorTransition::parameter)
        .Field("value", &AnimatorTransition::value)
        .Field("fadeSeconds", &AnimatorTransition::fadeSeconds);
    types.NativeClass<AnimatorState>("AnimatorState")
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("transitions", &AnimatorState::transitions);
    types.NativeClass<AnimatorLayer>("AnimatorLayer")
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions)
        .Field("weight", &AnimatorLayer::weight);
    types.NativeClass<AnimatorController, Asset>("AnimatorController").Field("layers", &AnimatorController::layers);
    types.NativeEnum<AnimatorCullingMode>("AnimatorCullingMode",
                                          {{"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
                                           {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms},
                                           {"CullCompletely", AnimatorCullingMode::CullCompletely}});
    // The controller is described through its setter, so assigning it by name also resets the
    // layers. For Play, the default of -1 means no start time, as would any negative number.
    types.Class<Animator, Behaviour>("Animator")
        .Field("cullingMode", &Animator::cullingMode)
        .Field("controller", &Animator::Controller, &Animator::SetController)
        .Property("speed", &Animator::speed)
        .Stored()
        .Method("Play", &Animator::Play, {"state", "layer", "normalizedTime"}, {Animator::kAnyLayer, -1.f})
        .Method("SetTrigger", &Animator::SetTrigger, {"name"})
        .Method("SetBool", &Animator::SetBool, {"name", "value"})
        .Method("SetInteger", &Animator::SetInteger, {"name", "value"});
}

}  // namespace brannock::engine
