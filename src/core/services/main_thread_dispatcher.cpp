#include "core/services/main_thread_dispatcher.h"

#include "engine/frame.h"

namespace brannock::core {

void MainThreadDispatcher::ExecuteOnMainThread(Action action, float time) {
    const std::scoped_lock lock(m_mutex);
    time == 0 ? m_actions.push_back(std::move(action))
              : m_delayed.push_back({engine::Time::Now() + time, std::move(action)});
}

void MainThreadDispatcher::RunAsync(Action action) {
    m_freeThreads.acquire();
    // The future swallows the action's error.
    auto worker = std::async(std::launch::async, [this, action] {
        const std::unique_ptr<decltype(m_freeThreads), decltype([](auto* free) { free->release(); })> slot(
            &m_freeThreads);
        action();
    });
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_workers,
                  [](const auto& done) { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    m_workers.push_back(std::move(worker));
}

std::vector<Action> MainThreadDispatcher::TakeDue() {
    const std::scoped_lock lock(m_mutex);
    std::vector<Action> due = std::exchange(m_actions, {});
    std::erase_if(m_delayed, [&](const DelayedQueueItem& item) {
        if (item.time > engine::Time::Now()) return false;
        due.push_back(item.action);
        return true;
    });
    return due;
}

void MainThreadDispatcher::Update() {
    for (const Action& action : TakeDue()) Guarded([&] { action.CallIfSet(); });
}

void MainThreadDispatcher::Destroy() {
    std::unique_lock lock(m_mutex);
    const auto workers = std::exchange(m_workers, {});
    lock.unlock();  // A worker may still hand work back.
}

}  // namespace brannock::core
