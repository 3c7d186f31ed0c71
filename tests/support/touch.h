// Fingers on the screen, at positions in pixels from the bottom left. Each runs the frames that it takes.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock {

// Where the middle of the object's rectangle is shown.
Vector2 ScreenCentreOf(const engine::SceneObject& object);

void Tap(Vector2 position);
inline void Tap(const engine::SceneObject& object) { Tap(ScreenCentreOf(object)); }
// Presses, moves in equal steps of a frame each, and lifts at once, so that what can glide does.
void Drag(Vector2 from, Vector2 to, int steps = 10);
// Two fingers side by side about the centre, from one distance between them to another.
void Pinch(Vector2 centre, float fromSpan, float toSpan, int steps = 10);

}  // namespace brannock
