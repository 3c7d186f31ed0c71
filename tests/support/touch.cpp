/*
 * Turns strokes into pointer input and runs the frames that carry it.
 */
#include "support/touch.h"

#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace brannock {
namespace {

using namespace engine;

struct Stroke {
    Vector2 from, to;
};

void Perform(const std::vector<Stroke>& strokes, int steps) {
    // Feeds the strokes as pointers 0, 1 and so on, then runs one frame of 1/64 s for them all.
    const auto frameWith = [&](void (*feed)(Vector2, int), float progress) {
        int id = 0;
        for (const Stroke& stroke : strokes) feed(Lerp(stroke.from, stroke.to, progress), id++);
        RunFrame(1.0 / 64);
    };
    frameWith(Input::PressPointer, 0);
    // Four steps put the finger at 0.25, 0.5, 0.75 and 1. A tap has none, so nothing is divided by
    // zero.
    for (int step = 1; step <= steps; ++step) frameWith(Input::MovePointer, static_cast<float>(step) / steps);
    frameWith(Input::ReleasePointer, 1);
}

}  // namespace

Vector2 ScreenCentreOf(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    return WorldToScreenPoint(Canvas::Around(object)->EventCamera(), rect.TransformPoint({rect.GetRect().Center(), 0}));
}

void Tap(Vector2 position) { Perform({{position, position}}, 0); }

void Drag(Vector2 from, Vector2 to, int steps) { Perform({{from, to}}, steps); }

void Pinch(Vector2 centre, float fromSpan, float toSpan, int steps) {
    // Half a span to each side: 100 puts the fingers 50 left and right.
    const Vector2 from(fromSpan / 2, 0), to(toSpan / 2, 0);
    Perform({{centre - from, centre - to}, {centre + from, centre + to}}, steps);
}

}  // namespace brannock
