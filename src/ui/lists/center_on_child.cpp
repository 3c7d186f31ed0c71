#include "ui/lists/center_on_child.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_groups.h"

namespace brannock::ui {
namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

void ChildCentering::Init(int index) {
    const Ref<engine::ScrollRect> scrollRect = GetComponent<engine::ScrollRect>();
    if (!scrollRect) return Log::Error("错误：ScrollRect为空");
    m_content = scrollRect->content;
    if (!m_content->GetComponent<engine::LayoutGroup>()) Log::Error("错误：LayoutGroup Component为空");
    scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
    if (!MeasureChildren()) {
        return Log::Error(Dir == ScrollDir_UGUI::Vertical ? "错误：Vertical ScrollView正在使用HorizontalLayoutGroup"
                                                          : "错误：Horizontal ScrollView正在使用VerticalLayoutGroup");
    }
    m_reportedIndex = -1;
    SetCenterChild(index);
}

// False when the layout group does not suit the direction.
bool ChildCentering::MeasureChildren() {
    const bool isVertical = Dir == ScrollDir_UGUI::Vertical;
    const auto grid = m_content->GetComponent<engine::GridLayoutGroup>();
    const auto line = m_content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    if (!grid && (!line || static_cast<bool>(line.As<engine::VerticalLayoutGroup>()) != isVertical)) return false;

    const float spacing = grid ? grid->Spacing()[Axis()] : line->Spacing();
    float edge = -GetSceneObject().GetRectTransform().GetRect().Size()[Axis()] / 2;
    for (const Ref<engine::Transform>& child : m_content->Children()) {
        const float size = (grid ? grid->CellSize() : child.As<engine::RectTransform>()->SizeDelta())[Axis()];
        _childrenPos.push_back((edge + size / 2) * (isVertical ? 1 : -1));
        edge += size + spacing;
    }
    return true;
}

Ref<engine::SceneObject> ChildCentering::CurCenterChildItem() const {
    if (!m_content || m_index < 0 || m_index >= m_content->ChildCount()) return nullptr;
    return m_content->GetChild(m_index).GetSceneObject();
}

Vector3 ChildCentering::ContentPositionAt(float along) const {
    Vector3 position = m_content->LocalPosition();
    position[Axis()] = along;
    return position;
}

void CenterOnChild::SetCenterChild(int index) {
    const Vector3 target = ContentPositionAt(At(_childrenPos, index));
    m_index = index;
    engine::KillTweens(*m_content);
    engine::TweenLocalPosition(*m_content, target, TransformSpeed * engine::Time::Delta());
    if (std::exchange(m_reportedIndex, index) != index) CenterChanged(index);
}

void CenterOnChild_UGUI::SetCenterChild(int index) {
    m_target = At(_childrenPos, index);
    m_index = index;
    m_isScaling = true;
    m_isReportDue |= index != m_reportedIndex;
}

int CenterOnChild_UGUI::NearestChild() const {
    const float position = m_content->LocalPosition()[Axis()];
    const auto nearest = std::ranges::min_element(_childrenPos, {}, [&](float at) { return std::abs(at - position); });
    return _childrenPos.empty() ? -1 : static_cast<int>(nearest - _childrenPos.begin());
}

void CenterOnChild_UGUI::OnBeginDrag(const engine::PointerEvent&) {
    m_target.reset();
    m_index = -1;
}

void CenterOnChild_UGUI::OnDrag(const engine::PointerEvent&) {
    if (!m_content) return;
    m_index = NearestChild();
    m_isScaling = m_isReportDue = true;
}

void CenterOnChild_UGUI::OnEndDrag(const engine::PointerEvent&) {
    if (!m_content) return;
    // A fling would carry the content off again once the glide has stopped.
    GetComponent<engine::ScrollRect>()->StopMovement();
    m_target = 0;
    if (!_childrenPos.empty()) SetCenterChild(NearestChild());
}

void CenterOnChild_UGUI::Update() {
    if (std::exchange(m_isReportDue, false)) CenterChanged(m_reportedIndex = m_index);
    if (!m_content) return;
    if (m_isScaling) ScaleChildren();
    if (m_target) Glide();
}

void CenterOnChild_UGUI::ScaleChildren() const {
    for (int i = 0; const Ref<engine::Transform>& child : m_content->Children()) {
        const Vector3 target(i++ == m_index ? upSacle : normalSacle);
        child->SetLocalScale(Lerp(child->LocalScale(), target, ScaleSpeed * engine::Time::Delta()));
    }
}

void CenterOnChild_UGUI::Glide() {
    const float along = Lerp(m_content->LocalPosition()[Axis()], *m_target, TransformSpeed * engine::Time::Delta());
    m_content->SetLocalPosition(ContentPositionAt(along));
    if (std::abs(along - *m_target) < kCloseEnough) m_target.reset();
}

void DescribeCenterOnChild(TypeRegistry& types) {
    types.NativeEnum<ScrollDir_UGUI>(
        "ScrollDir_UGUI", {{"Horizontal", ScrollDir_UGUI::Horizontal}, {"Vertical", ScrollDir_UGUI::Vertical}});
    types.NativeEnum<ImageType_UGUI>("ImageType_UGUI", {{"Image", ImageType_UGUI::Image}});
    types.NativeClass<ScrollViewImage>("ScrollViewImage")
        .Field("type", &ScrollViewImage::type)
        .Field("image", &ScrollViewImage::image);
    types.NativeClass<ChildCentering, engine::Behaviour>("ChildCentering")
        .Field("Dir", &ChildCentering::Dir)
        .Field("upSacle", &ChildCentering::upSacle)
        .Field("normalSacle", &ChildCentering::normalSacle)
        .Field("TransformSpeed", &ChildCentering::TransformSpeed)
        .Field("ScaleSpeed", &ChildCentering::ScaleSpeed)
        .Field("MaskOpacity", &ChildCentering::MaskOpacity)
        .Field("OpacitySpeed", &ChildCentering::OpacitySpeed);
    types.NativeClass<CenterOnChild, ChildCentering>("CenterOnChild");
    types.NativeClass<CenterOnChild_UGUI, ChildCentering>("CenterOnChild_UGUI");
}

}  // namespace brannock::ui
