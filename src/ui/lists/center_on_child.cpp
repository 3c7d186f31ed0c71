/*
 * Brings one child of a scroll rect's content to the centre. The shared `MeasureLayout` fills
 * `_childrenPos` with the content position that centres each child, so `Init` must run before a
 * child is chosen. `CenterOnChild` starts a tween to that position at once. `CenterOnChild_UGUI`
 * only records a target and raises flags, from which its `Update` reports the change, scales the
 * children and glides; its drag handlers choose the child nearest to the centre.
 */
#include "ui/lists/center_on_child.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_groups.h"

namespace brannock::ui {
namespace {

// Needed because the eased glide nears its target without quite reaching it.
constexpr float kCloseEnough = 0.01f;

}  // namespace

// Fails only without a scroll rect; a missing or unsuitable layout group is logged, and the result
// is still true.
bool ChildCentering::MeasureLayout() {
    _scrollView = GetComponent<engine::ScrollRect>();
    if (!_scrollView) {
        Log::Error("错误：ScrollRect为空");
        return false;
    }
    _content = _scrollView->content;
    if (!_content->GetComponent<engine::LayoutGroup>()) Log::Error("错误：LayoutGroup Component为空");
    // Otherwise the scroll rect could pull the content back within its bounds while a child at
    // either end is being centred.
    _scrollView->movementType = engine::ScrollRect::MovementType::Unrestricted;
    if (!MeasureChildren()) {
        Log::Error(Dir == ScrollDir_UGUI::Vertical ? "错误：Vertical ScrollView正在使用HorizontalLayoutGroup"
                                                   : "错误：Horizontal ScrollView正在使用VerticalLayoutGroup");
    }
    return true;
}

// False when the layout group does not suit the direction.
bool ChildCentering::MeasureChildren() {
    const bool isVertical = Dir == ScrollDir_UGUI::Vertical;
    const auto grid = _content->GetComponent<engine::GridLayoutGroup>();
    const auto line = _content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    // A grid suits both directions, a line group only the one it lays out.
    if (!grid && (!line || static_cast<bool>(line.As<engine::VerticalLayoutGroup>()) != isVertical)) return false;

    const float spacing = grid ? grid->Spacing()[Axis()] : line->Spacing();
    float edge = -GetSceneObject().GetRectTransform().GetRect().Size()[Axis()] / 2;
    for (const Ref<engine::Transform>& child : _content->Children()) {
        // In a grid the cell size counts, not the child's own, and the children are measured as
        // one line along the axis.
        const float size = (grid ? grid->CellSize() : child.As<engine::RectTransform>()->SizeDelta())[Axis()];
        // The sign turns the child's place into the content's opposite shift; vertically it is
        // positive, as children run down while y runs up. For a horizontal view of 300 with
        // children of 100 and spacing 20, `edge` starts at -150 and the positions are 100, -20 and
        // -140.
        _childrenPos.push_back((edge + size / 2) * (isVertical ? 1 : -1));
        edge += size + spacing;
    }
    return true;
}

Ref<engine::SceneObject> ChildCentering::CurCenterChildItem() const {
    // The index is -1 from the start of a drag until the first move, so there is no centre child
    // then.
    if (!_content || _curCenterChildIndex < 0 || _curCenterChildIndex >= _content->ChildCount()) return nullptr;
    return _content->GetChild(_curCenterChildIndex).GetSceneObject();
}

Vector3 ChildCentering::ContentPositionAt(float along) const {
    Vector3 position = _content->LocalPosition();
    // Only the scroll axis changes; the content keeps its place on the others.
    position[Axis()] = along;
    return position;
}

void CenterOnChild::Init(int curPage) {
    // Both are set alike so that the first centring below does not count as a change and
    // `CenterChanged` stays quiet.
    _curCenterChildIndex = _lastCenterChildIndex = curPage;
    if (MeasureLayout()) SetCenterChild(curPage);
}

void CenterOnChild::SetCenterChild(int index) {
    const Vector3 target = ContentPositionAt(At(_childrenPos, index));
    _curCenterChildIndex = index;
    // An earlier tween would go on pulling the content towards its own target.
    engine::KillTweens(*_content);
    engine::TweenLocalPosition(*_content, target, TransformSpeed * engine::Time::Delta());
    if (std::exchange(_lastCenterChildIndex, index) != index) CenterChanged(index);
}

void CenterOnChild_UGUI::Init(int curPage) {
    _curCenterChildIndex = _lastCenterChildIndex = 0;
    // `upSacle` is read here only, so a later change to it has no effect until the next `Init`.
    CenterChildScale = Vector3(upSacle);
    if (!MeasureLayout()) return;
    SetCenterChild(curPage);
    // Reports the first page in any case, even page 0, which equals the last index set above.
    _isChangeCenter = true;
}

void CenterOnChild_UGUI::SetCenterChild(int index) {
    _curCenterChildIndex = index;
    _isCentering = _isScaling = true;
    _targetPos = At(_childrenPos, index);
    // Or-ed in, so that a change still waiting for `Update` is not lost when the same child is
    // chosen again.
    _isChangeCenter |= index != _lastCenterChildIndex;
}

std::pair<int, float> CenterOnChild_UGUI::NearestChild() const {
    const float position = _content->LocalPosition()[Axis()];
    // With positions 100, -20 and -140 and the content at -70, the distances are 170, 50 and 70,
    // so child 1 is chosen. A tie goes to the earlier child.
    const auto nearest = std::ranges::min_element(_childrenPos, {}, [&](float at) { return std::abs(at - position); });
    if (nearest == _childrenPos.end()) return {-1, 0.f};
    return {static_cast<int>(nearest - _childrenPos.begin()), *nearest};
}

void CenterOnChild_UGUI::OnBeginDrag(const engine::PointerEvent&) {
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void CenterOnChild_UGUI::OnDrag(const engine::PointerEvent&) {
    _isScaling = true;
    std::tie(_curCenterChildIndex, _targetPos) = NearestChild();
    // Raised without a comparison, so `CenterChanged` runs in every updated frame of dragging,
    // even for the same child.
    _isChangeCenter = true;
}

void CenterOnChild_UGUI::OnEndDrag(const engine::PointerEvent&) {
    // A fling would carry the content off again once the glide has stopped.
    _scrollView->StopMovement();
    std::tie(_curCenterChildIndex, _targetPos) = NearestChild();
    _isCentering = true;
    _isChangeCenter |= _curCenterChildIndex != _lastCenterChildIndex;
}

void CenterOnChild_UGUI::Update() {
    // The flag is lowered and the last index stored before the call, so a `SetCenterChild` made
    // from `CenterChanged` is compared with the new child and reported in the next update.
    if (std::exchange(_isChangeCenter, false)) CenterChanged(_lastCenterChildIndex = _curCenterChildIndex);
    if (_isScaling) ScaleChildren();
    if (_isCentering) Glide();
}

void CenterOnChild_UGUI::ScaleChildren() const {
    for (int i = 0; const Ref<engine::Transform>& child : _content->Children()) {
        const Vector3 target(i++ == _curCenterChildIndex ? CenterChildScale.x : normalSacle);
        // Each frame covers a share of what remains: at speed 5 and 0.02 seconds a frame, a scale
        // of 1 heading for 1.5 becomes 1.05, then 1.095.
        child->SetLocalScale(Lerp(child->LocalScale(), target, ScaleSpeed * engine::Time::Delta()));
    }
}

void CenterOnChild_UGUI::Glide() {
    const float along = Lerp(_content->LocalPosition()[Axis()], _targetPos, TransformSpeed * engine::Time::Delta());
    _content->SetLocalPosition(ContentPositionAt(along));
    // The content is not snapped to the target, so it may rest up to this distance away.
    if (std::abs(along - _targetPos) < kCloseEnough) _isCentering = false;
}

void DescribeCenterOnChild(TypeRegistry& types) {
    types.NativeEnum<ScrollDir_UGUI>(
        "ScrollDir_UGUI", {{"Horizontal", ScrollDir_UGUI::Horizontal}, {"Vertical", ScrollDir_UGUI::Vertical}});
    types.NativeEnum<ImageType_UGUI>("ImageType_UGUI", {{"Image", ImageType_UGUI::Image}});
    types.NativeClass<ScrollViewImage>("ScrollViewImage")
        .Field("type", &ScrollViewImage::type)
        .Field("image", &ScrollViewImage::image);
    // The settings are described on the common base; the two derived classes add none of their
    // own.
    types.NativeClass<ChildCentering, engine::Behaviour>("ChildCentering")
        .Field("Dir", &ChildCentering::Dir)
        .Field("upSacle", &ChildCentering::upSacle)
        .Field("normalSacle", &ChildCentering::normalSacle)
        .Field("TransformSpeed", &ChildCentering::TransformSpeed)
        .Field("ScaleSpeed", &ChildCentering::ScaleSpeed)
        .Field("_childrenPos", &ChildCentering::_childrenPos)
        .Field("MaskOpacity", &ChildCentering::MaskOpacity)
        .Field("OpacitySpeed", &ChildCentering::OpacitySpeed);
    types.NativeClass<CenterOnChild, ChildCentering>("CenterOnChild");
    types.NativeClass<CenterOnChild_UGUI, ChildCentering>("CenterOnChild_UGUI");
}

}  // namespace brannock::ui
