// The first procedures: the launch, the splash, and the way on from it in package mode.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::net {
class S2CMessageBase;
}

namespace brannock::core {

class ProcedureLaunch : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void Leave() override;
};

// Starts the version request and the device check. Only package mode waits for the splash to end.
class ProcedureSplash : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void Leave() override;
    void OnSplashDoneCallBack() { m_isSplashDone = true; }

    bool m_isSplashDone = false;
};

// Package mode starts only once the server has said that this version may run.
class ProcedureInitResources : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float elapseSeconds, float) override;
    void OnLeave(bool isShutdown) override;
    void CheckResTimeOut();
    void OnVersionReply(net::S2CMessageBase& message);

    enum class State { Waiting, TimedOut, Answered, Complete };

    State m_state = State::Waiting;
    // The waits after the first are longer.
    float timeout = 6;
};

void DescribeLaunchProcedures(TypeRegistry& types);

}  // namespace brannock::core
