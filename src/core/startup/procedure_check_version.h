// Waits for two answers, the game server's version reply and then the asset server's version record, and decides
// whether the application may run and whether the resources are current. Without answers the game starts as it is.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::core {

// The values of `PublicTools::m_NeedUpdateVersion`.
enum VersionCheckResult { kUpdateNeeded, kUpToDate, kAnswersMissing };

class ProcedureCheckVersion : public ProcedureBase {
    using CountDone = Delegate<void(bool)>;

    void Enter() override;
    void OnUpdate(float elapseSeconds, float) override;
    void Leave() override;
    // The wait's step holds this procedure.
    void OnDestroy() override { onCountDoneCallBack = nullptr; }
    // Goes on as without answers.
    void OnFailure(const std::exception&) override;

    // Restarts the answer wait, which ends in the given step.
    void ReSetCountTime(CountDone callback);
    // False when this update ends here.
    bool AwaitAnswers(float elapseSeconds);
    void AwaitDeviceCheck(float elapseSeconds);
    void DealWithReply();
    void OfferUpdate(const std::string& appUrl);
    void CheckRecord();
    void RequestRecord();
    void DealWithRecord();
    void GoNext(bool needsUpdate);
    CountDone RoutingStep() { return {this, &ProcedureCheckVersion::GoNext}; }
    bool IsCurrent() const { return Owner().CurrentProcedure() == this; }

    bool isNet = false;
    // The answer wait. What is left of it carries over to a later entry.
    bool isStartCountTime = false;
    float countTime = 12;
    CountDone onCountDoneCallBack;
    // The reply is dealt with once per entry, the record once per run.
    bool isDealForUpdate = false, isDealHotFixUpdate = false;
    bool isStartCountCheckDeviceOutTime = false;
    float checkDeviceOutTime = 5;
};

void DescribeProcedureCheckVersion(TypeRegistry& types);

}  // namespace brannock::core
