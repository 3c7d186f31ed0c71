/*
 * Recognises touches, taps, drags and pinches from the pointers. Update keeps a Finger for each
 * pointer that went down, and its state decides which gestures it may still cause: it begins as
 * Resting or OnUi, and a resting one may turn to Dragging or Pinching. Begin picks what lies under
 * the finger, Continue and End follow it, and FollowPinch joins two fingers once all have been
 * moved. Listeners are called last, so they run when the fingers are up to date.
 */
#include "engine/input/gestures.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/input/collider.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {
namespace {

Ref<TouchGestures> g_instance;

}  // namespace

const Ref<TouchGestures>& TouchGestures::Instance() { return g_instance; }

// With several of these, the last to awake is the instance.
void TouchGestures::Awake() { g_instance = this; }

// Touches under way are dropped without a closing gesture. A finger still down when this is
// enabled again is ignored until it is pressed anew, since only wentDown begins one.
void TouchGestures::OnDisable() {
    m_fingers.clear();
    m_recognised.clear();
    m_pinch.reset();
}

void TouchGestures::DropReferences() {
    m_events = {};
    m_current = {};
}

void TouchGestures::Update() {
    for (const Pointer& pointer : Input::Pointers()) {
        const auto finger = std::ranges::find(m_fingers, pointer.id, &Finger::id);
        if (finger != m_fingers.end()) {
            // Runs for a lifted finger too, so that End sees its last position and time.
            Continue(*finger, pointer);
            if (!pointer.isHeld) {
                End(*finger);
                m_fingers.erase(finger);
            }
        } else if (pointer.wentDown) {
            Begin(pointer);
        }
    }
    FollowPinch();

    // The size is read afresh and the entry copied on each turn, because a listener may cause
    // OnDisable to empty the list.
    for (size_t i = 0; i < m_recognised.size(); ++i) {
        auto [kind, gesture] = m_recognised[i];
        m_current = gesture;
        Guarded([&] { On(kind)(gesture); });
    }
    m_recognised.clear();
}

void TouchGestures::Begin(const Pointer& pointer) {
    Gesture gesture{.touchCount = Input::TouchCount(), .position = pointer.position, .startPosition = pointer.position};
    const std::vector<Ref<SceneObject>> graphics = RaycastGraphics(pointer.position);
    if (!graphics.empty()) {
        // Graphics shield the world: the ray is cast only if none was hit. Without a camera
        // nothing is picked, yet the touch still starts. The pick is kept for the finger's later
        // gestures, wherever it moves.
        gesture.pickedUIElement = graphics.front();
    } else if (const Ref<Camera> camera = GetCamera()) {
        const std::vector<RayHit> hits = RaycastAll(camera->ScreenPointToRay(pointer.position), m_pickableLayers);
        if (!hits.empty()) gesture.pickedObject = hits.front().collider->GetSceneObject();
    }
    m_fingers.push_back({pointer.id, graphics.empty() ? Finger::State::Resting : Finger::State::OnUi, gesture});
    Note(GestureKind::TouchStart, gesture);
}

void TouchGestures::Continue(Finger& finger, const Pointer& pointer) {
    Gesture& gesture = finger.gesture;
    // Counts the lifting finger as well: if TouchCount is 0 once the last one is up, its final
    // gestures still report 1.
    gesture.touchCount = Input::TouchCount() + !pointer.isHeld;
    gesture.position = pointer.position;
    gesture.deltaPosition = pointer.delta;
    // Unscaled, so a slowed or halted game does not change what counts as a tap.
    gesture.actionTime += Time::UnscaledDelta();
    // A finger that began on a graphic stays OnUi until lifted, and causes no gesture between its
    // start and its end.
    if (finger.state == Finger::State::OnUi) return;

    if (pointer.isHeld) Note(GestureKind::TouchDown, gesture);
    const bool hasStrayed = glm::distance(gesture.position, gesture.startPosition) >= m_dragThreshold;
    // Straying counts once, from the starting point; coming back does not make the finger rest
    // again. The first Drag follows DragStart in the same frame.
    if (finger.state == Finger::State::Resting && hasStrayed) {
        finger.state = Finger::State::Dragging;
        Note(GestureKind::DragStart, gesture);
    }
    // Not for a still finger as it lifts: a glide goes on at the speed of the last drag.
    const bool isStillAndUp = !pointer.isHeld && pointer.delta == Vector2(0);
    if (finger.state == Finger::State::Dragging && !isStillAndUp) Note(GestureKind::Drag, gesture);
}

void TouchGestures::End(const Finger& finger) {
    using enum Finger::State;
    if (finger.state == Dragging) Note(GestureKind::DragEnd, finger.gesture);
    // A finger that has dragged or pinched is no longer Resting, so it cannot tap however brief it
    // was.
    if (finger.state == Resting && finger.gesture.actionTime < m_longestTap)
        Note(GestureKind::SimpleTap, finger.gesture);
    Note(finger.state == OnUi ? GestureKind::UIElementTouchUp : GestureKind::TouchUp, finger.gesture);
}

// Two fingers on the world pinch, and neither drags or taps again until it has been lifted.
void TouchGestures::FollowPinch() {
    const auto isOnWorld = [](const Finger& finger) { return finger.state != Finger::State::OnUi; };
    if (std::ranges::count_if(m_fingers, isOnWorld) < 2) {
        // Reports the last pinch that was noted. If the fingers never changed their span there was
        // none, and nothing ends.
        if (m_pinch) Note(GestureKind::PinchEnd, *std::exchange(m_pinch, std::nullopt));
        return;
    }
    // The two that went down first count; a further finger has no part until one of them lifts.
    const auto first = std::ranges::find_if(m_fingers, isOnWorld);
    const auto second = std::find_if(first + 1, m_fingers.end(), isOnWorld);
    for (const auto& finger : {first, second}) {
        const bool wasDragging = std::exchange(finger->state, Finger::State::Pinching) == Finger::State::Dragging;
        if (wasDragging) Note(GestureKind::DragEnd, finger->gesture);
    }

    const Gesture &a = first->gesture, &b = second->gesture;
    // The former span comes from the fingers' own moves, so a change of pair causes no jump. If a
    // goes from 0 to -5 and b from 100 to 110, the span is 115, the former one 100 and deltaPinch
    // 15.
    const Vector2 span = b.position - a.position, formerSpan = span - (b.deltaPosition - a.deltaPosition);
    // Fingers that move alike do not pinch. Fingers that turn about each other do, with a
    // deltaPinch near 0.
    if (span == formerSpan) return;
    // Touch count, time and picked object come from the first finger; the positions below are
    // averages of both.
    m_pinch = a;
    m_pinch->position = (a.position + b.position) / 2.f;
    m_pinch->startPosition = (a.startPosition + b.startPosition) / 2.f;
    m_pinch->deltaPosition = (a.deltaPosition + b.deltaPosition) / 2.f;
    m_pinch->deltaPinch = glm::length(span) - glm::length(formerSpan);
    Note(GestureKind::Pinch, *m_pinch);
}

void DescribeGestures(TypeRegistry& types) {
    types.Class<Gesture>("Gesture")
        .Constructor<>()
        .Property("TouchCount", &Gesture::touchCount)
        .Property("Position", &Gesture::position)
        .Property("StartPosition", &Gesture::startPosition)
        .Property("DeltaPosition", &Gesture::deltaPosition)
        .Property("DeltaPinch", &Gesture::deltaPinch)
        .Property("ActionTime", &Gesture::actionTime)
        .Property("PickedObject", &Gesture::pickedObject)
        .Property("PickedUIElement", &Gesture::pickedUIElement);
    // The field reaches m_camera itself, while the property goes through GetCamera and SetCamera.
    types.Class<TouchGestures, Behaviour>("TouchGestures")
        .Field("camera", &TouchGestures::m_camera)
        .Field("pickableLayers", &TouchGestures::m_pickableLayers)
        .Field("dragThreshold", &TouchGestures::m_dragThreshold)
        .Field("longestTap", &TouchGestures::m_longestTap)
        .Property("Camera", &TouchGestures::GetCamera, &TouchGestures::SetCamera);
}

}  // namespace brannock::engine
