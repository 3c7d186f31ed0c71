/*
 * Sends icons flying along a curved path to a target, for rewards and skins. Fly dresses a
 * template object, hides it at the start point and lets a routine release copies of it in small
 * groups, while FlySkins sends existing objects instead. Both end in Send, which destroys a flier
 * shortly after it lands. The caller's callback is tied to the last flier, so an empty flock calls
 * nothing back.
 */
#include "map/flights/fly_item.h"

#include "base/reflection/type_registry.h"
#include "core/utils/common_util.h"
#include "core/utils/utils.h"
#include "engine/animation/particles.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/path_tween.h"
#include "engine/ui/image.h"
#include "progress/player/triangle.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr float kStagger = 0.1f, kLinger = 0.3f, kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 10;

// Three points; `delta` shapes the curve only through the middle one.
std::vector<Vector3> Arc(Vector3 from, Vector3 to, float delta) {
    return {from, core::Utils::GetMiddlePoint(from, to, delta), to};
}

void Send(SceneObject& object, const std::vector<Vector3>& path, float duration, float delay, const Action& onArrival) {
    // Copies are made from a hidden template and would otherwise stay hidden.
    object.SetActive(true);
    engine::TweenPath(object.GetTransform(), path, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([flier = Ref(&object), onArrival] {
            // Destruction is delayed by kLinger, so onArrival can still use the flier, for example
            // to play its particles.
            Destroy(flier, kLinger);
            onArrival.CallIfSet();
        });
}

}  // namespace

void FlyItem::Fly(const std::string& /*iconPath*/, Vector3 fromPos, Transform& toPos, int createNum, float duration,
                  float interval, float delta, const Action& callBack, bool isParticle) {
    // This form shows no sprite: the icon path is ignored and any sprite left by an earlier flight
    // is cleared.
    iconAndEffectTemplate->GetComponent<engine::Image>()->SetSprite(nullptr);
    Launch(fromPos, toPos, {createNum, duration, interval, delta, callBack, isParticle});
}

void FlyItem::Fly(int goodsId, Vector3 fromPos, Transform& toPos, int createNum, float duration, float interval,
                  float delta, const Action& callBack, bool isParticle) {
    iconAndEffectTemplate->GetComponent<engine::Image>()->SetSprite(
        core::CommonUtil::GetItemSprite(progress::Triangle<>{goodsId, 1, 0}));
    Launch(fromPos, toPos, {createNum, duration, interval, delta, callBack, isParticle});
}

void FlyItem::Launch(Vector3 from, Transform& target, const Flock& flock) {
    // The sprite must be set by now, as the size is taken from it and the copies inherit both.
    iconAndEffectTemplate->GetComponent<engine::Image>()->SetNativeSize();
    iconAndEffectTemplate->GetTransform().SetPosition(from);
    iconAndEffectTemplate->SetActive(false);
    // The target's position is read once here, so fliers do not follow a target that moves later.
    StartRoutine(Release(Arc(from, target.Position(), flock.delta), target, flock));
}

// The parameters are taken by value because the routine outlives Launch, whose flock is a
// temporary of Fly.
engine::Routine FlyItem::Release(std::vector<Vector3> path, Ref<Transform> target, Flock flock) {
    for (int i = 0; i < flock.count; ++i) {
        const Ref<SceneObject> copy =
            Instantiate(*iconAndEffectTemplate, iconAndEffectTemplate->GetTransform().Parent());
        // The delay grows with the index and adds to the pauses below: copy 4 sets off 0.4 after
        // its own release.
        Send(*copy, path, flock.duration, static_cast<float>(i) * kStagger, [=, self = Ref(this)] {
            if (flock.isParticle) copy->GetComponentInChildren<engine::ParticleSystem>()->Play();
            // A target closed on the way takes no punch, and the flock still calls back. The strength is the item's
            // at the arrival; an item destroyed by then keeps its last one.
            if (target) engine::TweenPunchScale(*target, Vector3(self.Get()->PunchParam), kPunchSeconds, kPunchVibrato);
            // Durations are equal and delays rise, so the last copy released is also the last to
            // land.
            if (i == flock.count - 1) flock.callback.CallIfSet();
        });
        // Pauses follow copies 3, 6 and 9, so the first group has four and later ones three.
        if (i != 0 && i % 3 == 0) co_await engine::WaitForSeconds(flock.interval);
    }
}

// The objects passed in are themselves destroyed after landing. Each flies from where it stands,
// all with the same delay.
void FlyItem::FlySkins(const std::vector<Ref<SceneObject>>& gos, Transform& toPos, float duration, float delta,
                       float /*PunchParam*/, const Action& callBack) {
    for (const Ref<SceneObject>& object : gos) {
        // Comparing addresses finds the last entry even when the list holds the same object twice.
        Send(*object, Arc(object->GetTransform().Position(), toPos.Position(), delta), duration, kStagger,
             &object == &gos.back() ? callBack : nullptr);
    }
}

void DescribeFlyItem(TypeRegistry& types) {
    // The two Fly forms differ only in their first parameter, a path or a goods id.
    types.Class<FlyItem, engine::Behaviour>("FlyItem")
        .Field("iconAndEffectTemplate", &FlyItem::iconAndEffectTemplate)
        .Field("PunchParam", &FlyItem::PunchParam)
        .Method(
            "Fly",
            Overload<const std::string&, Vector3, Transform&, int, float, float, float, const Action&, bool>(
                &FlyItem::Fly),
            {"iconPath", "fromPos", "toPos", "createNum", "duration", "interval", "delta", "callBack", "isParticle"},
            {nullptr, false})
        .Method("Fly", Overload<int, Vector3, Transform&, int, float, float, float, const Action&, bool>(&FlyItem::Fly),
                {"goodsId", "fromPos", "toPos", "createNum", "duration", "interval", "delta", "callBack", "isParticle"},
                {nullptr, false})
        .Static("FlySkins", &FlyItem::FlySkins, {"gos", "toPos", "duration", "delta", "PunchParam", "callBack"});
}

}  // namespace brannock::map
