// The logics of the levels' effects: timed bursts, flying items, trails and bottles.
#pragma once

#include "engine/animation/clip_players.h"
#include "framework/entity_component.h"
#include "progress/level/effects/entity_data.h"

namespace brannock::engine {
class Animator;
class Tween;
}

namespace brannock::progress {

class EntityBase : public framework::EntityLogic {
public:
    const Ref<engine::Animation>& CachedAnimation() const { return m_animation; }

protected:
    void OnInit(const Ref<Object>& userData) override;
    void OnRecycle() override { EntityLogic::OnRecycle(); }
    // Names and places the object. Without a record it stays unseen.
    void OnShow(const Ref<Object>& userData) override;
    void OnHide(bool isShutdown, const Ref<Object>& userData) override { EntityLogic::OnHide(isShutdown, userData); }
    void OnAttached(const Ref<EntityLogic>& childEntity, const Ref<engine::Transform>& parentTransform,
                    const Ref<Object>& userData) override {
        EntityLogic::OnAttached(childEntity, parentTransform, userData);
    }
    void OnDetached(const Ref<EntityLogic>& childEntity, const Ref<Object>& userData) override {
        EntityLogic::OnDetached(childEntity, userData);
    }
    void OnAttachTo(const Ref<EntityLogic>& parentEntity, const Ref<engine::Transform>& parentTransform,
                    const Ref<Object>& userData) override {
        EntityLogic::OnAttachTo(parentEntity, parentTransform, userData);
    }
    void OnDetachFrom(const Ref<EntityLogic>& parentEntity, const Ref<Object>& userData) override {
        EntityLogic::OnDetachFrom(parentEntity, userData);
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        EntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    }
    void DropReferences() override { m_EntityData = nullptr; }

    // The record of this show; a null-reference error when it is of another kind.
    template <class Record>
    Record& Data() const {
        return *m_EntityData.As<Record>();
    }
    void Hide();

    float m_elapsedTime = 0;

private:
    // Stands for each logic's own `m_effectData`, read through `Data<Record>()`.
    Ref<EntityData> m_EntityData;
    Ref<engine::Animation> m_animation;
};

// Hides itself when its life time is up.
class EffectEntity : public EntityBase {
protected:
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    // Stands for `m_effectData`, which is read through `Data<EffectEntityData>()`: whether this show has one.
    bool m_hasLifeTime = false;
};

// Flies along an arc to its target, calls back and hides.
class FlyEntity : public EntityBase {
    void OnShow(const Ref<Object>& userData) override;
    // Counts the time since the show, which nothing reads.
    void OnUpdate(float elapseSeconds, float) override { m_elapsedTime += elapseSeconds; }
    void OnHide(bool isShutdown, const Ref<Object>& userData) override;

    Ref<engine::Tween> m_flight;
};

// Moves straight toward its target until the fly time is over, and rests where the last frame left it.
// The other two trails derive from it for that flight, and so from `EntityBase` through it.
class CommonTrailEntityLogic : public EntityBase {
protected:
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // False once the flight is over.
    bool Fly(float elapseSeconds, float flyTime, auto&& target);

private:
    // Stands for `startPos`, and for `_startPos` of the trail that shows "over".
    Vector3 m_startPos;
};

// Also shows its child "over" after the flight.
class TrailEntityLogic : public CommonTrailEntityLogic {
public:
    Ref<engine::SceneObject> Trail, Over;

protected:
    void OnInit(const Ref<Object>& userData) override;
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // True shows only the trail, and false only what follows it.
    void Reset(bool isReset);
};

// Flies to a target that may move, and reports the end of the flight and that of its life.
class TimingCollectTrailEntityLogic : public CommonTrailEntityLogic {
    void OnInit(const Ref<Object>& userData) override;
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void DropReferences() override;

    bool isHasDoFlyOverCallBack = false, isHasDoLifeOverCallBack = false;
    Ref<engine::Transform> effectFly, effectIdle;
};

// Its `OnHide` would only pass on, so the base's stands for it.
class BottleEntityLogic : public EntityBase {
public:
    void CloseAnim();

private:
    void OnShow(const Ref<Object>& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void DropReferences() override;

    Ref<engine::Animator> animtor;
};

void DescribeEffectEntities(TypeRegistry& types);

}  // namespace brannock::progress
