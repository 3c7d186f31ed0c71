// Homing projectiles. Each waits out a delay, launches, then steers along its up axis and calls back when it is close.
#pragma once

#include "engine/animation/animator.h"
#include "progress/level/effects/effect_entities.h"
#include "ui/sorting/render_layer.h"

namespace brannock::engine {
class SkeletonAnimation;
}

namespace brannock::progress {

struct MissileConfig : engine::Asset {
    float launchTime = 0.2f;
    // For the lock-on missile.
    float turnRate = 5, turnRateAcceleration = 19, laserSpeed = 8, maxSpeed = 18, laserSpeedAcc = 3;
    // For the missile and the plane, by the seconds since the flight began.
    std::optional<engine::AnimationCurve> SpeedCurve, TurnRateCurve;
};

class LockonMissileEntityLogic : public EffectEntity {
public:
    Ref<MissileConfig> config;

private:
    void OnInit(const Ref<Object>& userData) override;
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const Ref<Object>& userData) override;
    void DropReferences() override;
    // Returns whether it has come close enough.
    bool Steer(float seconds);

    Ref<LockOnEntityData> _data;
    Ref<engine::Transform> targetTrans;
    Ref<engine::Animator> anim;
    // Taken from the config at every show.
    float launchCountDown = 0, turnRate = 0, turnRateAcceleration = 0, laserSpeed = 0, maxSpeed = 0, laserSpeedAcc = 0;
    bool _isArr = false;
};

// What the missile and the plane share. They compare local positions, so both must have like parents.
class Projectile : public engine::Behaviour {
public:
    void SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback);
    // The delay and the launch run on.
    void SwitchTarget(const Ref<engine::Transform>& target);

    Ref<MissileConfig> config;
    Ref<engine::Animator> anim;

protected:
    // Starts a flight. The missile's override stands for its `Show()`.
    virtual void Begin();
    // One frame's steering.
    void ForwardLaser(float seconds);
    // Where it aims during the launch, given the way to the target along x.
    virtual float LaunchAim(float dx) const = 0;
    // The axis that it turns toward its aim.
    virtual Vector3 Head() const { return kUp; }
    virtual Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const = 0;

    void Awake() override;
    void OnDisable() override { targetTrans = nullptr; }
    void DropReferences() override { _callback = nullptr; }

private:
    void Update() override;

    Ref<engine::Transform> targetTrans;
    Action _callback;
    float _delay = 0, launchCountDown = 0, time = 0;
    // The config's curves at the start of the flight.
    std::optional<engine::AnimationCurve> speedCurve, turnRateCurve;
    bool _isArr = false;
};

class MissileComponent : public Projectile {
public:
    std::string flyName = "empty";

private:
    void Begin() override;
    float LaunchAim(float dx) const override { return -dx; }
    Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const override;
};

class PlaneComponent : public Projectile {
public:
    // The layer and the time are not read.
    void PlayAnim(const std::string& name, int /*layer*/ = 0, float /*normalizedTime*/ = 0) { anim->Play(name); }
    // Also draws the plane above the board.
    void FireAnim(const std::string& name);

    // Held for the scripts.
    Ref<engine::SkeletonAnimation> SkeletalAnimation;
    Ref<engine::SceneObject> EffectSceneObject;

private:
    float LaunchAim(float dx) const override { return 1 - dx; }
    Vector3 Head() const override { return head; }
    Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const override;
    void Awake() override;
    void OnEnable() override { GetTransform().SetLocalRotation({}); }
    void OnDisable() override;
    void DropReferences() override;
    void SetRenderQueue(int order);

    Ref<ui::BrannockRenderLayerComponent> _renderLayerComponent;
    // The nose, in its own frame.
    Vector3 head = kUp;
};

void DescribeProjectiles(TypeRegistry& types);

}  // namespace brannock::progress
