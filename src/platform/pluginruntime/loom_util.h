// A dispatcher for SDK code: work for the main thread, and work for a capped set of other threads.
#pragma once

#include <future>

#include "engine/scene/component.h"

namespace brannock::platform {

class LoomUtil final : public engine::Behaviour {
public:
    static constexpr int maxThreads = 8;

    // Made on first use, and again on the first use after it has been disabled or destroyed; none while the
    // application shuts down.
    static Ref<LoomUtil> Current();
    static void Initialize();
    static bool IsMainThread();

    // From any thread; `time` is a delay in game seconds. Without one, the main thread runs the action at once.
    static void QueueOnMainThread(Action action, float time = 0);
    // From any thread. Waits while `maxThreads` actions are running.
    static void RunAsync(Action action);

    // These are for the main thread.
    static std::future<bool> RunUITask(const Action& action);
    static std::future<bool> RunUITask(engine::Routine routine);
    // One such action runs each frame.
    static void AddFrameQueue(Action action);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
};

}  // namespace brannock::platform
