// Homing projectiles. Each waits out a delay, launches, then steers along its up axis and calls back when it is close.
#pragma once

#include "engine/animation/animator.h"
#include "progress/level/effects/effect_entities.h"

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
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Returns whether it has come close enough.
    bool Steer(Vector3 target, float seconds);

    float launchCountDown = 0, m_turnRate = 0, m_speed = 0;
    bool _isArr = false;
};

// What the missile and the plane share. They compare local positions, so both must have like parents.
class Projectile : public engine::Behaviour {
public:
    virtual void SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback);
    // The delay and the launch run on.
    void SwitchTarget(const Ref<engine::Transform>& target);

    Ref<MissileConfig> config;
    Ref<engine::Animator> anim;

protected:
    // One frame's steering.
    void ForwardLaser(float seconds);
    // Where it aims during the launch, given the way to the target along x.
    virtual float LaunchAim(float dx) const = 0;
    virtual Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const = 0;

    void Awake() override;
    void OnDisable() override { targetTrans = nullptr; }

private:
    void Update() override;
    void DropReferences() override { _callback = nullptr; }

    Ref<engine::Transform> targetTrans;
    Action _callback;
    float _delay = 0, launchCountDown = 0, m_time = 0;
    bool _isArr = false;
};

class MissileComponent : public Projectile {
public:
    void SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback) override;

    std::string flyName = "empty";

private:
    float LaunchAim(float dx) const override { return -dx; }
    Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const override;
};

class PlaneComponent : public Projectile {
public:
    void PlayAnim(const std::string& name) { anim->Play(name); }
    // Also draws the plane above the board.
    void FireAnim(const std::string& name);

    // Held for the scripts.
    Ref<engine::SkeletonAnimation> SkeletalAnimation;
    Ref<engine::SceneObject> EffectSceneObject;

private:
    float LaunchAim(float dx) const override { return 1 - dx; }
    Quaternion Turn(const Quaternion& from, const Quaternion& to, float t) const override;
    void OnEnable() override { GetTransform().SetLocalRotation({}); }
    void OnDisable() override;
    void SetRenderQueue(int order);
};

void DescribeProjectiles(TypeRegistry& types);

}  // namespace brannock::progress
