/*
 * Drives a ProcedureComponent into a procedure that throws in a chosen step and checks where the
 * failure leads. Failing appends each step to g_steps before it throws; its OnFailure appends the
 * error's text and either moves the machine on to Next or throws again. The tests then read that
 * list, the log and the quit status. ChangeState is given only a type, so the behaviour is chosen
 * through static members, which must be set before the change.
 */
#include "framework/procedure_component.h"

#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/scene/scene_object.h"
#include "framework/types.h"
#include "support/engine_test.h"

namespace brannock::framework {
namespace {

std::vector<std::string> g_steps;

struct Next : Procedure {
    void OnEnter() override { g_steps.push_back("next"); }
};

// Fails where the test says, and falls back to the next procedure, or fails again.
struct Failing : Procedure {
    static inline std::string failsIn;
    static inline bool fallbackFails = false;

    void OnEnter() override { Step("enter"); }
    void OnUpdate(float, float) override { Step("update"); }
    void OnFailure(const std::exception& error) override {
        g_steps.push_back(std::string("fallback after ") + error.what());
        if (fallbackFails) throw Error("no way on");
        Owner().ChangeState<Next>();
    }
    void Step(const std::string& step) {
        g_steps.push_back(step);
        if (failsIn == step) throw Error(step + " failed");
    }

public:
    // A callback of a load that the procedure waits on.
    void Arrive() {
        Attempt([this] { Step("arrival"); });
    }
};

class ProcedureMachine : public EngineTest {
protected:
    ProcedureMachine() {
        DescribeFramework(TypeRegistry::Instance());
        TypeRegistry::Instance().NativeClass<Failing, Procedure>("Failing");
        TypeRegistry::Instance().NativeClass<Next, Procedure>("Next");
        // The list and the static members outlive a test. failsIn is not reset here, so each test
        // must set it before it enters Failing.
        g_steps.clear();
        Failing::fallbackFails = false;
        m_machine = engine::SceneObject::Create("Machine")->AddComponent<ProcedureComponent>();
    }

    Ref<ProcedureComponent> m_machine;
};

TEST_F(ProcedureMachine, AFailingStepIsLoggedAndTakesTheFallback) {
    for (const char* failsIn : {"enter", "update", "arrival"}) {
        SCOPED_TRACE(failsIn);
        g_steps.clear();
        Failing::failsIn = failsIn;
        m_machine->ChangeState<Failing>();
        Frames(1);
        // After a failed "enter" or "update" the machine is already in Next and the cast gives
        // null, so only the "arrival" round gets to call Arrive.
        if (const Ref<Failing> failing = m_machine->CurrentProcedure().As<Failing>()) failing->Arrive();
        EXPECT_EQ(g_steps.back(), "next");
        EXPECT_THAT(g_steps, testing::Contains(std::string("fallback after ") + failsIn + " failed"));
        EXPECT_EQ(m_log.Count(std::string(failsIn) + " failed"), 1);
        EXPECT_FALSE(engine::Application::QuitStatus());
    }
}

TEST_F(ProcedureMachine, AFallbackThatFailsEndsTheRunWithStatus2) {
    Failing::failsIn = "enter";
    Failing::fallbackFails = true;
    m_machine->ChangeState<Failing>();
    // No frame is run first: the status is set within ChangeState itself.
    EXPECT_EQ(engine::Application::QuitStatus(), 2);
    EXPECT_EQ(m_log.Count("no way on"), 1);
}

TEST_F(ProcedureMachine, ALateCallbackOfAProcedureThatWasLeftChangesNothing) {
    Failing::failsIn = "arrival";
    m_machine->ChangeState<Failing>();
    const Ref<Failing> left = m_machine->CurrentProcedure().As<Failing>();
    m_machine->ChangeState<Next>();
    g_steps.clear();
    left->Arrive();
    // The step ran and threw, yet no "fallback after" entry follows it, so OnFailure was not
    // called for the procedure that was left.
    EXPECT_THAT(g_steps, testing::ElementsAre("arrival"));
    EXPECT_TRUE(m_machine->CurrentProcedure().As<Next>());
}

}  // namespace
}  // namespace brannock::framework
