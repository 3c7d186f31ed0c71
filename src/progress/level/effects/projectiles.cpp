/*
 * Flies homing projectiles toward a moving target and calls back on arrival. The lock-on missile
 * is an entity that gets its target and delay from the data of its show, while the missile and the
 * plane are components that get theirs through SetTarget. Both kinds copy their tuning from the
 * config when a flight starts and change just the copies. In a frame the delay runs out first,
 * then the projectile turns, moves along its up axis and measures the distance left.
 */
#include "progress/level/effects/projectiles.h"

#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"
#include "engine/frame.h"
#include "engine/scene/turning.h"

namespace brannock::progress {
namespace {

// A reach must be wide compared with one frame's step, or a projectile could jump over its target.
// At the default top speed of 18 and 60 frames a second, a step is 0.3.
constexpr float kLockOnReach = 0.8f;
constexpr float kProjectileReach = 0.6f;
constexpr int kLowestPlaneOrder = 250, kPlaneOrders = 100;

void MoveForward(engine::Transform& transform, float distance) {
    transform.SetPosition(transform.Position() + transform.Up() * distance);
}

}  // namespace

// The animator is fetched before any show because OnShow plays on it without a check.
void LockonMissileEntityLogic::OnInit(const Ref<Object>& userData) {
    EffectEntity::OnInit(userData);
    anim = GetComponent<engine::Animator>();
}

void LockonMissileEntityLogic::OnShow(const Ref<Object>& userData) {
    EffectEntity::OnShow(userData);
    _data = userData.As<LockOnEntityData>();
    targetTrans = _data->Target;
    // Steer alters the countdown, turn rate and speed, so a reused instance needs fresh values
    // here; altering the config instead would affect whatever else shares it.
    launchCountDown = config->launchTime;
    turnRate = config->turnRate;
    laserSpeed = config->laserSpeed;
    laserSpeedAcc = config->laserSpeedAcc;
    turnRateAcceleration = config->turnRateAcceleration;
    maxSpeed = config->maxSpeed;
    // Without this reset, an instance that landed in an earlier show would not steer again.
    _isArr = false;
    anim->Play("empty");
}

void LockonMissileEntityLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    // The delay is counted down in the show's own record, and the base update waits with it. A
    // delay of 0.05 with frames of 0.02 leaves 0.03, 0.01, then -0.01, so the third frame flies.
    if ((_data->delay -= elapseSeconds) > 0) return;

    if (!_isArr && targetTrans && Steer(elapseSeconds)) {
        // The missile lands before it calls back: the callback may destroy the target, or hide this missile and
        // fire the next one from this very instance.
        GetTransform().SetPosition(targetTrans->Position());
        anim->Play("missile_trailsAnim");
        _isArr = true;
        const int id = Id();
        // The callback is taken out of the record before it runs, so it cannot run twice for one
        // show.
        std::exchange(_data->callback, nullptr).CallIfSet();
        // If the callback showed this instance again, IsShown is true but the id has changed; the
        // rest of this frame belongs to the old show and must not reach the new one.
        if (!IsShown() || Id() != id) return;
    }
    EffectEntity::OnUpdate(elapseSeconds, realElapseSeconds);
}

void LockonMissileEntityLogic::OnHide(bool isShutdown, const Ref<Object>& userData) {
    EffectEntity::OnHide(isShutdown, userData);
    targetTrans = nullptr;
}

void LockonMissileEntityLogic::DropReferences() {
    EffectEntity::DropReferences();
    _data = nullptr;
    targetTrans = nullptr;
}

bool LockonMissileEntityLogic::Steer(float seconds) {
    engine::Transform& transform = GetTransform();
    const Vector3 target = targetTrans->Position();
    if ((launchCountDown -= seconds) <= 0) {
        const float current = transform.EulerAngles().z,
                    wanted = ToEuler(engine::FromToRotation(kUp, target - transform.Position())).z;
        // DeltaAngle takes the short way round: from 350 to 10 is +20. At the default rate of 5, a
        // frame of 0.02 turns a tenth of what is left, and the clamp keeps a long frame from
        // turning past the target.
        transform.SetEulerAngles({0, 0, current + DeltaAngle(current, wanted) * Clamp01(turnRate * seconds)});
        turnRate += turnRateAcceleration * seconds;
    }
    MoveForward(transform, laserSpeed * seconds);
    laserSpeed = std::min(maxSpeed, laserSpeed + laserSpeedAcc * seconds);
    // Depth is ignored, and arrival counts even during the launch, unlike in ForwardLaser.
    return glm::length(Vector2(target - transform.Position())) < kLockOnReach;
}

void Projectile::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

// Begin runs at once, not after the delay, so it needs the config already set. A callback still
// waiting from an earlier flight is replaced and does not fire.
void Projectile::SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback) {
    SwitchTarget(target);
    _callback = callback;
    _delay = delay;
    Begin();
}

// The callback is kept, so a projectile that had already arrived flies on and calls it again at
// the new target. Both curves start over from time 0.
void Projectile::SwitchTarget(const Ref<engine::Transform>& target) {
    targetTrans = target;
    _isArr = false;
    time = 0;
}

void Projectile::Begin() {
    launchCountDown = config->launchTime;
    speedCurve = config->SpeedCurve;
    turnRateCurve = config->TurnRateCurve;
    time = 0;
    _isArr = false;
}

void Projectile::Update() { ForwardLaser(engine::Time::Delta()); }

void Projectile::ForwardLaser(float seconds) {
    // The delay is tested first so that it runs down even without a target; the launch countdown
    // below waits for both.
    if ((_delay -= seconds) > 0 || _isArr || !targetTrans) return;
    launchCountDown -= seconds;

    engine::Transform& transform = GetTransform();
    const auto way = [&] { return Vector2(targetTrans->LocalPosition() - transform.LocalPosition()); };
    // With the target 3 to the right and 4 up, the missile first aims at (-3, 4) and the plane at
    // (-2, 4); once the launch is over both aim at (3, 4).
    const Vector3 aim(launchCountDown <= 0 ? way().x : LaunchAim(way().x), way().y, 0);
    transform.SetRotation(Turn(transform.Rotation(), engine::FromToRotation(Head(), aim),
                               Require(turnRateCurve).Evaluate(time) * seconds));
    MoveForward(transform, Require(speedCurve).Evaluate(time) * seconds);
    time += seconds;

    // The lambda reads the positions again, so this measures from where the move ended.
    _isArr = launchCountDown < 0 && glm::length(way()) < kProjectileReach;
    // The flag is set before the call and nothing follows it, so a callback may set a new target
    // and have its reset of the flag last.
    if (_isArr) _callback.CallIfSet();
}

void MissileComponent::Begin() {
    Projectile::Begin();
    anim->Play(flyName);
}

Quaternion MissileComponent::Turn(const Quaternion& from, const Quaternion& to, float t) const {
    return engine::Nlerp(from, to, t);
}

Quaternion PlaneComponent::Turn(const Quaternion& from, const Quaternion& to, float t) const {
    return engine::Slerp(from, to, t);
}

void PlaneComponent::Awake() {
    Projectile::Awake();
    _renderLayerComponent = GetComponent<ui::BrannockRenderLayerComponent>();
}

// The order is random, so overlapping planes have no fixed front to back, and two may share an
// order.
void PlaneComponent::FireAnim(const std::string& name) {
    PlayAnim(name);
    SetRenderQueue(Random::Range(kLowestPlaneOrder, kLowestPlaneOrder + kPlaneOrders));
}

// Returns the order to 0, undoing what FireAnim set.
void PlaneComponent::OnDisable() {
    Projectile::OnDisable();
    SetRenderQueue(0);
}

void PlaneComponent::DropReferences() {
    Projectile::DropReferences();
    _renderLayerComponent = nullptr;
}

void PlaneComponent::SetRenderQueue(int order) { _renderLayerComponent->SetRenderQueue(order); }

void DescribeProjectiles(TypeRegistry& types) {
    types.NativeClass<MissileConfig, engine::Asset>("MissileConfig")
        .Field("launchTime", &MissileConfig::launchTime)
        .Field("turnRate", &MissileConfig::turnRate)
        .Field("turnRateAcceleration", &MissileConfig::turnRateAcceleration)
        .Field("laserSpeed", &MissileConfig::laserSpeed)
        .Field("maxSpeed", &MissileConfig::maxSpeed)
        .Field("laserSpeedAcc", &MissileConfig::laserSpeedAcc)
        .Field("SpeedCurve", &MissileConfig::SpeedCurve)
        .Field("TurnRateCurve", &MissileConfig::TurnRateCurve);
    types.NativeClass<LockonMissileEntityLogic, EffectEntity>("LockonMissileEntityLogic")
        .Field("config", &LockonMissileEntityLogic::config);
    types.NativeClass<Projectile, engine::Behaviour>("Projectile")
        .Field("config", &Projectile::config)

        .Method("SetTarget", &Projectile::SetTarget, {"target", "delay", "callback"})
        .Method("SwitchTarget", &Projectile::SwitchTarget, {"target"});
    types.Class<MissileComponent, Projectile>("MissileComponent")
        .Field("anim", &MissileComponent::anim)
        .Field("flyName", &MissileComponent::flyName);
    // A method pointer carries no default arguments, so the values for layer and normalizedTime
    // are given again here and must match the declaration.
    types.Class<PlaneComponent, Projectile>("PlaneComponent")
        .Property("anim", &PlaneComponent::anim)
        .Stored()
        .Property("SkeletalAnimation", &PlaneComponent::SkeletalAnimation)
        .Stored()
        .Property("EffectSceneObject", &PlaneComponent::EffectSceneObject)
        .Stored()
        .Method("PlayAnim", &PlaneComponent::PlayAnim, {"name", "layer", "normalizedTime"}, {0, 0.f})
        .Method("FireAnim", &PlaneComponent::FireAnim, {"name"});
}

}  // namespace brannock::progress
