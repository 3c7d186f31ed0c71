// A fixture with the engine running over an empty resource folder and data folder.
#pragma once

#include "support/checks.h"

namespace brannock {

class EngineTest : public testing::Test {
protected:
    static constexpr double kStep = 1.0 / 64;  // Exact in binary, so that times add up.

    EngineTest();
    // Leaves the folders to the derived fixture.
    explicit EngineTest(void (*describe)(TypeRegistry&));
    ~EngineTest() override;

    void Frames(int count = 1, double step = kStep);
    void Seconds(double seconds);
    // Runs frames until the condition holds, for at most 30 s of real time. Other threads get time to work.
    [[nodiscard]] bool RunUntil(const Delegate<bool()>& condition, double step = kStep);

    TempFolder m_resources, m_data;
    LogCapture m_log;
};

}  // namespace brannock
