// One frame of the main thread, and its clocks.
#pragma once

#include <optional>

#include "base/delegate.h"

namespace brannock::engine {

// In the order in which a frame runs them.
enum class Phase {
    Input,
    Arrivals,  // Finished loads, web events and whatever else was posted.
    FixedStep,
    Start,
    Update,
    Tweens,
    Routines,
    Animation,
    LateUpdate,
    Layout,
    EndOfFrame,
    Destruction,
    Draw,
};

// Where a system joins the frame. A listener's error is logged, and the frame goes on.
Event<void()>& OnPhase(Phase phase);

// From any thread: runs the action at the next frame's arrivals.
void Post(Action action);
// Whether the caller is the thread that runs the frames, which is the process's first.
bool IsMainThread();

// With a fixed step, every clock advances by exactly that much; without one, by the time that has passed.
void RunFrame(std::optional<double> fixedStep);

// All in seconds.
namespace Time {

inline constexpr float kFixedDelta = 0.02f;

// Game time, which follows the scale and stands still within a frame.
float Now();
float Delta();
float UnscaledNow();
float UnscaledDelta();
// Since the process started; it runs on within a frame.
float Realtime();
int FrameCount();
// Whether this frame has a fixed step, and so must not depend on how fast the machine is.
bool IsStepped();

float Scale();
void SetScale(float scale);

}  // namespace Time

void DescribeTime(TypeRegistry& types);

}  // namespace brannock::engine
