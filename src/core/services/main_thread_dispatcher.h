// Hands work to the main thread, and runs work on others.
#pragma once

#include <atomic>
#include <future>
#include <mutex>

#include "core/services/global_service.h"

namespace brannock::core {

class MainThreadDispatcher : public GlobalService<MainThreadDispatcher> {
public:
    static constexpr int MaxThreads = 8;

    // Without a delay, from any thread. The delay is in game time.
    void ExecuteOnMainThread(Action action, float time = 0);
    // Waits while `MaxThreads` actions are running. An action's error is dropped.
    void RunAsync(Action action);

    void Update() override;
    // Waits for the running actions, which may still refer to the dispatcher.
    void Destroy() override;

private:
    struct DelayedQueueItem {
        float time;
        Action action;
    };

    void RunAction(const Action& action);

    std::atomic<int> m_numThreads = 0;
    std::mutex m_actionsLock;
    std::vector<Action> m_actions;
    std::mutex m_delayedLock;
    std::vector<DelayedQueueItem> m_delayed;
    std::vector<Action> _currentDelayed;
    std::vector<Action> _currentActions;
    // Guarded by `m_actionsLock`.
    std::vector<std::future<void>> m_workers;
};

}  // namespace brannock::core
