#include "progress/level/effects/projectiles.h"

#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"
#include "engine/frame.h"
#include "engine/scene/turning.h"
#include "ui/sorting/render_layer.h"

namespace brannock::progress {
namespace {

constexpr float kLockOnReach = 0.8f;
constexpr float kProjectileReach = 0.6f;
constexpr int kLowestPlaneOrder = 250, kPlaneOrders = 100;

void MoveForward(engine::Transform& transform, float distance) {
    transform.SetPosition(transform.Position() + transform.Up() * distance);
}

}  // namespace

void LockonMissileEntityLogic::OnShow(const Ref<Object>& userData) {
    EffectEntity::OnShow(userData);
    Data<LockOnEntityData>();
    launchCountDown = config->launchTime;
    m_turnRate = config->turnRate;
    m_speed = config->laserSpeed;
    _isArr = false;
    GetComponent<engine::Animator>()->Play("empty");
}

void LockonMissileEntityLogic::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    const Ref<LockOnEntityData> data = Data<LockOnEntityData>();
    if ((data->delay -= elapseSeconds) > 0) return;

    if (!_isArr && data->Target && Steer(data->Target->Position(), elapseSeconds)) {
        std::exchange(data->callback, nullptr).CallIfSet();
        GetTransform().SetPosition(data->Target->Position());
        GetComponent<engine::Animator>()->Play("missile_trailsAnim");
        _isArr = true;
    }
    EffectEntity::OnUpdate(elapseSeconds, realElapseSeconds);
}

bool LockonMissileEntityLogic::Steer(Vector3 target, float seconds) {
    engine::Transform& transform = GetTransform();
    if ((launchCountDown -= seconds) <= 0) {
        const float current = transform.EulerAngles().z,
                    wanted = ToEuler(engine::FromToRotation(kUp, target - transform.Position())).z;
        transform.SetEulerAngles({0, 0, current + DeltaAngle(current, wanted) * Clamp01(m_turnRate * seconds)});
        m_turnRate += config->turnRateAcceleration * seconds;
    }
    MoveForward(transform, m_speed * seconds);
    m_speed = std::min(config->maxSpeed, m_speed + config->laserSpeedAcc * seconds);
    return glm::length(Vector2(target - transform.Position())) < kLockOnReach;
}

void Projectile::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void Projectile::SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback) {
    launchCountDown = config->launchTime;
    SwitchTarget(target);
    _callback = callback;
    _delay = delay;
}

void Projectile::SwitchTarget(const Ref<engine::Transform>& target) {
    targetTrans = target;
    _isArr = false;
    m_time = 0;
}

void Projectile::Update() { ForwardLaser(engine::Time::Delta()); }

void Projectile::ForwardLaser(float seconds) {
    if ((_delay -= seconds) > 0 || _isArr || !targetTrans) return;
    launchCountDown -= seconds;

    engine::Transform& transform = GetTransform();
    const auto way = [&] { return Vector2(targetTrans->LocalPosition() - transform.LocalPosition()); };
    const Vector3 aim(launchCountDown <= 0 ? way().x : LaunchAim(way().x), way().y, 0);
    transform.SetRotation(Turn(transform.Rotation(), engine::FromToRotation(kUp, aim),
                               Require(config->TurnRateCurve).Evaluate(m_time) * seconds));
    MoveForward(transform, Require(config->SpeedCurve).Evaluate(m_time) * seconds);
    m_time += seconds;

    _isArr = launchCountDown < 0 && glm::length(way()) < kProjectileReach;
    if (_isArr) _callback.CallIfSet();
}

void MissileComponent::SetTarget(const Ref<engine::Transform>& target, float delay, const Action& callback) {
    Projectile::SetTarget(target, delay, callback);
    anim->Play(flyName);
}

Quaternion MissileComponent::Turn(const Quaternion& from, const Quaternion& to, float t) const {
    return engine::Nlerp(from, to, t);
}

Quaternion PlaneComponent::Turn(const Quaternion& from, const Quaternion& to, float t) const {
    return engine::Slerp(from, to, t);
}

void PlaneComponent::FireAnim(const std::string& name) {
    PlayAnim(name);
    SetRenderQueue(Random::Range(kLowestPlaneOrder, kLowestPlaneOrder + kPlaneOrders));
}

void PlaneComponent::OnDisable() {
    Projectile::OnDisable();
    SetRenderQueue(0);
}

void PlaneComponent::SetRenderQueue(int order) {
    if (const auto layer = GetComponent<ui::BrannockRenderLayerComponent>()) layer->SetRenderQueue(order);
}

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

        .Method("SetTarget", &Projectile::SetTarget)
        .Method("SwitchTarget", &Projectile::SwitchTarget);
    types.Class<MissileComponent, Projectile>("MissileComponent")
        .Field("anim", &MissileComponent::anim)
        .Field("flyName", &MissileComponent::flyName);
    types.Class<PlaneComponent, Projectile>("PlaneComponent")
        .Property("anim", &PlaneComponent::anim)
        .Stored()
        .Property("SkeletalAnimation", &PlaneComponent::SkeletalAnimation)
        .Stored()
        .Property("EffectSceneObject", &PlaneComponent::EffectSceneObject)
        .Stored()
        .Method("PlayAnim", [](PlaneComponent& plane, const std::string& name, int, float) { plane.PlayAnim(name); },
                {0, 0.f})
        .Method("FireAnim", &PlaneComponent::FireAnim);
}

}  // namespace brannock::progress
