// The first procedures: the launch, the splash, and the way on from it in package mode.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::net {
class S2CMessageBase;
struct SCCheckVersion;
}  // namespace brannock::net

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

    // `GoNextStateCallBack`: in package mode the way on waits for the splash to end.
    bool m_isSplashDone = false;
};

// Package mode starts only once the server has said that this version may run.
class ProcedureInitResources : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float elapseSeconds, float) override;
    void OnLeave(bool isShutdown) override;
    void CheckResTimeOut();
    void OnVersionReply(net::S2CMessageBase& message);

    bool m_InitResourcesComplete = false;
    Ref<net::SCCheckVersion> m_checkVersionIInfo;
    // 0 idle, 1 waiting for the reply, 2 the time-out dialog shown, 3 the reply handled.
    int httpCheckResState = 0;
    // The waits after the first are longer.
    float timeout = 6;
    bool isStartCountTime = false;
};

void DescribeLaunchProcedures(TypeRegistry& types);

}  // namespace brannock::core
