#include "platform/pluginruntime/loom_util.h"

#include <deque>
#include <thread>

#include "engine/application.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

namespace brannock::platform {
namespace {

struct DelayedQueueItem {
    float time;
    Action action;
};

std::atomic<bool> initialized = false;
// From the first step of the shut-down to its end the application is not running, and no dispatcher is made.
std::atomic<bool> g_isQuitting = false;
// The engine's clock is for the main thread; the others read this copy.
std::atomic<float> g_gameTime = 0;
Ref<LoomUtil> _current;
std::deque<Action> frameQueue;
// Worker actions running now.
std::atomic<int> numThreads = 0;

// Each list has its lock. A step takes `_actions` whole, which stands for `_currentActions`, and the due items of
// `_delayed`, which stand for `_currentDelayed`.
std::mutex g_actionsLock, g_delayedLock;
std::vector<Action> _actions;
std::vector<DelayedQueueItem> _delayed;
// The shut-down waits this long for the workers; one that is still running then is left to the end of the process.
constexpr auto kLongestWaitForWorkers = std::chrono::seconds(2);

template <class T>
T Take(T& shared, std::mutex& guard) {
    const std::scoped_lock lock(guard);
    return std::exchange(shared, {});
}

std::vector<Action> TakeDue() {
    const std::scoped_lock lock(g_delayedLock);
    std::vector<Action> due;
    std::erase_if(_delayed, [&](const DelayedQueueItem& item) {
        const bool isDue = item.time <= engine::Time::Now();
        if (isDue) due.push_back(item.action);
        return isDue;
    });
    return due;
}

// A failure is an error line with its stack trace, and whatever the action throws, its place is given back: after
// what it holds has been let go, which the shut-down waits for too.
void Work(Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        const auto* ours = dynamic_cast<const Error*>(&error);
        Log::Error("{}\n{}", error.what(), (ours ? ours->Trace() : StackTrace::Capture()).ToString());
    } catch (...) {
        Log::Error("A worker's action failed with something that is not an error.");
    }
    action = {};
    --numThreads;
}

// A worker that starts another is still counted, so the wait covers both.
void JoinWorkers() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForWorkers;
    while (numThreads > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void EndQuitting() { g_isQuitting = false; }

// For workers that no dispatcher saw quit.
void JoinWorkersUnlessJoined() {
    if (!g_isQuitting) JoinWorkers();
}

engine::Routine Once(Action action) {
    action();
    co_return;
}

engine::Routine ThenComplete(engine::Routine routine, std::promise<bool> task) {
    co_await std::move(routine);
    task.set_value(true);
}

}  // namespace

Ref<LoomUtil> LoomUtil::Current() {
    Initialize();
    return _current;
}

void LoomUtil::Initialize() {
    if (initialized || g_isQuitting) return;
    if (!IsMainThread()) return engine::Post(&Initialize);
    const auto object = engine::SceneObject::Create("VekLoom");
    object->AddComponent<LoomUtil>();
    engine::DontDestroyOnLoad(*object);
}

// `mainThreadId` is the engine's.
bool LoomUtil::IsMainThread() { return engine::IsMainThread(); }

void LoomUtil::QueueOnMainThread(Action action, float time) {
    Initialize();
    if (time <= 0 && IsMainThread()) return action.CallIfSet();
    if (time > 0) {
        const float due = (IsMainThread() ? engine::Time::Now() : g_gameTime.load()) + time;
        const std::scoped_lock lock(g_delayedLock);
        _delayed.push_back({due, std::move(action)});
    } else {
        const std::scoped_lock lock(g_actionsLock);
        _actions.push_back(std::move(action));
    }
}

void LoomUtil::RunAsync(Action action) {
    Initialize();
    // The look and the count are one step, so that two callers cannot both take the last place.
    for (int running = numThreads; running >= maxThreads || !numThreads.compare_exchange_weak(running, running + 1);
         running = numThreads) {
        if (running >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::thread(Work, std::move(action)).detach();
}

std::future<bool> LoomUtil::RunUITask(const Action& action) { return RunUITask(Once(action)); }

std::future<bool> LoomUtil::RunUITask(engine::Routine routine) {
    std::promise<bool> task;
    std::future<bool> result = task.get_future();
    Current()->StartRoutine(ThenComplete(std::move(routine), std::move(task)));
    return result;
}

void LoomUtil::AddFrameQueue(Action action) {
    Initialize();
    frameQueue.push_back(std::move(action));
}

void LoomUtil::Awake() {
    _current = this;
    g_gameTime = engine::Time::Now();
    initialized = true;
    // Once, however many dispatchers are made.
    if (!engine::Application::ShuttingDown().Contains(&JoinWorkersUnlessJoined))
        engine::Application::ShuttingDown().Add(&JoinWorkersUnlessJoined);
}

void LoomUtil::OnEnable() {
    if (_current) return;
    _current = this;
    initialized = true;
}

void LoomUtil::Update() {
    if (_current != this) return;
    g_gameTime = engine::Time::Now();
    for (const Action& action : Take(_actions, g_actionsLock)) Guarded(action);
    for (const Action& action : TakeDue()) Guarded(action);
    if (frameQueue.empty()) return;
    const Action next = std::move(frameQueue.front());
    frameQueue.pop_front();
    next();
}

// The workers end before the scenes, the assets and the systems that they may use are torn down.
void LoomUtil::OnApplicationQuit() {
    g_isQuitting = true;
    JoinWorkers();
    engine::Application::ShuttingDown().Add(&EndQuitting);
}

// The next use makes a dispatcher again, so that what is posted after this one has gone still runs.
void LoomUtil::OnDisable() {
    if (_current != this) return;
    _current = nullptr;
    initialized = false;
}

}  // namespace brannock::platform
