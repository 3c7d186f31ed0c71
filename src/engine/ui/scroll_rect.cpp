/*
 * Moves the content under the view, by the pointer during a drag and by its own speed afterwards.
 * OnBeginDrag notes where pointer and content start, OnDrag places the content from those, and
 * LateUpdate measures the speed that Glide uses once m_drag is empty. Overshoot, built on
 * ContentBounds, sets the limits for both. LateUpdate brings the layout up to date before it reads
 * any bounds, and ends with ReportChange, so that listeners hear of the frame's final place.
 */
#include "engine/ui/scroll_rect.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/layout.h"

namespace brannock::engine {
namespace {

// Less than this is rounding, in units of the view.
constexpr float kSlack = 0.001f;
// A glide ends below this many units a second.
constexpr float kSlowest = 1;
// How quickly, per second, the measured speed follows the pointer's.
constexpr float kSpeedResponse = 10;
// The share of a pull that the content follows at its very start; Stretch lets it fall from there.
constexpr float kRubberStiffness = 0.55f;

// Not by way of the world where that can be avoided, so that a screen which is scaled to nothing keeps its place.
Vector2 ToSpaceOf(const Transform& view, const Transform& from, Vector3 point) {
    for (const Transform* at = &from; at; at = at->Parent().Get()) {
        if (at == &view) return point;
        // Scale, then rotation, then position takes a point from an object's space to its
        // parent's. If the view is not among the parents, the point has passed through all of them
        // and ends in world space, which the last line expects.
        point = at->LocalPosition() + at->LocalRotation() * (point * at->LocalScale());
    }
    return view.InverseTransformPoint(point);
}

// How far the content follows a pull beyond its edge: never as far as the view is long.
float Stretch(float pull, float viewSize) {
    // A pull of 100 on a view of 100 moves the content 55 / 1.55, about 35.5. Longer pulls come
    // ever closer to the view's size, and the sign of the pull is kept.
    return viewSize > 0 ? pull * kRubberStiffness / (std::abs(pull) * kRubberStiffness / viewSize + 1) : 0;
}

// One step of a critically damped spring. Returns the displacement that is left.
float Spring(float displacement, float& speed, float smoothTime, float seconds) {
    // This is the exact solution for the time step, not an approximation, so the frame rate does
    // not change the path. From 10 away at rest, with a smooth time of 0.1, a step of 0.1 seconds
    // leaves about 4.1. The lower bound keeps a smooth time of zero from dividing by zero.
    const float rate = 2 / std::max(smoothTime, kSlack), decay = std::exp(-rate * seconds);
    // Needs the old speed, so it comes before the speed is overwritten.
    const float push = (speed + rate * displacement) * seconds;
    speed = (speed - rate * push) * decay;
    return (displacement + push) * decay;
}

}  // namespace

// In the view's space. Content that is smaller than the view counts as filling it, and so rests at its pivot's side.
Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = View();
    if (!content) return view.GetRect();
    const Vector2 a = ToSpaceOf(view, *content, {content->GetRect().Min(), 0});
    const Vector2 b = ToSpaceOf(view, *content, {content->GetRect().Max(), 0});
    // For content of 200 in a view of 300, 100 is added: beyond the high edge with a pivot of 0,
    // beyond the low edge with a pivot of 1. The corners may have changed places under a negative
    // scale, hence abs and min.
    const Vector2 spare = glm::max(view.GetRect().Size() - glm::abs(b - a), 0.f);
    const Vector2 min = glm::min(a, b) - spare * content->Pivot(), size = glm::abs(b - a) + spare;
    return {min.x, min.y, size.x, size.y};
}

// How far the content would have gone past its limits after the shift.
Vector2 ScrollRect::Overshoot(Vector2 shift) const {
    if (movementType == MovementType::Unrestricted) return {};
    const Rect bounds = ContentBounds(), view = View().GetRect();
    // The first term is positive when the low edge has moved inside the view, the second negative
    // when the high edge has. Bounds are at least as large as the view, so the two do not occur
    // together. With a view from 0 to 100 and content from -50 to 150, a shift of 70 goes 20 too
    // far.
    const Vector2 past =
        glm::max(bounds.Min() + shift - view.Min(), 0.f) + glm::min(bounds.Max() + shift - view.Max(), 0.f);
    // Axes that do not scroll and mere rounding become exactly zero, which Glide relies on when it
    // compares with 0.
    return past * Vector2(horizontal && std::abs(past.x) > kSlack, vertical && std::abs(past.y) > kSlack);
}

Vector2 ScrollRect::NormalizedPosition() {
    RebuildDirtyLayouts();
    const Rect bounds = ContentBounds(), view = View().GetRect();
    const Vector2 scrolled = view.Min() - bounds.Min(), hidden = bounds.Size() - view.Size();
    const auto along = [&](int axis) {
        // With 200 hidden and 50 scrolled the position is 0.25, counted from the left or the
        // bottom. When nothing is hidden there is no range to divide by, and the answer is 0 or 1.
        return hidden[axis] > kSlack ? scrolled[axis] / hidden[axis] : static_cast<float>(scrolled[axis] > kSlack);
    };
    return {along(0), along(1)};
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    RebuildDirtyLayouts();
    if (!content || !std::isfinite(position)) return;
    const Rect bounds = ContentBounds(), view = View().GetRect();
    Vector2 target = content->AnchoredPosition();
    // The reverse of NormalizedPosition: the distance from the content's low edge to where it
    // belongs. The speed is cleared below, or a glide would carry the content on from there.
    target[axis] += (view.Min() - (bounds.Size() - view.Size()) * position - bounds.Min())[axis];
    velocity[axis] = 0;
    content->SetAnchoredPosition(target);
}

void ScrollRect::MoveContentTo(Vector2 position) {
    const Vector2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = ScreenToLocalPoint(View(), event.position, event.camera);
    if (!content || !pointer) return;
    // A drag that begins with another pointer replaces the one under way.
    m_drag = {event.pointerId, *pointer, content->AnchoredPosition(), content->AnchoredPosition()};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> pointer = ScreenToLocalPoint(View(), event.position, event.camera);
    if (!content || !pointer || !m_drag || m_drag->pointerId != event.pointerId) return;
    // Counted from the start of the drag and not from the last event, so that the stretch does not
    // pile up and a returning pointer brings the content back the same way.
    const Vector2 wanted = m_drag->contentStart + *pointer - m_drag->pointerStart;
    const Vector2 pull = Overshoot(wanted - content->AnchoredPosition()), size = View().GetRect().Size();
    const Vector2 stretch(Stretch(pull.x, size.x), Stretch(pull.y, size.y));
    // Without the pull the content lies exactly at its limit; an elastic one then goes beyond it
    // by the stretch.
    MoveContentTo(wanted - pull + (movementType == MovementType::Elastic ? stretch : Vector2(0)));
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (m_drag && m_drag->pointerId == event.pointerId) m_drag.reset();
}

void ScrollRect::OnEnable() {
    // The present state becomes the baseline, so that enabling is not itself reported as a change.
    m_reportedContent = ContentBounds();
    m_reportedView = View().GetRect();
}

void ScrollRect::LateUpdate() {
    RebuildDirtyLayouts();
    if (!content) return;
    if (const float seconds = Time::UnscaledDelta(); seconds > 0 && !m_drag) {
        Glide(seconds);
    } else if (seconds > 0 && inertia) {
        const Vector2 position = content->AnchoredPosition();
        const Vector2 moved = position - std::exchange(m_drag->lastPosition, position);
        // Follows the pointer gradually: a frame of 0.02 seconds closes 20 percent of the
        // difference. Holding the pointer still before letting go thus lets the speed fade.
        velocity = Lerp(velocity, moved / seconds, seconds * kSpeedResponse);
    }
    ReportChange();
}

void ScrollRect::Glide(float seconds) {
    const Vector2 past = Overshoot({});
    if (past == Vector2(0) && velocity == Vector2(0)) return;
    Vector2 shift(0);
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        const bool springs = movementType == MovementType::Elastic && past[axis] != 0;
        if (springs) {
            const float left = Spring(past[axis], speed, elasticity, seconds);
            // Once both speed and distance are small, the shift goes exactly to the limit instead
            // of creeping towards it.
            shift[axis] = (std::abs(speed) < kSlowest && std::abs(left) < 1 ? 0 : left) - past[axis];
        } else {
            // The rate is the share of speed that is left after one second, whatever the number of
            // frames: at 0.25, a speed of 100 is 50 after half a second.
            speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
            shift[axis] = speed * seconds;
        }
        // A spring can be slow far from the limit, as when it turns round, so its speed is cleared
        // only when it lands.
        if (std::abs(speed) < kSlowest && (!springs || shift[axis] == -past[axis])) speed = 0;
    }
    if (movementType == MovementType::Clamped) {
        // The shift is cut back to the limit, and the speed ends on the axis that hit it while the
        // other glides on.
        const Vector2 excess = Overshoot(shift);
        shift -= excess;
        velocity *= Vector2(excess.x == 0, excess.y == 0);
    }
    MoveContentTo(content->AnchoredPosition() + shift);
}

void ScrollRect::ReportChange() {
    const Rect bounds = ContentBounds(), view = View().GetRect();
    if (bounds == m_reportedContent && view == m_reportedView) return;
    // Stored before the call, so that a change which a listener makes is seen as new in the next
    // frame.
    m_reportedContent = bounds;
    m_reportedView = view;
    onValueChanged(NormalizedPosition());
}

void DescribeScrollRect(TypeRegistry& types) {
    using enum ScrollRect::MovementType;
    types.NativeEnum<ScrollRect::MovementType>(
        "ScrollMovementType", {{"Unrestricted", Unrestricted}, {"Elastic", Elastic}, {"Clamped", Clamped}});
    types.Class<ScrollRect, Behaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Property("Content", &ScrollRect::content)
        .Property("Velocity", &ScrollRect::velocity)
        .Property("NormalizedPosition", &ScrollRect::NormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace brannock::engine
