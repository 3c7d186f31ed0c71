#include "core/startup/update_procedures.h"

#include "base/reflection/type_registry.h"
#include "core/builtin_data_component.h"
#include "core/game_client.h"
#include "core/startup/game_procedures.h"
#include "core/startup/procedure_check_version.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/loading_screen.h"
#include "core/startup/screens/update_resource_form.h"
#include "core/tools/public_tools.h"
#include "engine/scene/instantiate.h"
#include "framework/resource_component.h"
#include "framework/updates/resource_updater.h"
#include "platform/analytics/bi_component.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;

constexpr const char* kTotalLengthKey = "UpdateResourceTotalZipLength";

}  // namespace

void ProcedureUpdateVersion::Enter() {
    m_UpdateVersionComplete = false;
    PublicTools::LaunchGameState("4", "UpdateVersion");
    Client::Resource->Updater().UpdateVersionList(Require(ProcedureTools::Instance().HotFixUpdateMessageInfo()).list,
                                                  {this, &ProcedureUpdateVersion::OnListUpdated});
}

void ProcedureUpdateVersion::OnListUpdated(const OptionalText& failure) {
    m_UpdateVersionComplete = !failure;
    if (!failure) return;
    Log::Error("The version list cannot be updated. {}", *failure);
    PublicTools::LaunchGameState("4.2", "UpdateVersion");
    // "Try" goes on with the list of before, and the reports then have "4.1" after "4.2".
    ShowRetryDialog("Update Failed", [self = Ref(this)] { self->m_UpdateVersionComplete = true; });
}

void ProcedureUpdateVersion::OnUpdate(float, float) {
    if (!m_UpdateVersionComplete) return;
    PublicTools::LaunchGameState("4.1", "UpdateVersion");
    ChangeState<ProcedureCheckResources>();
}

void ProcedureUpdateVersion::OnFailure(const std::exception&) { ChangeState<ProcedureCheckResources>(); }

void ProcedureCheckResources::Enter() {
    PublicTools::LaunchGameState("5", "CheckResources");
    m_NeedUpdateResources = false;
    ischangeToOffline = PublicTools::Instance().m_NeedUpdateVersion == kAnswersMissing;
    try {
        const auto shortfall = Client::Resource->Updater().CheckResources();
        m_NeedUpdateResources = !ischangeToOffline && shortfall.count > 0;
        m_UpdateResourceTotalZipLength = shortfall.compressedLength;
    } catch (const Error& error) {
        Log::Info("check resource failure ,reason:{}", error.what());
        ischangeToOffline = true;
    }
    UILoadingLogic::Instance()->SetVersion();
}

void ProcedureCheckResources::OnFailure(const std::exception&) {
    ischangeToOffline = true;
    ChangeState<ProcedureOfflineResourceIniter>();
}

void ProcedureCheckResources::OnUpdate(float, float) {
    if (m_NeedUpdateResources) {
        PublicTools::LaunchGameState("5.1", "CheckResources");
        Owner().SetData(kTotalLengthKey, m_UpdateResourceTotalZipLength);
        return ChangeState<ProcedureUpdateResources>();
    }
    InstallLoadingSteps();
    PublicTools::LaunchGameState("5.2", "CheckResources");
    ischangeToOffline ? ChangeState<ProcedureOfflineResourceIniter>() : ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResources::Enter() {
    m_UpdateResourcesComplete = false;
    m_UpdateLengthData.clear();
    m_updatedLength = 0;
    platform::BIComponent::UPDATE_RES_SIZE = m_UpdateTotalZipLength =
        Require(Owner().GetData<int64_t>(kTotalLengthKey));
    Owner().RemoveData(kTotalLengthKey);
    PublicTools::LaunchGameState("6", "UpdateResources");

    // A download that is tried again starts again, so a failure needs no counting of its own.
    CountFrom<framework::ResourceUpdateStartEventArgs>([](const auto&) { return 0; });
    CountFrom<framework::ResourceUpdateChangedEventArgs>([](const auto& record) { return record.CurrentLength; });
    CountFrom<framework::ResourceUpdateSuccessEventArgs>([](const auto& record) { return record.CompressedLength; });

    UILoadingLogic& screen = *UILoadingLogic::Instance();
    m_UpdateResourceForm =
        engine::Instantiate(*Client::BuiltinData->UpdateResourceFormTemplate(), screen.GetTransform());
    screen.InitializeLoadingWithSteps({{"CheckResource", 0.1f, 1}, {"UpdateResource", 0.8f, 1}});
    Client::Resource->Updater().UpdateResources({this, &ProcedureUpdateResources::OnUpdateComplete});
}

template <class Record>
void ProcedureUpdateResources::CountFrom(int (*lengthOf)(const Record&)) {
    const framework::EventHandler count = [self = Ref(this), lengthOf](auto&, framework::GameEventArgs& event) {
        const auto& record = dynamic_cast<const Record&>(event);
        self->SetLength(record.Name, lengthOf(record));
    };
    Client::Event->Subscribe(Record::EventId(), count);
    m_subscriptions.emplace_back(Record::EventId(), count);
}

void ProcedureUpdateResources::SetLength(const std::string& name, int length) {
    m_updatedLength += length - std::exchange(m_UpdateLengthData[name], length);
    const float fraction = m_UpdateResourceForm->SetProgress(m_updatedLength, m_UpdateTotalZipLength);
    UILoadingLogic::Instance()->SetProgressImmediately(fraction);
}

void ProcedureUpdateResources::OnUpdateComplete(const OptionalText& failure) {
    PublicTools::LaunchGameState(failure ? "6.2" : "6.1", "UpdateResources");
    if (failure) return Log::Error("The resources cannot be updated. {}", *failure);
    m_UpdateResourcesComplete = true;
    UILoadingLogic::Instance()->SetVersion();
    UILoadingLogic::Instance()->ReLoading();
}

void ProcedureUpdateResources::OnUpdate(float, float) {
    if (m_UpdateResourcesComplete) ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResources::Leave() {
    engine::Destroy(std::exchange(m_UpdateResourceForm, nullptr)->GetSceneObject());
    for (const auto& [id, handler] : std::exchange(m_subscriptions, {})) Client::Event->Unsubscribe(id, handler);
}

void ProcedureUpdateResources::OnFailure(const std::exception&) { ChangeState<ProcedureOfflineResourceIniter>(); }

void ProcedureOfflineResourceIniter::Enter() {
    Client::Resource->InitResources(
        [self = Ref(this)] { self->Attempt([&] { self->ChangeState<ProcedurePreload>(); }); });
}

void ProcedureOfflineResourceIniter::OnFailure(const std::exception&) { ChangeState<ProcedurePreload>(); }

void DescribeUpdateProcedures(TypeRegistry& types) {
    types.NativeClass<ProcedureUpdateVersion, framework::Procedure>("ProcedureUpdateVersion");
    types.NativeClass<ProcedureCheckResources, framework::Procedure>("ProcedureCheckResources");
    types.NativeClass<ProcedureUpdateResources, framework::Procedure>("ProcedureUpdateResources");
    types.NativeClass<ProcedureOfflineResourceIniter, framework::Procedure>("ProcedureOfflineResourceIniter");
}

}  // namespace brannock::core
