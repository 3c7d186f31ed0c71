/*
 * Places a list of items along curves by one scroll value: each item is sampled at that value plus
 * its own `CenterOffSet`, which yields its position, depth and scale. `InitData` hands out the
 * offsets, measures the layout and jumps to the start item. From then on a drag jumps with the
 * pointer, while a step, a chosen item or the end of a drag sets a new `curCenterItem` and starts
 * a glide that `Update` carries out. `canChangeItem` is lowered when a drag or such a choice
 * begins and raised when a glide is over.
 */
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
    // Until this is called, drags reach the base trigger alone.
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
    Ref<EnhanceCircleScrollView> m_view;  // `enhanceScrollView`
};

float LocalX(const EnhanceCircleItem& item) { return item.GetTransform().LocalPosition().x; }

}  // namespace

void EnhanceCircleItem::UpdateScrollViewItems(float x, float y, float depth, int depthFactor, float itemCount,
                                              float scale) {
    GetTransform().SetLocalPosition({x, y, 1});
    // Depth becomes the order among the siblings, not z, which stays 1.
    SetItemDepth(depth, depthFactor, itemCount);
    GetTransform().SetLocalScale({scale, scale, 1});
}

void EnhanceCircleItem::SetItemDepth(float depth, int, float itemCount) {
    // The fraction is cut off: depth 0.5 among 5 items gives 2.5, hence index 2.
    GetTransform().SetSiblingIndex(TruncateToInt(depth * itemCount));
}

void EnhanceCircleScrollView::InitData(int start, const Delegate<void(int)>& finished, const Action& dragBegin) {
    tweenOverCallBack = finished;
    scrollBeginDragCall = dragBegin;
    canChangeItem = true;

    const std::vector<Ref<Item>> items = *listEnhanceItems;
    const int count = static_cast<int>(items.size());
    // The share of one item in a whole turn, rounded to four decimals: 3 items give 0.3333, 4 give
    // 0.25.
    positionFactor = static_cast<float>(std::nearbyint(10000.0 / count)) * 0.0001f;
    depthFactor = count;
    // The middle, or the lower of the two middles for an even count: 5 items give 2, 4 give 1.
    mCenterIndex = (count + 1) / 2 - 1;
    for (int i = count - 1; i >= 0; --i) {
        items[i]->OriginalSiblingIndex = i;
        // Offsets rise by `positionFactor` from item to item and are zero at index `count - 1 -
        // mCenterIndex`. Four items get -0.5, -0.25, 0 and 0.25.
        items[i]->CenterOffSet = positionFactor * static_cast<float>(i - (count - 1 - mCenterIndex));
        items[i]->SetSelectState(false);
    }
    if (dragByScroll) ListenForDrags(GetSceneObject());
    for (int i = count - 1; i >= 0 && !dragByScroll; --i) ListenForDrags(items[i]->GetSceneObject());
    if (start < 0 || start >= count) {
        Log::Error("## startCenterIndex < 0 || startCenterIndex >= listEnhanceItems.Count  out of index ##");
        start = mCenterIndex;
    }
    startCenterIndex = start;
    // Still in list order here, which `MeasureLayout` relies on when it looks up the first and the
    // centre item by index. `JumpTo` sorts it afterwards, so the two calls cannot change places.
    listSortedItems = items;
    MeasureLayout();
    curCenterItem = At(items, start);
    // The value at which the start item's sum is 0.5. With four items, item 0 has offset -0.5 and
    // needs the value 1.
    JumpTo(kCenter - curCenterItem->CenterOffSet);
}

void EnhanceCircleScrollView::ListenForDrags(engine::SceneObject& object) {
    // An existing component is reused, so a repeated `InitData` does not make one object pass on
    // each drag twice.
    object.GetOrAddComponent<UDragEnhanceCircleItem>()->SetScrollView(*this);
}

// Finds what one unit of the curves measures in local space, from the places of two items when
// they woke. If they stand 200 apart in x with offsets 0.25 apart, the width is 800 and the
// origin's x is -400, so a curve value of 0.5 lands on x 0. `editorUICenterIndex` must not be 0:
// the offsets would then not differ, and the division would be by zero.
void EnhanceCircleScrollView::MeasureLayout() {
    const Item &center = *At(listSortedItems, editorUICenterIndex), &first = *At(listSortedItems, 0);
    const float apart = center.CenterOffSet - first.CenterOffSet;
    m_size = Vector2(center.OriLocalPosition() - first.OriLocalPosition()) / Vector2(apart, 2 * apart);
    m_origin = {-m_size.x / 2, -m_size.y};
}

// Only places the items; the stored scroll value and the selection stay as they are. The sum of
// value and offset can pass 1, as 1 + 0.25 does for the last of four items, and there the curves'
// behaviour beyond their ends decides.
void EnhanceCircleScrollView::UpdateEnhanceScrollView(float value) {
    const int count = static_cast<int>(listEnhanceItems->size());
    for (const Ref<Item>& item : *listEnhanceItems) {
        const float at = value + item->CenterOffSet;
        const Vector2 position = Vector2(positionXCurve.Evaluate(at), positionYCurve.Evaluate(at)) * m_size + m_origin;
        item->UpdateScrollViewItems(position.x, position.y, depthCurve.Evaluate(at), depthFactor,
                                    static_cast<float>(count), scaleCurve.Evaluate(at));
    }
}

int EnhanceCircleScrollView::SortPosition(Item& a, Item& b) {
    // Compares rather than subtracts, so that differences below 1 count too: 0.2 against 0.5 gives
    // -1.
    return (LocalX(a) > LocalX(b)) - (LocalX(a) < LocalX(b));
}

void EnhanceCircleScrollView::SortByPosition() {
    // Ranks come from where the items stand now, not from the scroll value. Being stable, the sort
    // keeps items with equal x in their former order.
    std::ranges::stable_sort(listSortedItems, {}, [](const Ref<Item>& item) { return LocalX(*item); });
    for (int rank = 0; const Ref<Item>& item : listSortedItems) item->RealIndex = rank++;
}

void EnhanceCircleScrollView::SetCurHorizontalValue(float value) {
    // With four items the range is 0.25 to 1: at 0.25 the last item, offset 0.25, is at the
    // centre, and at 1 the first, offset -0.5.
    curHorizontalValue = clampScroll ? Clamp(value, positionFactor, 1) : value;
}

void EnhanceCircleScrollView::SetHorizontalTargetItemIndex(Item& item) {
    if (!canChangeItem || curCenterItem == &item) return;
    canChangeItem = false;
    preCenterItem = std::exchange(curCenterItem, item);
    const float centerX = positionXCurve.Evaluate(kCenter) * m_size.x + m_origin.x;
    // `JumpTo` sorts before it moves the items, so its ranks may be out of date; they are taken
    // anew before they are read below.
    SortByPosition();
    // One step of `positionFactor` for each rank between the two items: two ranks apart among four
    // items makes 0.5.
    const float distance = positionFactor * std::abs(static_cast<float>(item.RealIndex) - preCenterItem->RealIndex);
    // A higher scroll value moves items further along the curves, so an item to the right of the
    // centre is fetched by lowering it.
    GlideTo(LocalX(item) > centerX ? curHorizontalValue - distance : curHorizontalValue + distance);
}

void EnhanceCircleScrollView::Step(int direction) {
    if (!canChangeItem) return;
    const int64_t count = std::ssize(*listEnhanceItems);
    // Adding `count` keeps the remainder from going negative: one step left from item 0 of 4 is (4
    // + 0 - 1) % 4 = 3. Steps thus wrap round at both ends.
    SetHorizontalTargetItemIndex(
        *At(*listEnhanceItems, (count + curCenterItem->OriginalSiblingIndex + direction) % count));
}

void EnhanceCircleScrollView::OnDragEnhanceViewBegin(Vector2) {
    // Stays lowered after the drag too, until the glide that ends it is over.
    canChangeItem = false;
    scrollBeginDragCall.CallIfSet();
}

void EnhanceCircleScrollView::OnDragEnhanceViewMove(Vector2 delta) {
    // Purely vertical movement is ignored. At the default factor, 100 pixels change the value by
    // 0.1.
    if (delta.x != 0) JumpTo(curHorizontalValue + delta.x * scrollFactor);
}

void EnhanceCircleScrollView::OnDragEnhanceViewEnd() {
    // At the clamp's upper end the whole turn counts as the distance, so the item at the far end is chosen; the
    // glide then goes on to the clamp.
    const float turns = std::trunc(curHorizontalValue);
    const float fraction = clampScroll && curHorizontalValue == 1 ? 1 : std::abs(curHorizontalValue - turns);
    // Below zero the centre is mirrored to -0.5. For four items and the value -0.3, the item with
    // offset -0.25 is nearest, and the glide ends at -0.25.
    const float center = curHorizontalValue < 0 ? -kCenter : kCenter;
    // Compares the value with the one that would centre each item. With four items these are 1,
    // 0.75, 0.5 and 0.25, so 0.7 picks the second item and glides to 0.75.
    const auto nearest = std::ranges::min_element(*listEnhanceItems, {}, [&](const Ref<Item>& item) {
        return std::abs(fraction - std::abs(center - item->CenterOffSet));
    });
    preCenterItem = std::exchange(curCenterItem, nearest == listEnhanceItems->end() ? nullptr : *nearest);
    // The whole turns are added back, so that an unclamped 1.7 goes on to 1.75 and does not spin
    // back to 0.75.
    GlideTo(center - curCenterItem->CenterOffSet + turns);
}

// Moves at once and ends any running glide, without choosing a centre: during a drag the former
// item stays selected. It neither raises `canChangeItem` nor calls `tweenOverCallBack`.
void EnhanceCircleScrollView::JumpTo(float value) {
    SetCurHorizontalValue(value);
    SortByPosition();
    UpdateEnhanceScrollView(originHorizontalValue = curHorizontalValue);
    FinishMove();
}

void EnhanceCircleScrollView::GlideTo(float value) {
    // Taken before the next line overwrites it with the end value, clamped if need be.
    originHorizontalValue = curHorizontalValue;
    SetCurHorizontalValue(value);
    mCurrentDuration = 0;
    enableLerpTween = true;
}

void EnhanceCircleScrollView::FinishMove() {
    enableLerpTween = false;
    // Deselecting comes first because both may be the same item, as when a drag ends where it
    // began; that item must end up selected.
    if (preCenterItem) preCenterItem->SetSelectState(false);
    if (curCenterItem) curCenterItem->SetSelectState(true);
}

void EnhanceCircleScrollView::Update() {
    if (!enableLerpTween) return;
    mCurrentDuration += engine::Time::Delta();
    // Once over, the end value itself: a glide of no time would otherwise place every item at 0 / 0.
    const bool isOver = mCurrentDuration >= lerpDuration;
    UpdateEnhanceScrollView(isOver ? curHorizontalValue
                                   : Lerp(originHorizontalValue, curHorizontalValue, mCurrentDuration / lerpDuration));
    if (!isOver) return;
    // The state is settled before the callback runs, so that the callback may itself start the
    // next glide. Were `FinishMove` to come after it, that new glide would be stopped at once.
    canChangeItem = true;
    FinishMove();
    if (tweenOverCallBack) tweenOverCallBack(curCenterItem->OriginalSiblingIndex);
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
        .Method("UpdateScrollViewItems", &Item::UpdateScrollViewItems,
                {"x", "y", "depth", "depthFactor", "itemCount", "scale"})
        .Method("SetItemDepth", &Item::SetItemDepth, {"depth", "depthFactor", "itemCount"})
        .Method("SetSelectState", &Item::SetSelectState, {"isCenter"});

    auto view = types.Class<View, engine::Behaviour>("EnhanceCircleScrollView");
    // Marks each of these settings as stored, which the callbacks and the scroll value below are
    // not.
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
        .Method("InitData", &View::InitData, {"start", "finished", "dragBegin"}, {nullptr, nullptr})
        .Method("UpdateEnhanceScrollView", &View::UpdateEnhanceScrollView, {"value"})
        .Method("SetHorizontalTargetItemIndex", &View::SetHorizontalTargetItemIndex, {"item"})
        .Method("GetCurSelectingItem", &View::GetCurSelectingItem)
        .Method("OnBtnRightClick", &View::OnBtnRightClick)
        .Method("OnBtnLeftClick", &View::OnBtnLeftClick)
        .Method("OnDragEnhanceViewBegin", &View::OnDragEnhanceViewBegin, {"delta"})
        .Method("OnDragEnhanceViewMove", &View::OnDragEnhanceViewMove, {"delta"})
        .Method("OnDragEnhanceViewEnd", &View::OnDragEnhanceViewEnd)
        .Method("DisableLerpTween", &View::DisableLerpTween)
        .Static("SortPosition", &View::SortPosition, {"a", "b"});
}

}  // namespace brannock::ui
