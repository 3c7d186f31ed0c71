/*
 * Carries the start-up from the version list to the preload, one procedure at a time. The list is
 * updated first, then the resources are checked, and a shortfall is downloaded; a check that fails
 * goes on with the offline initialisation instead. In the first three procedures the outcome is
 * kept in a flag, and OnUpdate polls it to change the state. The check hands its totals to the
 * download through the owner's data, so the two must agree on keys and types.
 */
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

// The count is stored and taken as an int, the length as an int64_t.
constexpr const char* kCountKey = "UpdateResourceCount";
constexpr const char* kTotalLengthKey = "UpdateResourceTotalZipLength";

}  // namespace

void ProcedureUpdateVersion::Enter() {
    // Made at the first entry and used again at later ones, until OnDestroy drops it.
    if (!m_UpdateVersionListCallbacks) m_UpdateVersionListCallbacks = {this, &ProcedureUpdateVersion::OnListUpdated};
    // Cleared before the request, so that a completion which arrives during the call is not
    // overwritten.
    m_UpdateVersionComplete = false;
    PublicTools::LaunchGameState("4", "UpdateVersion");
    // The four values must be stored as ints under these names before this state is entered.
    const framework::VersionListStamp stamp{.length = TakeData<int>("VersionListLength"),
                                            .hashCode = TakeData<int>("VersionListHashCode"),
                                            .compressedLength = TakeData<int>("VersionListCompressedLength"),
                                            .compressedHashCode = TakeData<int>("VersionListCompressedHashCode")};
    Client::Resource->Updater().UpdateVersionList(stamp, m_UpdateVersionListCallbacks);
}

void ProcedureUpdateVersion::OnListUpdated(const OptionalText& failure) {
    m_UpdateVersionComplete = !failure;
    if (!failure) return;
    // A warning names the failure, and sends no error report beside the state "4.2".
    Log::Warning("The version list cannot be updated. {}", *failure);
    PublicTools::LaunchGameState("4.2", "UpdateVersion");
    // "Try" goes on with the list of before, and the reports then have "4.1" after "4.2".
    ShowRetryDialog("Update Failed", [self = Ref(this)] { self->m_UpdateVersionComplete = true; });
}

void ProcedureUpdateVersion::OnUpdate(float, float) {
    // After a failure the flag stays false, and the state waits here until the dialog's action
    // sets it.
    if (!m_UpdateVersionComplete) return;
    PublicTools::LaunchGameState("4.1", "UpdateVersion");
    ChangeState<ProcedureCheckResources>();
}

void ProcedureUpdateVersion::OnFailure(const std::exception&) { ChangeState<ProcedureCheckResources>(); }

void ProcedureCheckResources::Enter() {
    PublicTools::LaunchGameState("5", "CheckResources");
    m_CheckResourcesComplete = m_NeedUpdateResources = false;
    m_UpdateResourceCount = 0;
    m_UpdateResourceTotalZipLength = 0;
    framework::ResourceUpdater::Shortfall shortfall;
    // The check gives its result at once, so the flag is set before the first OnUpdate. An Error
    // becomes a completed check without downloads, which still passes through OnUpdate and its
    // "5.2" report; OnFailure changes the state directly and skips both.
    try {
        shortfall = Client::Resource->Updater().CheckResources();
    } catch (const Error& error) {
        return OnCheckFailure(error.what());
    }
    OnCheckComplete(shortfall);
}

void ProcedureCheckResources::OnCheckComplete(const framework::ResourceUpdater::Shortfall& shortfall) {
    // With kAnswersMissing a shortfall does not count: even if 12 resources are lacking, nothing
    // is downloaded and the offline initialisation follows. Otherwise a single lacking resource is
    // enough for the download.
    if (PublicTools::Instance().m_NeedUpdateVersion == kAnswersMissing) {
        m_NeedUpdateResources = false;
        ischangeToOffline = true;
    } else {
        m_NeedUpdateResources = shortfall.count > 0;
    }
    UILoadingLogic::Instance()->SetVersion();
    m_UpdateResourceCount = shortfall.count;
    m_UpdateResourceTotalZipLength = shortfall.compressedLength;
    m_CheckResourcesComplete = true;
}

void ProcedureCheckResources::OnCheckFailure(const std::string& reason) {
    Log::Info("check resource failure ,reason:{}", reason);
    UILoadingLogic::Instance()->SetVersion();
    m_CheckResourcesComplete = true;
    m_NeedUpdateResources = false;
    ischangeToOffline = true;
}

void ProcedureCheckResources::OnFailure(const std::exception&) {
    ischangeToOffline = true;
    ChangeState<ProcedureOfflineResourceIniter>();
}

void ProcedureCheckResources::OnUpdate(float, float) {
    if (!m_CheckResourcesComplete) return;
    if (m_NeedUpdateResources) {
        PublicTools::LaunchGameState("5.1", "CheckResources");
        // Both totals must be in place before the change of state, because the next procedure
        // takes them in its Enter.
        Owner().SetData(kCountKey, m_UpdateResourceCount);
        Owner().SetData(kTotalLengthKey, m_UpdateResourceTotalZipLength);
        return ChangeState<ProcedureUpdateResources>();
    }
    // Only the way without downloads comes here; the download gives the loading screen its own two
    // steps in StartUpdateResources.
    InstallLoadingSteps();
    PublicTools::LaunchGameState("5.2", "CheckResources");
    ischangeToOffline ? ChangeState<ProcedureOfflineResourceIniter>() : ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResources::Enter() {
    // Everything from an earlier run is reset, since the same procedure object may be entered
    // again.
    m_UpdateResourcesComplete = false;
    m_UpdateCount = TakeData<int>(kCountKey);
    platform::BIComponent::UPDATE_RES_SIZE = m_UpdateTotalZipLength = TakeData<int64_t>(kTotalLengthKey);
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    m_UpdateResourceForm = nullptr;
    m_UpdateResourceSlider = nullptr;
    PublicTools::LaunchGameState("6", "UpdateResources");
    // The subscriptions come before the start of the updates, so that the first events already
    // find their handlers.
    Subscribe(&ProcedureUpdateResources::OnUpdateStart);
    Subscribe(&ProcedureUpdateResources::OnUpdateChanged);
    Subscribe(&ProcedureUpdateResources::OnUpdateSuccess);
    Subscribe(&ProcedureUpdateResources::OnUpdateFailure);
    StartUpdateResources();
}

// The slider and the form must exist before UpdateResources is called, because RefreshProgress
// uses both without a test.
void ProcedureUpdateResources::StartUpdateResources() {
    if (!m_UpdateResourceSlider) m_UpdateResourceSlider = UILoadingLogic::Instance();
    if (!m_UpdateResourceForm) {
        m_UpdateResourceForm = engine::Instantiate(*Client::BuiltinData->UpdateResourceFormTemplate(),
                                                   UILoadingLogic::Instance()->GetTransform());
    }
    m_UpdateResourceSlider->InitializeLoadingWithSteps({{"CheckResource", 0.1f, 1}, {"UpdateResource", 0.8f, 1}});
    Client::Resource->Updater().UpdateResources({this, &ProcedureUpdateResources::OnUpdateComplete});
}

// Wraps a member function as a general event handler that casts the event to its record type; an
// event of another type under the same id makes the cast throw std::bad_cast. The id and the
// handler are kept as a pair, because Leave needs both to unsubscribe.
template <class Record>
void ProcedureUpdateResources::Subscribe(void (ProcedureUpdateResources::*handler)(const Record&)) {
    const framework::EventHandler onEvent = [self = Ref(this), handler](auto&, framework::GameEventArgs& event) {
        ((*self).*handler)(dynamic_cast<const Record&>(event));
    };
    Client::Event->Subscribe(Record::EventId(), onEvent);
    m_subscriptions.emplace_back(Record::EventId(), onEvent);
}

// The pointer leads into the vector, so it holds only until an entry is added or erased. An
// unknown name gives null.
ProcedureUpdateResources::UpdateLengthData* ProcedureUpdateResources::Find(const std::string& name) {
    const auto found = std::ranges::find(m_UpdateLengthData, name, &UpdateLengthData::m_Name);
    return found == m_UpdateLengthData.end() ? nullptr : &*found;
}

void ProcedureUpdateResources::OnUpdateStart(const framework::ResourceUpdateStartEventArgs& record) {
    UpdateLengthData* data = Find(record.Name);
    // A new entry counts 0 bytes and leaves the sum as it was, so the display needs no refresh. A
    // known name starts again from 0, which lowers the sum.
    if (!data) return m_UpdateLengthData.push_back({record.Name, 0});
    data->Length = 0;
    RefreshProgress();
}

void ProcedureUpdateResources::OnUpdateChanged(const framework::ResourceUpdateChangedEventArgs& record) {
    UpdateLengthData* data = Find(record.Name);
    if (!data) return;
    // The record carries the bytes so far, not an increase: after 300 and then 700 the entry holds
    // 700.
    data->Length = record.CurrentLength;
    RefreshProgress();
}

void ProcedureUpdateResources::OnUpdateSuccess(const framework::ResourceUpdateSuccessEventArgs& record) {
    UpdateLengthData* data = Find(record.Name);
    if (!data) return;
    // The full compressed size replaces the last count, so the sum can reach the total even if no
    // change event reported the final bytes.
    data->Length = record.CompressedLength;
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

// A download that is tried again starts from nothing; the last failure is the updater's to report.
void ProcedureUpdateResources::OnUpdateFailure(const framework::ResourceUpdateFailureEventArgs& record) {
    // With a total of 3, a failure with a retry count of 1 removes the entry, and the next start
    // adds it anew. At 3 the entry and its bytes stay.
    if (record.RetryCount >= record.TotalRetryCount) return;
    std::erase_if(m_UpdateLengthData, [&](const UpdateLengthData& data) { return data.m_Name == record.Name; });
    RefreshProgress();
}

void ProcedureUpdateResources::RefreshProgress() {
    // Added up in 64 bits, since many int lengths together can exceed an int. With 5242880 of
    // 10485760 bytes the fraction is 0.5 and the text "50% (5.00 MB/10.00 MB)".
    int64_t sum = 0;
    for (const UpdateLengthData& data : m_UpdateLengthData) sum += data.Length;
    const float fraction = static_cast<float>(sum) / static_cast<float>(m_UpdateTotalZipLength);
    m_UpdateResourceForm->SetProgress(fraction, ProgressText(fraction, sum, m_UpdateTotalZipLength));
    m_UpdateResourceSlider->SetProgressImmediately(fraction);
}

void ProcedureUpdateResources::OnUpdateComplete(const OptionalText& failure) {
    PublicTools::LaunchGameState(failure ? "6.2" : "6.1", "UpdateResources");
    // The flag stays false here, so OnUpdate does not go on to the preload.
    if (failure) return Log::Warning("The resources cannot be updated. {}", *failure);
    m_UpdateResourcesComplete = true;
    m_UpdateResourceSlider->ReLoading();
}

void ProcedureUpdateResources::OnUpdate(float, float) {
    if (m_UpdateResourcesComplete) ChangeState<ProcedurePreload>();
}

void ProcedureUpdateResources::Leave() {
    // Each exchange empties its member first, so a second call finds nothing left to destroy or
    // unsubscribe. The form is tested because Enter may have failed before it was made.
    if (m_UpdateResourceForm) engine::Destroy(std::exchange(m_UpdateResourceForm, nullptr)->GetSceneObject());
    for (const auto& [id, handler] : std::exchange(m_subscriptions, {})) Client::Event->Unsubscribe(id, handler);
}

void ProcedureUpdateResources::OnFailure(const std::exception&) { ChangeState<ProcedureOfflineResourceIniter>(); }

// Success and failure both end in the preload, so a failed initialisation does not hold up the
// start here.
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
