// The bridge's operations on transform handles: hierarchy, placement and tweens.
#include "base/reflection/type_registry.h"
#include "core/scripting/engine_bridge.h"
#include "engine/tween/tween.h"

namespace brannock::core {
namespace {

using engine::Ease;
using engine::RectTransform;
using engine::Transform;
using engine::Tween;
using TransformTweenerEventCallback = Delegate<void(int)>;
using Callback = const TransformTweenerEventCallback&;

// Turns a handle into its transform and raises a null-reference error for one that is unknown or
// destroyed, so the operations that go through it need no check of their own. They look the handle
// up again on each call and keep no transform between calls.
constexpr auto Get = TSEngineBridge::TransformByHandle;

// Each call adds a registration, which the script frees.
Ref<EngineObjectIdData> Register(Transform& transform) {
    // Registration hands back the scene object's handle only. The second lookup fetches the
    // counted pair, from which the caller takes whichever of the two handles it needs.
    const int id = TSEngineBridge::TSRegisterSceneObjectAndTransform(transform.GetSceneObject());
    return TSEngineBridge::GetEngineObjectIdDataBySceneObjectId(id);
}

// The two handles fail differently. A bad child handle raises an error, while a bad parent handle,
// 0 included, only logs a line and leaves the child under its present parent, so this cannot be
// used to detach a child.
void SetParent(int id, int parentId, bool worldPositionStays) {
    Transform& child = Get(id);
    const Ref<Transform> parent = TSEngineBridge::GetEngineTransformById(parentId);
    parent ? child.SetParent(parent, worldPositionStays) : Log::Error("父节点为空,需要提前注册:" + child.Name());
}

// The member pointer chooses which handle of the parent's pair is returned, so one body serves
// both parent queries in the table. A transform without a parent gives 0 and registers nothing;
// any other result carries a registration that the script has to free.
template <int EngineObjectIdData::*kHandle>
int GetParentHandle(int id) {
    const Ref<Transform>& parent = Get(id).Parent();
    return parent ? *Register(*parent).*kHandle : 0;
}

// An index at or past the end gives 0 and registers nothing: with 3 children, index 2 returns a
// handle and index 3 returns 0. As with the parent queries, asking twice for one child counts two
// registrations.
int GetChildAtIndex(int id, int childIndex) {
    const Transform& parent = Get(id);
    return childIndex < parent.ChildCount() ? Register(parent.GetChild(childIndex))->TransformUniqueId : 0;
}

// The setter is a template argument, so each instantiation is an ordinary function with the same
// four script parameters. The braces build whatever vector type the setter takes.
template <auto kSet>
void SetVector(int id, float x, float y, float z) {
    (Get(id).*kSet)({x, y, z});
}

// The plain `auto` return type drops references, so the script receives a value of its own even
// where the getter returns a reference into the transform.
template <auto kGet>
auto Read(int id) {
    return (Get(id).*kGet)();
}

// The lambda captures by value, which copies the delegate behind the reference, so the action
// stays usable after the script's call has returned. An unset callback becomes a null action
// instead of one that would invoke an empty delegate. A tween started on handle 7 calls back with
// 7.
Action WithId(int id, Callback callback) {
    return callback ? Action([=] { callback(id); }) : nullptr;
}

// Holds the settings common to all the tweens here and returns the tween, so that a caller can
// chain what only it needs, such as an update callback or a loop count.
Tween& Configure(Tween& tween, int id, float delay, Ease ease, Callback onStart, Callback onCompleted) {
    return tween.SetDelay(delay).SetEase(ease).OnStart(WithId(id, onStart)).OnComplete(WithId(id, onCompleted));
}

// `kSet` and `kTween` must address the same property, since the first places the start and the
// second animates to the end.
template <auto kSet, auto kTween>
void PlayTween(int id, float startX, float startY, float startZ, float endX, float endY, float endZ, float duration,
               float delay, Callback onStart, Callback onCompleted, Ease ease) {
    // The tween is given only its end, so the start has to be applied to the transform first. It
    // takes effect at once, even with a delay: the transform waits at the start values, not where
    // it was before.
    SetVector<kSet>(id, startX, startY, startZ);
    Configure(kTween(Get(id), {endX, endY, endZ}, duration), id, delay, ease, onStart, onCompleted);
}

// Owned by the rect but not aimed at it, so `StopTweenPosition` leaves it running.
template <class Vector>
Tween& TweenRect(int id, void (RectTransform::*set)(Vector), Vector start, Vector end, float duration) {
    RectTransform& rect = TSEngineBridge::RectByHandle(id);
    (rect.*set)(start);
    // Here the tween receives both ends explicitly and writes each value through the given setter.
    // The rect has already been moved to the start, so it shows that value during a delay as well.
    return engine::TweenValue(start, end, duration, {&rect, set}).SetOwner(rect);
}

// The update callback, like the other two, is passed the handle and not the current size.
void PlayTweenSizeDelta(int id, float startX, float startY, float endX, float endY, float duration, Callback onStart,
                        Callback onCompleted, Callback onUpdate, Ease ease, float delayTime) {
    Tween& tween = TweenRect<Vector2>(id, &RectTransform::SetSizeDelta, {startX, startY}, {endX, endY}, duration);
    Configure(tween, id, delayTime, ease, onStart, onCompleted).OnUpdate(WithId(id, onUpdate));
}

void PlayTweenRectPosition(int id, float startX, float startY, float startZ, float endX, float endY, float endZ,
                           float duration, Callback onStart, Callback onCompleted, bool isLoop, Ease ease,
                           float delayTime) {
    Tween& tween = TweenRect<Vector3>(id, &RectTransform::SetAnchoredPosition3D, {startX, startY, startZ},
                                      {endX, endY, endZ}, duration);
    // The last argument is a count of plays: 1 runs the tween once, and `kEndless` repeats it
    // until something stops it.
    Configure(tween, id, delayTime, ease, onStart, onCompleted).SetLoops(isLoop ? Tween::kEndless : 1);
}

void PlayTweenAnchoredPosition(int id, float startX, float startY, float endX, float endY, float duration,
                               Callback onStart, Callback onCompleted, Ease ease, float delayTime) {
    Tween& tween =
        TweenRect<Vector2>(id, &RectTransform::SetAnchoredPosition, {startX, startY}, {endX, endY}, duration);
    Configure(tween, id, delayTime, ease, onStart, onCompleted);
}

}  // namespace

// Parameter names are matched to the functions by position, so a change to a signature needs the
// same change in its list. The orders differ: the transform tweens take `delay` before the
// callbacks, while the rect tweens take `delayTime` last.
void DescribeEngineBridgeTransforms(TypeRegistry& types) {
    // What each of the transform's tweens takes.
    constexpr ParameterNames<12> kTweenParameters{"id",   "startX",   "startY", "startZ",  "endX",        "endY",
                                                  "endZ", "duration", "delay",  "onStart", "onCompleted", "ease"};
    types.Facade("TSEngineBridge")
        .Static("SetParent", &SetParent, {"id", "parentId", "worldPositionStays"})
        .Static("GetParent", &GetParentHandle<&EngineObjectIdData::TransformUniqueId>, {"id"})
        .Static("GetParentTransformSceneObjectId", &GetParentHandle<&EngineObjectIdData::SceneObjectUniqueId>, {"id"})
        .Static("GetChildAtIndex", &GetChildAtIndex, {"id", "childIndex"})
        .Static("ChildCount", &Read<&Transform::ChildCount>, {"id"})
        .Static("SetSibling", [](int id, int index) { Get(id).SetSiblingIndex(index); }, {"id", "index"})
        .Static("GetSibling", &Read<&Transform::SiblingIndex>, {"id"})
        .Static("SetAsLastSibling", [](int id) { Get(id).SetAsLastSibling(); }, {"id"})
        .Static("SetAsFirstSibling", [](int id) { Get(id).SetAsFirstSibling(); }, {"id"})
        .Static("SetPosition", &SetVector<&Transform::SetPosition>, {"id", "x", "y", "z"})
        .Static("GetPosition", &Read<&Transform::Position>, {"id"})
        .Static("SetLocalPosition", &SetVector<&Transform::SetLocalPosition>, {"id", "x", "y", "z"})
        .Static("GetLocalPosition", &Read<&Transform::LocalPosition>, {"id"})
        .Static("SetLocalEulerAngles", &SetVector<&Transform::SetLocalEulerAngles>, {"id", "x", "y", "z"})
        .Static("GetLocalEulerAngles", &Read<&Transform::LocalEulerAngles>, {"id"})
        .Static("SetLocalRotation",
                [](int id, float x, float y, float z, float w) {
                    // Scripts pass w last but the quaternion is built with w first, so the
                    // identity arrives as 0, 0, 0, 1 and is stored from {1, 0, 0, 0}.
                    Get(id).SetLocalRotation({w, x, y, z});
                },
                {"id", "x", "y", "z", "w"})
        .Static("GetLocalRotation", &Read<&Transform::LocalRotation>, {"id"})
        .Static("SetLocalScale", &SetVector<&Transform::SetLocalScale>, {"id", "x", "y", "z"})
        .Static("GetLocalScale", &Read<&Transform::LocalScale>, {"id"})
        .Static("PlayTweenPosition", &PlayTween<&Transform::SetPosition, engine::TweenPosition>, kTweenParameters)
        .Static("PlayTweenLocalPosition", &PlayTween<&Transform::SetLocalPosition, engine::TweenLocalPosition>,
                kTweenParameters)
        .Static("PlayTweenLocalRotate", &PlayTween<&Transform::SetLocalEulerAngles, engine::TweenLocalRotation>,
                kTweenParameters)
        .Static("PlayTweenLocalScale", &PlayTween<&Transform::SetLocalScale, engine::TweenLocalScale>, kTweenParameters)
        .Static("PlayTweenSizeDelta", &PlayTweenSizeDelta,
                {"id", "startX", "startY", "endX", "endY", "duration", "onStart", "onCompleted", "onUpdate", "ease",
                 "delayTime"})
        .Static("PlayTweenRectPosition", &PlayTweenRectPosition,
                {"id", "startX", "startY", "startZ", "endX", "endY", "endZ", "duration", "onStart", "onCompleted",
                 "isLoop", "ease", "delayTime"})
        .Static("PlayTweenAnchoredPosition", &PlayTweenAnchoredPosition,
                {"id", "startX", "startY", "endX", "endY", "duration", "onStart", "onCompleted", "ease", "delayTime"})
        // The world-position tween is aimed at the transform too, so no `tweenPosition` table by handle is needed to
        // stop it; one would outlive the handle and reach the tween of the transform that the handle named before.
        .Static("StopTweenPosition", [](int id, bool complete) { engine::KillTweens(*Ref(&Get(id)), complete); },
                {"id", "complete"});
}

}  // namespace brannock::core
