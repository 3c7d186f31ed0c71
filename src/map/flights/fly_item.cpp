#include "map/flights/fly_item.h"

#include "base/reflection/type_registry.h"
#include "core/utils/utils.h"
#include "engine/animation/particles.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/path_tween.h"
#include "engine/ui/image.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::Transform;

constexpr float kStagger = 0.1f, kLinger = 0.3f, kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 10;

std::vector<Vector3> Arc(Vector3 from, Vector3 to, float delta) {
    return {from, core::Utils::GetMiddlePoint(from, to, delta), to};
}

void Send(SceneObject& object, const std::vector<Vector3>& path, float duration, float delay, const Action& onArrival) {
    object.SetActive(true);
    engine::TweenPath(object.GetTransform(), path, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([flier = Ref(&object), onArrival] {
            Destroy(flier, kLinger);
            onArrival.CallIfSet();
        });
}

// The icon is named by a path or a goods id, neither of which has ever given a sprite.
void FlyFromScript(FlyItem& item, const Value& /*icon*/, Vector3 from, Transform& target, int count, float duration,
                   float interval, float delta, const Action& callback, bool isParticle) {
    item.Fly(from, target, {count, duration, interval, delta, callback, isParticle});
}

}  // namespace

void FlyItem::Fly(Vector3 from, Transform& target, const Flock& flock) {
    const Ref<engine::Image> image = iconAndEffectTemplate->GetComponent<engine::Image>();
    image->SetSprite(nullptr);
    image->SetNativeSize();
    iconAndEffectTemplate->GetTransform().SetPosition(from);
    iconAndEffectTemplate->SetActive(false);
    StartRoutine(Release(Arc(from, target.Position(), flock.delta), target, flock));
}

engine::Routine FlyItem::Release(std::vector<Vector3> path, Ref<Transform> target, Flock flock) {
    for (int i = 0; i < flock.count; ++i) {
        const Ref<SceneObject> copy =
            Instantiate(*iconAndEffectTemplate, iconAndEffectTemplate->GetTransform().Parent());
        Send(*copy, path, flock.duration, static_cast<float>(i) * kStagger, [=, punch = PunchParam] {
            if (flock.isParticle) copy->GetComponentInChildren<engine::ParticleSystem>()->Play();
            // A target closed on the way takes no punch, and the flock still calls back.
            if (target) engine::TweenPunchScale(*target, Vector3(punch), kPunchSeconds, kPunchVibrato);
            if (i == flock.count - 1) flock.callback.CallIfSet();
        });
        if (i != 0 && i % 3 == 0) co_await engine::WaitForSeconds(flock.interval);
    }
}

void FlyItem::FlySkins(const std::vector<Ref<SceneObject>>& objects, Transform& target, float duration, float delta,
                       const Action& callback) {
    for (const Ref<SceneObject>& object : objects) {
        Send(*object, Arc(object->GetTransform().Position(), target.Position(), delta), duration, kStagger,
             &object == &objects.back() ? callback : nullptr);
    }
}

void DescribeFlyItem(TypeRegistry& types) {
    types.Class<FlyItem, engine::Behaviour>("FlyItem")
        .Field("iconAndEffectTemplate", &FlyItem::iconAndEffectTemplate)
        .Field("PunchParam", &FlyItem::PunchParam)
        .Method(
            "Fly", &FlyFromScript,
            {"iconPath", "fromPos", "toPos", "createNum", "duration", "interval", "delta", "callBack", "isParticle"},
            {nullptr, false})
        .Static("FlySkins",
                [](const std::vector<Ref<SceneObject>>& objects, Transform& target, float duration, float delta,
                   float /*punch*/,
                   const Action& callback) { FlyItem::FlySkins(objects, target, duration, delta, callback); },
                {"gos", "toPos", "duration", "delta", "PunchParam", "callBack"});
}

}  // namespace brannock::map
