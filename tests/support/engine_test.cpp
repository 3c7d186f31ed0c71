/*
 * Prepares the engine for a test, advances it frame by frame and shuts it down at the end. Frames
 * and Seconds run a fixed number of steps without waiting, while RunUntil sleeps between frames.
 */
#include "support/engine_test.h"

#include <thread>

#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "engine/types.h"

namespace brannock {

EngineTest::EngineTest() {
    DescribeBase(TypeRegistry::Instance());
    engine::DescribeEngine(TypeRegistry::Instance());
    engine::Assets::AddFolder(m_resources.Root());
    engine::Application::SetDataFolder(m_data.Root());
}

EngineTest::EngineTest(void (*describe)(TypeRegistry&)) { describe(TypeRegistry::Instance()); }

// The members are destroyed after this body, so the folders and the log capture still exist during
// the shutdown.
EngineTest::~EngineTest() { engine::Application::Shutdown(); }

void EngineTest::Frames(int count, double step) {
    for (int i = 0; i < count; ++i) engine::RunFrame(step);
}

// Rounds up to whole frames: 0.1 s is 6.4 steps of 1/64 s and runs 7.
void EngineTest::Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / kStep))); }

bool EngineTest::RunUntil(const Delegate<bool()>& condition, double step) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        engine::RunFrame(step);
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace brannock
