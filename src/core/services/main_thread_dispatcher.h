// Hands work to the main thread, and runs work on others.
#pragma once

#include <future>
#include <mutex>
#include <semaphore>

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
    // Waits for the running actions.
    void Destroy() override;

private:
    struct DelayedQueueItem {
        float time;
        Action action;
    };

    // Gathers what `_currentActions` and `_currentDelayed` hold in turn.
    std::vector<Action> TakeDue();

    std::mutex m_mutex;
    std::vector<Action> m_actions;
    std::vector<DelayedQueueItem> m_delayed;
    // `MaxThreads` less `m_numThreads`; a worker's body stands for `RunAction`.
    std::counting_semaphore<MaxThreads> m_freeThreads{MaxThreads};
    std::vector<std::future<void>> m_workers;
};

}  // namespace brannock::core
