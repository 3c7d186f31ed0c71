#include "core/scenes/transitions.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace brannock::core {
namespace {

constexpr const char* kRadius = "_Radius";
constexpr float kOpenRadius = 1.5f;
constexpr int kMaskOrder = 1'000'000;

}  // namespace

void BlackScreen::Awake() {
    if (!ma) ma = MakeRef<engine::Material>(engine::Shader::Find("QuillShader/BlackScreen"));
    ma->SetFloat(kRadius, kOpenRadius);

    m_touchMask = engine::SceneObject::CreateRect("MaskObj", GetTransform().Parent());
    const auto canvas = m_touchMask->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(kMaskOrder);
    m_touchMask->AddComponent<engine::GraphicRaycaster>();
    m_touchMask->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // Below another canvas it is not fitted to the screen, so it is made larger than any.
    if (&canvas->Root() != canvas.Get()) m_touchMask->GetRectTransform().SetSizeDelta(Vector2(1e5f));
}

void BlackScreen::Update() {
    m_elapsed += engine::Time::Delta();
    const float secondsFromBlack = std::max(fadeTime - m_elapsed, m_elapsed - fadeTime - waitTime);
    const float openness = fadeTime > 0 ? Clamp01(secondsFromBlack / fadeTime) : secondsFromBlack > 0;
    ma->SetFloat(kRadius, kOpenRadius * openness);
}

void BlackScreen::DestroyWidges() { engine::Destroy(std::exchange(m_touchMask, nullptr)); }

Ref<engine::TrackEntry> TransitionManager::PlayTransition(const std::string&, const std::string&, const Action&, bool,
                                                          const std::string&) {
    return nullptr;
}

void TransitionManager::SkeletonAniComplete(engine::TrackEntry& entry) {
    if (!SkeletonDataDic.Contains(entry)) return;
    const TransitionSkeletonData transition = SkeletonDataDic.At(entry);
    if (entry.animationName == transition.m_AniName) transition.m_Callback.CallIfSet();
    m_isPlayFinished = true;
    transition.m_Skeleton->completed.Remove({this, &TransitionManager::SkeletonAniComplete});
    if (transition.m_AutoHide) transition.m_SkeletonRoot->GetSceneObject().SetActive(false);
    SkeletonDataDic.Remove(entry);
}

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
