/*
 * Runs the iris that closes and opens over the screen, and finishes skeleton transitions.
 * BlackScreen is driven by three countdowns that Start fills and Update uses up one after another.
 * TransitionManager keeps its running transitions by track entry, and drops each one when its
 * animation completes.
 */
#include "core/scenes/transitions.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace brannock::core {
namespace {

constexpr float kOpenRadius = 1.5f;
constexpr int kMaskOrder = 1'000'000;

}  // namespace

void BlackScreen::Awake() {
    if (!ma) ma = MakeRef<engine::Material>(engine::Shader::Find("QuillShader/BlackScreen"));
    SetRadius(kOpenRadius);

    maskClickGO = engine::SceneObject::CreateRect("MaskObj", GetTransform().Parent());
    const auto canvas = maskClickGO->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kMaskOrder);
    maskClickGO->AddComponent<engine::GraphicRaycaster>();
    // Fully transparent: the image is there to take the touches, not to be seen.
    maskClickGO->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    maskClickGO->GetTransform().SetLocalPosition(GetTransform().Parent()->LocalPosition());
}

// Copies the times, so later changes to `fadeTime` or `waitTime` have no effect.
void BlackScreen::Start() {
    leftBlackTime = leftLightTime = fadeTime;
    leftWaitTime = waitTime;
    // A fade of 0.5 s with a first frame of 0.02 s takes 25 frames, so the step is 1.5 / 25 =
    // 0.06. With a fade of 0 both fades are skipped and the step goes unused.
    speed = kOpenRadius / (fadeTime / engine::Time::Delta());
    SetRadius(kOpenRadius);
}

// Frame lengths vary, so the fixed step rarely ends exactly on target. The waiting phase therefore
// sets a remaining radius to 0, and the last branch sets it fully open.
void BlackScreen::Update() {
    const float delta = engine::Time::Delta();
    if (leftBlackTime > 0) {
        leftBlackTime -= delta;
        if (GetRadius() > 0) SetRadius(GetRadius() - speed);
    } else if (leftWaitTime > 0) {
        leftWaitTime -= delta;
        if (GetRadius() > 0) SetRadius(0);
    } else if (leftLightTime > 0) {
        leftLightTime -= delta;
        if (GetRadius() < kOpenRadius) SetRadius(GetRadius() + speed);
    } else if (GetRadius() < kOpenRadius) {
        SetRadius(kOpenRadius);
    }
}

float BlackScreen::GetRadius() const { return ma->GetFloat(Radius); }

void BlackScreen::SetRadius(float radius) { ma->SetFloat(Radius, radius); }

// Clears the reference first, so OnDestroy does not hand over the same mask again after an earlier
// call.
void BlackScreen::DestroyWidges() { engine::Destroy(std::exchange(maskClickGO, nullptr)); }

Ref<engine::TrackEntry> TransitionManager::PlayTransition(const std::string&, const std::string&, const Action&, bool,
                                                          const std::string&) {
    return nullptr;
}

void TransitionManager::SkeletonAniComplete(engine::TrackEntry& entry) {
    if (!SkeletonDataDic.Contains(entry)) return;
    // A copy, since the callback may change the map and the entry is removed at the end.
    const TransitionSkeletonData transition = SkeletonDataDic.At(entry);
    // Only the named animation runs the callback, but the cleanup below happens for any entry that
    // is found.
    if (entry.animationName == transition.m_AniName) transition.m_Callback.CallIfSet();
    m_isPlayFinished = true;
    transition.m_Skeleton->completed.Remove({this, &TransitionManager::SkeletonAniComplete});
    if (transition.m_AutoHide) transition.m_SkeletonRoot->GetSceneObject().SetActive(false);
    SkeletonDataDic.Remove(entry);
}

// Only hides the skeleton. The entry stays, so its callback can still run on completion.
void TransitionManager::HideTransition() {
    if (const TransitionSkeletonData* transition = SkeletonDataDic.Find(m_trackingEntity))
        transition->m_SkeletonRoot->GetSceneObject().SetActive(false);
}

void DescribeTransitions(TypeRegistry& types) {
    types.NativeClass<BlackScreen, engine::Behaviour>("BlackScreen")
        .Field("ma", &BlackScreen::ma)
        .Field("fadeTime", &BlackScreen::fadeTime)
        .Field("waitTime", &BlackScreen::waitTime);
    types.NativeClass<TransitionManager, engine::Behaviour>("TransitionManager");
}

}  // namespace brannock::core
