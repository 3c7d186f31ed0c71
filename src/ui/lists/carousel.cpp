#include "ui/lists/carousel.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/input/event_system.h"

namespace brannock::ui {
namespace {

constexpr float kCenter = 0.5f;

// Passes the drags on its object to a carousel.
class UDragEnhanceCircleItem : public engine::EventTrigger {
public:
    void SetScrollView(EnhanceCircleScrollView& view) { m_view = view; }

    void OnBeginDrag(const engine::PointerEvent& event) override {
        EventTrigger::OnBeginDrag(event);
        if (m_view) m_view->OnDragEnhanceViewBegin(event.delta);
    }
    void OnDrag(const engine::PointerEvent& event) override {
        EventTrigger::OnDrag(event);
        if (m_view) m_view->OnDragEnhanceViewMove(event.delta);
    }
    void OnEndDrag(const engine::PointerEvent& event) override {
        EventTrigger::OnEndDrag(event);
        if (m_view) m_view->OnDragEnhanceViewEnd();
    }

private:
    Ref<EnhanceCircleScrollView> m_view;
};

float LocalX(const EnhanceCircleItem& item) { return item.GetTransform().LocalPosition().x; }

}  // namespace

void EnhanceCircleItem::UpdateScrollViewItems(float x, float y, float depth, int depthFactor, float itemCount,
                                              float scale) {
    m_firstPosition = OriLocalPosition();  // It may not have woken yet.
    GetTransform().SetLocalPosition({x, y, 1});
    SetItemDepth(depth, depthFactor, itemCount);
    GetTransform().SetLocalScale({scale, scale, 1});
}

void EnhanceCircleItem::SetItemDepth(float depth, int, float itemCount) {
    GetTransform().SetSiblingIndex(TruncateToInt(depth * itemCount));
}

void EnhanceCircleScrollView::InitData(int startIndex, const Delegate<void(int)>& onGlideOver,
                                       const Action& onBeginDrag) {
    const std::vector<Ref<Item>> items = *listEnhanceItems;
    if (items.empty()) throw Error(ErrorKind::InvalidOperation, "The carousel has no items.");
    tweenOverCallBack = onGlideOver;
    scrollBeginDragCall = onBeginDrag;
    m_canChangeItem = true;

    const int count = static_cast<int>(items.size());
    m_interval = RoundToInt(10000.0 / count) * 0.0001f;
    for (int i = 0; i < count; ++i) {
        items[i]->OriginalSiblingIndex = i;
        items[i]->CenterOffSet = m_interval * static_cast<float>(i - count / 2);
        items[i]->SetSelectState(false);
        ListenForDrags(dragByScroll ? GetSceneObject() : items[i]->GetSceneObject());
    }
    if (startIndex < 0 || startIndex >= count) {
        Log::Error("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
        startIndex = (count - 1) / 2;
    }
    startCenterIndex = startIndex;
    m_sorted = items;
    MeasureLayout();
    m_center = items[startIndex];
    JumpTo(kCenter - m_center->CenterOffSet);
}

void EnhanceCircleScrollView::ListenForDrags(engine::SceneObject& object) {
    object.GetOrAddComponent<UDragEnhanceCircleItem>()->SetScrollView(*this);
}

void EnhanceCircleScrollView::MeasureLayout() {
    const Item &first = *m_sorted.front(), &center = *At(m_sorted, editorUICenterIndex);
    const float apart = center.CenterOffSet - first.CenterOffSet;
    if (apart == 0) throw Error(ErrorKind::InvalidOperation, "editorUICenterIndex must not name the first item.");
    m_size = Vector2(center.OriLocalPosition() - first.OriLocalPosition()) / Vector2(apart, 2 * apart);
    m_origin = {-m_size.x / 2, -m_size.y};
}

void EnhanceCircleScrollView::UpdateEnhanceScrollView(float value) {
    const int count = static_cast<int>(listEnhanceItems->size());
    for (const Ref<Item>& item : *listEnhanceItems) {
        const float at = value + item->CenterOffSet;
        const Vector2 position = Vector2(positionXCurve.Evaluate(at), positionYCurve.Evaluate(at)) * m_size + m_origin;
        item->UpdateScrollViewItems(position.x, position.y, depthCurve.Evaluate(at), count, static_cast<float>(count),
                                    scaleCurve.Evaluate(at));
    }
}

int EnhanceCircleScrollView::SortPosition(Item& a, Item& b) {
    return (LocalX(a) > LocalX(b)) - (LocalX(a) < LocalX(b));
}

void EnhanceCircleScrollView::SortByPosition() {
    std::ranges::stable_sort(m_sorted, {}, [](const Ref<Item>& item) { return LocalX(*item); });
    for (int rank = 0; const Ref<Item>& item : m_sorted) item->RealIndex = rank++;
}

void EnhanceCircleScrollView::SetCurHorizontalValue(float value) {
    m_value = clampScroll ? Clamp(value, m_interval, 1) : value;
}

void EnhanceCircleScrollView::SetHorizontalTargetItemIndex(Item& item) {
    if (!m_canChangeItem || !m_center || m_center == &item) return;
    SortByPosition();
    m_canChangeItem = false;
    m_previousCenter = std::exchange(m_center, item);
    const float centerX = positionXCurve.Evaluate(kCenter) * m_size.x + m_origin.x;
    const float distance = m_interval * std::abs(static_cast<float>(item.RealIndex) - m_previousCenter->RealIndex);
    GlideTo(LocalX(item) > centerX ? m_value - distance : m_value + distance);
}

void EnhanceCircleScrollView::Step(int direction) {
    const int64_t count = std::ssize(*listEnhanceItems);
    if (!m_center || count == 0) return;
    SetHorizontalTargetItemIndex(*At(*listEnhanceItems, (count + m_center->OriginalSiblingIndex + direction) % count));
}

void EnhanceCircleScrollView::OnDragEnhanceViewBegin(Vector2) {
    m_canChangeItem = false;
    scrollBeginDragCall.CallIfSet();
}

void EnhanceCircleScrollView::OnDragEnhanceViewMove(Vector2 delta) {
    if (m_center && delta.x != 0) JumpTo(m_value + delta.x * scrollFactor);
}

void EnhanceCircleScrollView::OnDragEnhanceViewEnd() {
    if (!m_center || listEnhanceItems->empty()) return;
    // At the clamp's upper end the whole turn counts as the distance, so the item at the far end is chosen; the
    // glide then goes on to the clamp.
    const float turns = std::trunc(m_value);
    const float fraction = clampScroll && m_value == 1 ? 1 : std::abs(m_value - turns);
    const float center = m_value < 0 ? -kCenter : kCenter;
    const auto nearest = std::ranges::min_element(*listEnhanceItems, {}, [&](const Ref<Item>& item) {
        return std::abs(fraction - std::abs(center - item->CenterOffSet));
    });
    m_previousCenter = std::exchange(m_center, *nearest);
    m_canChangeItem = false;
    GlideTo(center - m_center->CenterOffSet + turns);
}

void EnhanceCircleScrollView::JumpTo(float value) {
    SetCurHorizontalValue(value);
    SortByPosition();
    UpdateEnhanceScrollView(m_glideStart = m_value);
    FinishMove();
}

void EnhanceCircleScrollView::GlideTo(float value) {
    m_glideStart = m_value;
    SetCurHorizontalValue(value);
    m_glideTime = 0;
    enableLerpTween = true;
}

void EnhanceCircleScrollView::FinishMove() {
    enableLerpTween = false;
    if (m_previousCenter) m_previousCenter->SetSelectState(false);
    m_center->SetSelectState(true);
}

void EnhanceCircleScrollView::Update() {
    if (!enableLerpTween || !m_center) return;
    m_glideTime += engine::Time::Delta();
    const bool isOver = m_glideTime >= lerpDuration;
    UpdateEnhanceScrollView(isOver ? m_value : Lerp(m_glideStart, m_value, m_glideTime / lerpDuration));
    if (!isOver) return;
    m_canChangeItem = true;
    FinishMove();
    tweenOverCallBack.CallIfSet(m_center->OriginalSiblingIndex);
}

void EnhanceCircleScrollView::DropReferences() {
    tweenOverCallBack = nullptr;
    scrollBeginDragCall = nullptr;
}

void DescribeCarousel(TypeRegistry& types) {
    using Item = EnhanceCircleItem;
    using View = EnhanceCircleScrollView;
    types.NativeClass<UDragEnhanceCircleItem, engine::EventTrigger>("UDragEnhanceCircleItem");
    types.Class<Item, engine::Behaviour>("EnhanceCircleItem")
        .Property("OriginalSiblingIndex", &Item::OriginalSiblingIndex)
        .Property("RealIndex", &Item::RealIndex)
        .Property("CenterOffSet", &Item::CenterOffSet)
        .Property("OriLocalPosition", &Item::OriLocalPosition)
        .Method("UpdateScrollViewItems", &Item::UpdateScrollViewItems)
        .Method("SetItemDepth", &Item::SetItemDepth)
        .Method("SetSelectState", &Item::SetSelectState);

    auto view = types.Class<View, engine::Behaviour>("EnhanceCircleScrollView");
    const auto setting = [&](const char* name, auto field) { view.Property(name, field).Stored(); };
    setting("scaleCurve", &View::scaleCurve);
    setting("positionXCurve", &View::positionXCurve);
    setting("positionYCurve", &View::positionYCurve);
    setting("depthCurve", &View::depthCurve);
    setting("listEnhanceItems", &View::listEnhanceItems);
    setting("startCenterIndex", &View::startCenterIndex);
    setting("editorUICenterIndex", &View::editorUICenterIndex);
    setting("lerpDuration", &View::lerpDuration);
    setting("scrollFactor", &View::scrollFactor);
    setting("enableLerpTween", &View::enableLerpTween);
    setting("clampScroll", &View::clampScroll);
    setting("dragByScroll", &View::dragByScroll);
    view.Property("tweenOverCallBack", &View::tweenOverCallBack)
        .Property("scrollBeginDragCall", &View::scrollBeginDragCall)
        .Property("CurHorizontalValue", &View::CurHorizontalValue, &View::SetCurHorizontalValue)
        .Method("InitData", &View::InitData, {nullptr, nullptr})
        .Method("UpdateEnhanceScrollView", &View::UpdateEnhanceScrollView)
        .Method("SetHorizontalTargetItemIndex", &View::SetHorizontalTargetItemIndex)
        .Method("GetCurSelectingItem", &View::GetCurSelectingItem)
        .Method("OnBtnRightClick", &View::OnBtnRightClick)
        .Method("OnBtnLeftClick", &View::OnBtnLeftClick)
        .Method("OnDragEnhanceViewBegin", &View::OnDragEnhanceViewBegin)
        .Method("OnDragEnhanceViewMove", &View::OnDragEnhanceViewMove)
        .Method("OnDragEnhanceViewEnd", &View::OnDragEnhanceViewEnd)
        .Method("DisableLerpTween", &View::DisableLerpTween)
        .Static("SortPosition", &View::SortPosition);
}

}  // namespace brannock::ui
