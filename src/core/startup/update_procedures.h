// From the version check to the preload in updatable mode: the version list, the comparison and the downloads.
#pragma once

#include "base/text.h"
#include "core/startup/procedure_base.h"
#include "framework/event_component.h"

namespace brannock::core {

class UpdateResourceForm;

class ProcedureUpdateVersion : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void OnListUpdated(const OptionalText& failure);
    // As after the "Try" of a failed update.
    void OnFailure(const std::exception&) override;

    bool m_UpdateVersionComplete = false;
};

class ProcedureCheckResources : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    // As a failed check: the resources on the device.
    void OnFailure(const std::exception&) override;

    int64_t m_UpdateResourceTotalZipLength = 0;
    bool m_NeedUpdateResources = false, ischangeToOffline = false;
};

// After a failure it stays; the next start tries again, or without a network runs the resources of before.
class ProcedureUpdateResources : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void Leave() override;
    void OnDestroy() override { m_subscriptions.clear(); }

    template <class Record>
    void CountFrom(int (*lengthOf)(const Record&));
    void SetLength(const std::string& name, int length);
    void OnUpdateComplete(const OptionalText& failure);
    // Starts with the resources on the device.
    void OnFailure(const std::exception&) override;

    bool m_UpdateResourcesComplete = false;
    // The bytes counted so far of each resource, their sum, and the sum to reach.
    std::unordered_map<std::string, int> m_UpdateLengthData;
    int64_t m_updatedLength = 0, m_UpdateTotalZipLength = 0;
    Ref<UpdateResourceForm> m_UpdateResourceForm;
    std::vector<std::pair<int, framework::EventHandler>> m_subscriptions;
};

// Starts with what is on the device.
class ProcedureOfflineResourceIniter : public ProcedureBase {
    void Enter() override;
    void OnFailure(const std::exception&) override;
};

void DescribeUpdateProcedures(TypeRegistry& types);

}  // namespace brannock::core
