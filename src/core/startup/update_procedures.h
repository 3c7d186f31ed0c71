// From the version check to the preload in updatable mode: the version list, the comparison and the downloads.
#pragma once

#include "base/text.h"
#include "core/startup/procedure_base.h"
#include "framework/event_component.h"
#include "framework/updates/resource_updater.h"

namespace brannock::core {

class UpdateResourceForm;
class UILoadingLogic;

class ProcedureUpdateVersion : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void OnListUpdated(const OptionalText& failure);
    // The list's callback holds this procedure.
    void OnDestroy() override { m_UpdateVersionListCallbacks = nullptr; }
    // As after the "Try" of a failed update.
    void OnFailure(const std::exception&) override;

    bool m_UpdateVersionComplete = false;
    // One callback for both outcomes: it is given the reason of a failure.
    framework::ResourceUpdater::Completion m_UpdateVersionListCallbacks;
};

class ProcedureCheckResources : public ProcedureBase {
    void Enter() override;
    void OnUpdate(float, float) override;
    void OnCheckComplete(const framework::ResourceUpdater::Shortfall& shortfall);
    void OnCheckFailure(const std::string& reason);
    // As a failed check: the resources on the device.
    void OnFailure(const std::exception&) override;

    bool m_CheckResourcesComplete = false, m_NeedUpdateResources = false;
    int m_UpdateResourceCount = 0;
    int64_t m_UpdateResourceTotalZipLength = 0;
    // Once set, every later check goes on without downloads.
    bool ischangeToOffline = false;
};

// After a failure it stays; the next start tries again, or without a network runs the resources of before.
class ProcedureUpdateResources : public ProcedureBase {
    // The bytes counted so far of one resource.
    struct UpdateLengthData {
        const std::string& Name() const { return m_Name; }

        std::string m_Name;
        int Length = 0;
    };

    void Enter() override;
    void OnUpdate(float, float) override;
    void Leave() override;
    void OnDestroy() override { m_subscriptions.clear(); }

    void StartUpdateResources();
    template <class Record>
    void Subscribe(void (ProcedureUpdateResources::*handler)(const Record&));
    void OnUpdateStart(const framework::ResourceUpdateStartEventArgs& record);
    void OnUpdateChanged(const framework::ResourceUpdateChangedEventArgs& record);
    void OnUpdateSuccess(const framework::ResourceUpdateSuccessEventArgs& record);
    void OnUpdateFailure(const framework::ResourceUpdateFailureEventArgs& record);
    UpdateLengthData* Find(const std::string& name);
    void RefreshProgress();
    void OnUpdateComplete(const OptionalText& failure);
    // Starts with the resources on the device.
    void OnFailure(const std::exception&) override;

    bool m_UpdateResourcesComplete = false;
    int m_UpdateCount = 0;
    int64_t m_UpdateTotalZipLength = 0;
    int m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    Ref<UpdateResourceForm> m_UpdateResourceForm;
    Ref<UILoadingLogic> m_UpdateResourceSlider;
    std::vector<std::pair<int, framework::EventHandler>> m_subscriptions;
};

// Starts with what is on the device.
class ProcedureOfflineResourceIniter : public ProcedureBase {
    void Enter() override;
    void OnFailure(const std::exception&) override;
};

void DescribeUpdateProcedures(TypeRegistry& types);

}  // namespace brannock::core
