// What a scene object is made of, and the behaviours among those that take part in the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/engine_object.h"
#include "engine/scene/routine.h"

namespace brannock::engine {

class SceneObject;
class Transform;

// Made by `SceneObject::AddComponent`, by a file or by cloning.
class Component : public EngineObject {
public:
    // A null-reference error once the object is destroyed.
    SceneObject& GetSceneObject() const;
    Transform& GetTransform() const;

    // The scene object's.
    const std::string& Name() const override;
    void SetName(const std::string& name) override;

    // Defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;

    // Cloning calls it on the original before it sets the copy's stored fields, so that the copy, of the same class,
    // can share with the original what it would otherwise hold as an equal value of its own.
    virtual void ShareWithCopy(Component& /*copy*/) const {}

protected:
    void DestroyNow() override;

private:
    friend class SceneObject;

    Ref<SceneObject> m_sceneObject;
};

// The engine calls the notices below; an error in one is logged and goes no further.
class Behaviour : public Component {
public:
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    // True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return m_isLive; }
    bool IsAwake() const { return m_isAwake; }

    // Runs the first step at once. The routine ends when the object is deactivated or this is destroyed; on an
    // inactive object it is refused with an error line.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines();

    // Lower ones are updated, and hear of pause and quit, first. Equal ones go in order of enabling.
    virtual int UpdateOrder() const { return 0; }

    // Every awake behaviour hears these, enabled or not.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // Only an active and enabled behaviour hears these.
    // The size or pivot of the object's rect transform changed.
    virtual void OnRectChanged() {}
    // The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    // A child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}

protected:
    // Once, when the object is first active, enabled or not. Fields have been set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only after `Awake`. Everything that is destroyed with this one can still be used.
    virtual void OnDestroy() {}

    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class BehaviourList;

    enum Step { kFixedUpdate, kStart, kUpdate, kAnimate, kLateUpdate, kStepCount };

    // A behaviour that does not override a step says so on its first visit, and is never visited again; nor is any
    // later one of its class. These are private, so an override cannot call them.
    virtual void FixedUpdate() { Forgo(kFixedUpdate); }
    virtual void Update() { Forgo(kUpdate); }
    // With the engine's animation, timelines and agents: after tweens and routines.
    virtual void Animate() { Forgo(kAnimate); }
    virtual void LateUpdate() { Forgo(kLateUpdate); }
    void Forgo(Step step);

    // Wakes, enables or disables, as the state of the object asks.
    void FollowState();
    void Retire();

    // A step's bit in these masks.
    static constexpr uint8_t Bit(Step step) { return static_cast<uint8_t>(1u << step); }
    bool WantsStep(Step step) const { return m_wantsSteps & Bit(step); }
    bool IsListed(Step step) const { return m_listedSteps & Bit(step); }
    static void Mark(uint8_t& steps, Step step, bool isSet) { steps = isSet ? steps | Bit(step) : steps & ~Bit(step); }

    // Few behaviours start a routine, and a house has thousands of behaviours.
    std::unique_ptr<std::vector<Ref<RunningRoutine>>> m_routines;
    // These six leave two of the eight bytes after the pointer, where a derived class may put small members.
    uint8_t m_wantsSteps = (1u << kStepCount) - 1;
    uint8_t m_listedSteps = 0;
    bool m_isEnabled = true;
    bool m_isAwake = false;
    bool m_isLive = false;
    bool m_isRetired = false;
};

void DescribeComponents(TypeRegistry& types);

}  // namespace brannock::engine
