// Waits for two answers, the game server's version reply and then the asset server's version record, and decides
// whether the application may run and whether the resources are current. Without answers the game starts as it is.
#pragma once

#include "core/startup/procedure_base.h"

namespace brannock::core {

// The values of `PublicTools::m_NeedUpdateVersion`.
enum VersionCheckResult { kUpdateNeeded, kUpToDate, kAnswersMissing };

class ProcedureCheckVersion : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float elapseSeconds, float) override;
    void Leave() override;
    // Goes on as without answers.
    void OnFailure(const std::exception&) override;

    void ReSetCountTime();
    void AwaitAnswers(float elapseSeconds);
    void AwaitDeviceCheck(float elapseSeconds);
    void DealWithReply();
    void OfferUpdate(const std::string& appUrl);
    void CheckRecord();
    void RequestRecord();
    void DealWithRecord();
    void GoNext(bool needsUpdate);

    bool isNet = false, isDealForUpdate = false;
    // The seconds left of each wait, while it runs.
    std::optional<float> countTime, checkDeviceOutTime;
};

void DescribeProcedureCheckVersion(TypeRegistry& types);

}  // namespace brannock::core
