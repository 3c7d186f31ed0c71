#include "platform/pluginruntime/loom_util.h"

#include <deque>
#include <semaphore>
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

const std::thread::id g_mainThreadId = std::this_thread::get_id();
std::atomic<bool> g_initialized = false;
// The engine's clock is for the main thread; the others read this copy.
std::atomic<float> g_gameTime = 0;
Ref<LoomUtil> g_current;
std::deque<Action> g_frameQueue;
std::counting_semaphore<LoomUtil::maxThreads> g_freeThreads(LoomUtil::maxThreads);

std::mutex g_mutex;
std::vector<Action> g_actions;
std::vector<DelayedQueueItem> g_delayed;
std::vector<std::future<void>> g_workers;

template <class T>
T Take(T& shared) {
    const std::scoped_lock lock(g_mutex);
    return std::exchange(shared, {});
}

std::vector<Action> TakeDue() {
    const std::scoped_lock lock(g_mutex);
    std::vector<Action> due;
    std::erase_if(g_delayed, [&](const DelayedQueueItem& item) {
        const bool isDue = item.time <= engine::Time::Now();
        if (isDue) due.push_back(item.action);
        return isDue;
    });
    return due;
}

void Work(const Action& action) {
    Guarded(action);
    g_freeThreads.release();
}

void JoinWorkers() {
    // A worker may start another.
    while (!Take(g_workers).empty()) continue;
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
    return g_current;
}

void LoomUtil::Initialize() {
    if (g_initialized) return;
    if (!IsMainThread()) return engine::Post(&Initialize);
    const auto object = engine::SceneObject::Create("VekLoom");
    object->AddComponent<LoomUtil>();
    engine::DontDestroyOnLoad(*object);
}

bool LoomUtil::IsMainThread() { return std::this_thread::get_id() == g_mainThreadId; }

void LoomUtil::QueueOnMainThread(Action action, float time) {
    Initialize();
    if (time <= 0 && IsMainThread()) return action.CallIfSet();
    const std::scoped_lock lock(g_mutex);
    if (time > 0) {
        g_delayed.push_back({(IsMainThread() ? engine::Time::Now() : g_gameTime.load()) + time, std::move(action)});
    } else {
        g_actions.push_back(std::move(action));
    }
}

void LoomUtil::RunAsync(Action action) {
    Initialize();
    g_freeThreads.acquire();
    const std::scoped_lock lock(g_mutex);
    std::erase_if(g_workers, [](const std::future<void>& worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    g_workers.push_back(std::async(std::launch::async, Work, std::move(action)));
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
    g_frameQueue.push_back(std::move(action));
}

void LoomUtil::Awake() {
    g_current = this;
    g_gameTime = engine::Time::Now();
    g_initialized = true;
    engine::Application::ShuttingDown().Add(&JoinWorkers);
}

void LoomUtil::Update() {
    g_gameTime = engine::Time::Now();
    for (const Action& action : Take(g_actions)) Guarded(action);
    for (const Action& action : TakeDue()) Guarded(action);
    if (g_frameQueue.empty()) return;
    const Action next = std::move(g_frameQueue.front());
    g_frameQueue.pop_front();
    next();
}

void LoomUtil::OnDisable() {
    if (g_current == this) g_current = nullptr;
}

}  // namespace brannock::platform
