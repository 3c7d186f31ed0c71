/*
 * Looks up curves by id in one loaded asset, and moves objects by curves over time. The lookups
 * share a single curve set, which Init has to load first; inside it, each list is turned into a
 * dictionary when it is first asked. The moving component does not consult that set: it uses
 * curves of its own, takes its start and offset when a play begins, and then advances a normalised
 * time from 0 to 1 in its frame update. Scripts reach the lookups through wrappers that hand out
 * copies in place of pointers.
 */
#include "ui/tweens/curve_motion.h"

#include <cmath>

#include "base/ordered_map.h"
#include "base/reflection/type_registry.h"
#include "core/resources/resource_extensions.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/scene/turning.h"
#include "engine/tween/tween.h"

namespace brannock::ui {
namespace {

using engine::AnimationCurve;

constexpr const char* kCurveSetPath = "Assets/Brannock/Res/ConditionData/AnimCurveData.asset";

struct CurveData {
    int ID = 0;
    AnimationCurve Curve;
    std::string des;
};

// The two lists are separate sets of ids, so the same id may lead to one curve in `list` and to
// another in `UIlist`.
struct AnimaCurveData : engine::Asset {
    // Each dictionary is made from its list at its first lookup, and a later change of the list is not seen.
    bool TryGetCurve(int id, const AnimationCurve*& curve) { return TryGet(list, _dic, id, curve); }
    bool TryGetUICurve(int id, const AnimationCurve*& curve) { return TryGet(UIlist, _dicUI, id, curve); }

    AnimationCurve AA, BB, CC;
    std::vector<CurveData> list, UIlist;
    // Having a value is what marks a dictionary as built, so even an empty list is gone through
    // only once.
    std::optional<OrderedMap<int, CurveData>> _dic, _dicUI;

private:
    // The first of two equal ids wins.
    static bool TryGet(const std::vector<CurveData>& curves, std::optional<OrderedMap<int, CurveData>>& dic, int id,
                       const AnimationCurve*& curve) {
        if (!dic) {
            dic.emplace();
            for (const CurveData& entry : curves) {
                if (!dic->Contains(entry.ID)) dic->Add(entry.ID, entry);
            }
        }
        // The pointer handed out leads into the dictionary, not into the list. It stays good
        // because the dictionary is not changed once it is built.
        const CurveData* found = dic->Find(id);
        curve = found ? &found->Curve : nullptr;
        return found;
    }
};

Ref<AnimaCurveData> _curveData;

std::optional<AnimationCurve> CopyOf(const AnimationCurve* curve) {
    return curve ? std::optional(*curve) : std::nullopt;
}

// Adapts a lookup for scripts: the pointer into the dictionary becomes a copy, or an empty
// optional for an unknown id. The lookup is a template argument, so that one body serves both
// lists.
template <bool (AnimaCurveData::*tryGet)(int, const AnimationCurve*&)>
bool TryGetCopy(AnimaCurveData& self, int id, std::optional<AnimationCurve>& curve) {
    const AnimationCurve* found = nullptr;
    const bool isFound = (self.*tryGet)(id, found);
    curve = CopyOf(found);
    return isFound;
}

// The completion callback comes before the start callback, in step with the argument names
// registered below. Both have the same type, so the compiler would not notice a swap.
void TweenPosition(engine::Transform& transform, Vector3 destination, float duration, const Action& onCompleted,
                   const Action& onStart, float delay) {
    engine::TweenPosition(transform, destination, duration).SetDelay(delay).OnStart(onStart).OnComplete(onCompleted);
}

}  // namespace

void AnimationCurveManager::Init() {
    _curveData = core::ResourceExtensions::LoadAssetSync<engine::Asset>(kCurveSetPath).As<AnimaCurveData>();
}

const AnimationCurve* AnimationCurveManager::GetCurve(int key) {
    const AnimationCurve* curve = nullptr;
    // Without a set the null from above stands; with one, the lookup itself writes null for an
    // unknown id.
    if (_curveData) _curveData->TryGetCurve(key, curve);
    return curve;
}

const AnimationCurve* AnimationCurveManager::GetUICurve(int key) {
    const AnimationCurve* curve = nullptr;
    if (_curveData) _curveData->TryGetUICurve(key, curve);
    return curve;
}

void AnimationCurveManager::AddCurveA(const AnimationCurve& curve) { _curveData->AA = curve; }

void AnimationCurveManager::AddCurveB(const AnimationCurve& curve) { _curveData->BB = curve; }

void AnimationCurveManager::AddCurveC(const AnimationCurve& curve) { _curveData->CC = curve; }

Ref<engine::Tween> PathTweenExtensions::KeepRotaion(const Ref<engine::Tween>& doPathTweener) {
    // Read once, here, so the tween must have its transform as target before this call.
    const Ref<engine::Transform> transform = doPathTweener->Target().As<engine::Transform>();
    // The Z angle before the latest step, and after it.
    const auto angles = std::make_shared<std::pair<float, float>>();
    // Both callbacks share the one pair. If the Z angle is 10, 20 and then 90 after the last three
    // steps, the pair ends as 20 and 90, and the completion turns the object back to 20.
    doPathTweener->AlsoOnUpdate([=] { angles->first = std::exchange(angles->second, transform->EulerAngles().z); })
        .AlsoOnComplete([=] {
            // X too is an angle, so that a tilted object keeps its tilt.
            const Vector3 now = transform->EulerAngles();
            transform->SetEulerAngles({now.x, now.y, angles->first});
        });
    return doPathTweener;
}

void BrannockTween::Play(Vector3 target, float, bool isLocalTarget, const Action& onFinished) {
    // Has to come first, because PlayDefault measures the start position through GetPos, which
    // goes by this flag. The target is taken to be in the same space.
    isLocal = isLocalTarget;
    PlayDefault(target, onFinished);
}

// During a move this starts over from the present position, and the callback of the earlier move
// is dropped without a call. The space is whatever `isLocal` says at the time.
void BrannockTween::PlayDefault(Vector3 target, const Action& onFinished) {
    targetPos = target;
    callback = onFinished;
    startPos = GetPos();
    offsetPos = targetPos - startPos;
    curTime = 0;
    // Taken once for the run, so a change of `duration` during a move counts only for the next
    // one.
    speed = FullSpeed();
    isStart = true;
}

Vector3 BrannockTween::GetPos() const { return isLocal ? GetTransform().LocalPosition() : GetTransform().Position(); }

void BrannockTween::Update() {
    // An idle frame keeps the time at zero and the speed in step with `duration`. Scripts can set
    // `isStart` directly, and such a start then begins at zero and at the right speed.
    if (!isStart) {
        curTime = 0;
        speed = FullSpeed();
        return;
    }
    engine::Transform& transform = GetTransform();
    const Vector3 current = GetPos();
    dir = current - std::exchange(lastPos, current);
    // The share of the whole run that this frame covers: with a duration of 2 seconds, the speed
    // is 0.5 and a frame of 0.1 seconds adds 0.05.
    const float step = engine::Time::Delta() * speed;
    curTime += step;

    // From 100 to 300 the offset is 200, so a curve value of 0.5 gives 200 and one of 1.1
    // overshoots to 320. The object stops on the target only if the curve gives 1 at the last
    // step. Z keeps its present value. All three curves have to be set.
    const Vector3 next(startPos.x + Require(curveX).Evaluate(curTime) * offsetPos.x,
                       startPos.y + Require(curveY).Evaluate(curTime) * offsetPos.y, current.z);
    isLocal ? transform.SetLocalPosition(next) : transform.SetPosition(next);
    // A step that is no number (see below) turns it the whole way; a blend by it would lose the rotation for good.
    const float turn = std::isnan(step) ? 1.f : step;
    // The blend starts from the present rotation and goes only by this frame's share, so the
    // object follows a bend with some lag.
    if (isLook) transform.SetRotation(engine::Nlerp(transform.Rotation(), engine::FromToRotation(look, dir), turn));
    transform.SetLocalScale(Vector3(Require(curveScale).Evaluate(curTime)));

    // A move of no duration, in a frame that takes no time, has no number for its time; that ends it as well, or it
    // would never end and its callback never be called.
    if (curTime < 1) return;
    // A time that is no number also gets here, as it compares false with 1; turning the test into
    // a wait for `curTime >= 1` would lose that. The flag is cleared before the callback, since a
    // move started there sets it again.
    isStart = false;
    // Let go before the call, so that a move which the callback starts keeps its own callback.
    std::exchange(callback, nullptr).CallIfSet();
}

void DescribeCurveMotion(TypeRegistry& types) {
    types.NativeClass<CurveData>("CurveData")
        .Field("ID", &CurveData::ID)
        .Field("Curve", &CurveData::Curve)
        .Field("des", &CurveData::des);
    types.NativeClass<AnimaCurveData, engine::Asset>("AnimaCurveData")
        .Field("AA", &AnimaCurveData::AA)
        .Field("BB", &AnimaCurveData::BB)
        .Field("CC", &AnimaCurveData::CC)
        .Field("list", &AnimaCurveData::list)
        .Field("UIlist", &AnimaCurveData::UIlist)
        .Method("TryGetCurve", &TryGetCopy<&AnimaCurveData::TryGetCurve>, {"id", "curve"})
        .Method("TryGetUICurve", &TryGetCopy<&AnimaCurveData::TryGetUICurve>, {"id", "curve"});
    // Scripts get copies, so what they hold does not depend on the set that a later Init replaces.
    types.Facade("AnimationCurveManager")
        .Static("GetCurve", [](int key) { return CopyOf(AnimationCurveManager::GetCurve(key)); }, {"key"})
        .Static("GetUICurve", [](int key) { return CopyOf(AnimationCurveManager::GetUICurve(key)); }, {"key"})
        .Static("AddCurveA", &AnimationCurveManager::AddCurveA, {"c"})
        .Static("AddCurveB", &AnimationCurveManager::AddCurveB, {"c"})
        .Static("AddCurveC", &AnimationCurveManager::AddCurveC, {"c"});
    types.Facade("TweenExtensions")
        .Static("TweenPosition", &TweenPosition,
                {"transform", "dstPosiiton", "duration", "completedCallback", "onStartCallback", "delayTime"});
    types.Facade("PathTweenExtensions").Static("KeepRotaion", &PathTweenExtensions::KeepRotaion, {"doPathTweener"});

    auto tween = types.Class<BrannockTween, engine::Behaviour>("BrannockTween");
    // Marks a property as stored. From `isStart` on, the state of a run is registered without that
    // mark.
    const auto setting = [&](const char* name, auto field) { tween.Property(name, field).Stored(); };
    setting("curveX", &BrannockTween::curveX);
    setting("curveY", &BrannockTween::curveY);
    setting("curveScale", &BrannockTween::curveScale);
    setting("look", &BrannockTween::look);
    setting("isLook", &BrannockTween::isLook);
    setting("isLocal", &BrannockTween::isLocal);
    setting("duration", &BrannockTween::duration);
    setting("weight", &BrannockTween::weight);
    tween.Property("isStart", &BrannockTween::isStart)
        .Property("speed", &BrannockTween::speed)
        .Property("targetPos", &BrannockTween::targetPos)
        .Property("startPos", &BrannockTween::startPos)
        .Property("offsetPos", &BrannockTween::offsetPos)
        .Property("curTime", &BrannockTween::curTime)
        .Property("callback", &BrannockTween::callback)
        .Method("Play", &BrannockTween::Play, {"targetPos", "speed", "isLocal", "callback"})
        .Method("PlayDefault", &BrannockTween::PlayDefault, {"targetPos", "callback"})
        .Method("GetPos", &BrannockTween::GetPos);
}

}  // namespace brannock::ui
