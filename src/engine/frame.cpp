#include "engine/frame.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "base/date_time.h"
#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

constexpr int kPhaseCount = static_cast<int>(Phase::Draw) + 1;
// Set as the process starts, before any other thread runs.
const std::thread::id g_mainThread = std::this_thread::get_id();
// After a stall the game slows down rather than leaps.
constexpr double kLongestDelta = 1.0 / 3;
// A frame that a test stretches over hours need not replay every fixed step.
constexpr double kMostFixedLag = 10;
constexpr float kHighestScale = 100;

const auto g_processStart = std::chrono::steady_clock::now();

struct {
    double now = 0, delta = 0, unscaledNow = 0, unscaledDelta = 0, fixedLag = 0;
    float scale = 1;
    int frameCount = 0;
    bool isStepped = false;
} g_clock;

std::mutex g_postedMutex;
std::vector<Action> g_posted;

double RealSeconds() {
    if (g_clock.isStepped) return g_clock.unscaledNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

void AdvanceClocks(std::optional<double> fixedStep) {
    g_clock.isStepped = fixedStep.has_value();
    if (fixedStep) DeviceClock::Step(*fixedStep);
    g_clock.unscaledDelta = fixedStep ? *fixedStep : std::max(0.0, RealSeconds() - g_clock.unscaledNow);
    g_clock.unscaledNow += g_clock.unscaledDelta;
    g_clock.delta = fixedStep.value_or(std::min(g_clock.unscaledDelta, kLongestDelta)) * g_clock.scale;
    g_clock.now += g_clock.delta;
    g_clock.fixedLag = std::min(g_clock.fixedLag + g_clock.delta, kMostFixedLag);
    ++g_clock.frameCount;
}

// The list that has been run is kept for the next frame's posts, so that a burst of them grows it only once. Only
// the main thread runs them, and a frame run from inside an action takes a list of its own.
void RunPosted() {
    static std::vector<Action> spare;
    std::vector<Action> actions = std::exchange(spare, {});
    {
        const std::scoped_lock lock(g_postedMutex);
        actions.swap(g_posted);
    }
    for (const Action& action : actions) Guarded(action);
    actions.clear();
    if (actions.capacity() > spare.capacity()) spare = std::move(actions);
}

void RunFixedSteps() {
    for (; g_clock.fixedLag >= Time::kFixedDelta; g_clock.fixedLag -= Time::kFixedDelta) {
        RaiseGuarded(OnPhase(Phase::FixedStep));
    }
}

}  // namespace

Event<void()>& OnPhase(Phase phase) {
    static Event<void()> events[kPhaseCount];
    return events[static_cast<int>(phase)];
}

bool IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

void Post(Action action) {
    const std::scoped_lock lock(g_postedMutex);
    g_posted.push_back(std::move(action));
}

void RunFrame(std::optional<double> fixedStep) {
    AdvanceClocks(fixedStep);
    for (int index = 0; index < kPhaseCount; ++index) {
        const auto phase = static_cast<Phase>(index);
        if (phase == Phase::Arrivals) RunPosted();
        phase == Phase::FixedStep ? RunFixedSteps() : RaiseGuarded(OnPhase(phase));
    }
}

float Time::Now() { return static_cast<float>(g_clock.now); }

bool Time::IsStepped() { return g_clock.isStepped; }

float Time::Delta() { return static_cast<float>(g_clock.delta); }

float Time::UnscaledNow() { return static_cast<float>(g_clock.unscaledNow); }

float Time::UnscaledDelta() { return static_cast<float>(g_clock.unscaledDelta); }

float Time::Realtime() { return static_cast<float>(RealSeconds()); }

int Time::FrameCount() { return g_clock.frameCount; }

float Time::Scale() { return g_clock.scale; }

void Time::SetScale(float scale) { g_clock.scale = Clamp(scale, 0, kHighestScale); }

void DescribeTime(TypeRegistry& types) {
    types.Facade("Time")
        .StaticProperty("Now", &Time::Now)
        .StaticProperty("Delta", &Time::Delta)
        .StaticProperty("Realtime", &Time::Realtime)
        .StaticProperty("FrameCount", &Time::FrameCount)
        .StaticProperty("Scale", &Time::Scale, &Time::SetScale);
}

}  // namespace brannock::engine
