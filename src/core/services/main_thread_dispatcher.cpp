#include "core/services/main_thread_dispatcher.h"

#include "engine/frame.h"

namespace brannock::core {
namespace {

// The whole batch runs, since it has left the queue. Its first failure then ends the services' pass for the frame,
// as a service's own failure does; any later one is logged here.
void RunEach(std::vector<Action>& actions) {
    std::exception_ptr failure;
    for (const Action& action : std::exchange(actions, {})) {
        try {
            action.CallIfSet();
        } catch (...) {
            if (failure) {
                Guarded([] { throw; });
            } else {
                failure = std::current_exception();
            }
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void MainThreadDispatcher::ExecuteOnMainThread(Action action, float time) {
    if (time == 0) {
        const std::scoped_lock lock(m_actionsLock);
        m_actions.push_back(std::move(action));
        return;
    }
    const std::scoped_lock lock(m_delayedLock);
    m_delayed.push_back({engine::Time::Now() + time, std::move(action)});
}

void MainThreadDispatcher::RunAsync(Action action) {
    // Waits for a free place, and takes it in the same step, so two callers cannot both take the last one.
    for (int running = m_numThreads.load();;) {
        if (running >= MaxThreads) {
            m_numThreads.wait(running);
            running = m_numThreads.load();
        } else if (m_numThreads.compare_exchange_weak(running, running + 1)) {
            break;
        }
    }
    auto worker = std::async(std::launch::async, [this, action = std::move(action)] { RunAction(action); });
    const std::scoped_lock lock(m_actionsLock);
    std::erase_if(m_workers,
                  [](const auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_workers.push_back(std::move(worker));
}

void MainThreadDispatcher::RunAction(const Action& action) {
    try {
        action();
    } catch (...) {
        // A worker's failure is dropped.
    }
    --m_numThreads;
    m_numThreads.notify_all();
}

void MainThreadDispatcher::Update() {
    {
        const std::scoped_lock lock(m_actionsLock);
        _currentActions = std::exchange(m_actions, {});
    }
    RunEach(_currentActions);
    {
        const std::scoped_lock lock(m_delayedLock);
        std::erase_if(m_delayed, [&](DelayedQueueItem& item) {
            if (item.time > engine::Time::Now()) return false;
            _currentDelayed.push_back(std::move(item.action));
            return true;
        });
    }
    RunEach(_currentDelayed);
}

void MainThreadDispatcher::Destroy() {
    std::unique_lock lock(m_actionsLock);
    const auto workers = std::exchange(m_workers, {});
    lock.unlock();  // A worker may still hand work back.
}

}  // namespace brannock::core
