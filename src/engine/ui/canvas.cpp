/*
 * Keeps a list of the enabled canvases, fits the root ones to the screen or to a camera's view,
 * and works out the scale and the group effects that graphics inherit. OnEnable enters a canvas in
 * the shared list, OnDisable takes it out, and InDrawOrder filters and sorts a copy. Render mode,
 * camera and scaler are read from the canvas that Root finds, not from an inner one. Fit runs on
 * enabling, after a change of mode or camera, and again in LateUpdate.
 */
#include "engine/ui/canvas.h"

#include "engine/application.h"
#include "engine/render/sorting_description.h"

namespace brannock::engine {
namespace {

std::vector<Ref<Canvas>> g_canvases;

Vector2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

// Of two canvases with equal sorting, the one later in the hierarchy is on top.
std::vector<int> HierarchyPlace(const Transform& transform) {
    // The indices run from the top of the hierarchy down, so comparing two places gives
    // depth-first order with a parent before its children: {1} < {1, 0} < {2}.
    std::vector<int> place = transform.Parent() ? HierarchyPlace(*transform.Parent()) : std::vector<int>();
    place.push_back(transform.SiblingIndex());
    return place;
}

}  // namespace

Ref<Canvas> Canvas::Around(const SceneObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) return canvas;
    }
    return nullptr;
}

std::vector<Ref<Canvas>> Canvas::InDrawOrder() {
    std::vector<Ref<Canvas>> canvases = g_canvases;
    // An inner canvas that overrides the sorting is dropped as well when its root is switched off,
    // though it may still be in the list itself.
    std::erase_if(canvases,
                  [](const Ref<Canvas>& canvas) { return !canvas->IsSortedApart() || !canvas->Root().IsEnabled(); });
    // A canvas without a camera ranks at infinity, behind no finite depth, and so is drawn last.
    // The sort key decides between equal depths, and the hierarchy between equal keys.
    const auto rank = [](const Ref<Canvas>& canvas) {
        const Ref<Camera> camera = canvas->EventCamera();
        return std::pair(camera ? camera->depth : std::numeric_limits<float>::infinity(), canvas->GetSortKey());
    };
    std::ranges::stable_sort(canvases, [&](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        const auto first = rank(a), second = rank(b);
        return first != second ? first < second : HierarchyPlace(a->GetTransform()) < HierarchyPlace(b->GetTransform());
    });
    return canvases;
}

Canvas& Canvas::Root() {
    // Searching from the parent keeps a canvas from finding itself, which would recurse without
    // end.
    const Ref<Transform>& parent = GetTransform().Parent();
    const Ref<Canvas> outer = parent ? parent->GetSceneObject().GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Ref<Camera> Canvas::EventCamera() {
    const Canvas& root = Root();
    if (root.m_renderMode == RenderMode::Overlay) return nullptr;
    if (root.m_camera) return root.m_camera;
    // A world canvas falls back on the main camera. A camera canvas gets null, and Fit then lays
    // it out in pixels like an overlay.
    return root.m_renderMode == RenderMode::World ? Camera::Main() : nullptr;
}

float Canvas::ScaleFactor() {
    const Ref<CanvasScaler> scaler = Root().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() && GetRenderMode() != RenderMode::World ? scaler->ScaleFactor() : 1;
}

void Canvas::OnEnable() {
    g_canvases.push_back(this);
    GetSceneObject().EnsureRectTransform();
    Fit();
}

void Canvas::OnDisable() { std::erase(g_canvases, this); }

void Canvas::Fit() {
    // Inner and world canvases keep the transform they have. SetRenderMode may call this while the
    // canvas is switched off; OnEnable then catches up.
    if (!IsActiveAndEnabled() || m_renderMode == RenderMode::World || &Root() != this) return;
    RectTransform& rect = GetSceneObject().GetRectTransform();
    // A screen of 2160 by 3840 at a factor of 2 makes a canvas of 1080 by 1920 units.
    const Vector2 size = ScreenSize() / ScaleFactor();
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);

    const Ref<Camera> camera = EventCamera();
    const Vector3 centre(ScreenSize() / 2.f, camera ? m_planeDistance : 0);
    // With a camera, this is the height of its view at the plane distance over the canvas height:
    // a half extent of 5 and a height of 1920 give 10 / 1920, about 0.0052.
    const float scale = camera ? 2 * camera->HalfExtentAt(m_planeDistance).y / size.y : ScaleFactor();
    const Vector3 outerScale = rect.Parent() ? rect.Parent()->LossyScale() : Vector3(1);
    rect.SetPosition(camera ? camera->ScreenToWorldPoint(centre) : centre);
    rect.SetRotation(camera ? camera->GetTransform().Rotation() : Quaternion());
    // The scale is set relative to the parent, so the parent's own is divided out. If that is zero
    // on some axis, the old scale stays, as the division would give infinity.
    if (outerScale.x * outerScale.y * outerScale.z != 0) rect.SetLocalScale(scale / outerScale);
}

float CanvasScaler::ScaleFactor() const {
    // The lower bound of 1 keeps a zero or negative reference resolution from spoiling the
    // division.
    const Vector2 ratio = ScreenSize() / glm::max(referenceResolution, 1.f);
    switch (matchMode) {
        case MatchMode::Expand: return std::min(ratio.x, ratio.y);
        case MatchMode::Shrink: return std::max(ratio.x, ratio.y);
        // Blends the two ratios by powers. For a screen of 1080 by 2400 and a reference of 1080 by
        // 1920 they are 1 and 1.25: Expand gives 1, Shrink 1.25, and a match of 0.5 about 1.118.
        default: return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
    }
}

CanvasGroup::Effect CanvasGroup::On(const SceneObject& object) {
    const Ref<Transform>& parent = object.GetTransform().Parent();
    // Recurses to the top first, so that groups apply from the outermost inwards.
    const Effect outer = parent ? On(parent->GetSceneObject()) : Effect();
    const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>();
    return group ? group->Within(outer) : outer;
}

CanvasGroup::Effect CanvasGroup::Within(Effect outer) const {
    if (!IsEnabled()) return outer;
    // Alphas multiply: 0.5 within 0.5 comes to 0.25, but to 0.5 if the inner group ignores its
    // parents. Without that, an inner group cannot switch back on what an outer one has switched
    // off.
    if (ignoreParentGroups) outer = {};
    return {outer.alpha * m_alpha, outer.interactable && interactable, outer.blocksRaycasts && blocksRaycasts};
}

void DescribeCanvas(TypeRegistry& types) {
    using Mode = Canvas::RenderMode;
    using enum CanvasScaler::MatchMode;
    types.NativeEnum<Mode>("RenderMode",
                           {{"Overlay", Mode::Overlay}, {"Camera", Mode::Camera}, {"World", Mode::World}});
    types.NativeEnum<CanvasScaler::MatchMode>(
        "ScreenMatchMode", {{"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand}, {"Shrink", Shrink}});
    // The fields are bound to the members themselves, so writing one does not call Fit; the next
    // LateUpdate takes up the change.
    WithSorting(types.Class<Canvas, Behaviour>("Canvas"))
        .Field("renderMode", &Canvas::m_renderMode)
        .Field("worldCamera", &Canvas::m_camera)
        .Field("planeDistance", &Canvas::m_planeDistance)
        .Field("overrideSorting", &Canvas::m_overridesSorting)
        .Property("OverrideSorting", &Canvas::m_overridesSorting)
        .Property("WorldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
        .Property("ScaleFactor", &Canvas::ScaleFactor);
    types.Class<CanvasScaler, Behaviour>("CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchMode", &CanvasScaler::matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Property("ReferenceResolution", &CanvasScaler::referenceResolution)
        .Property("MatchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    types.Class<CanvasGroup, Behaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Property("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("Interactable", &CanvasGroup::interactable)
        .Property("BlocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace brannock::engine
