/*
 * Polls two requests whose states are kept in ProcedureTools and turns the outcome into a
 * VersionCheckResult and the next procedure. The version reply comes first; it leads through
 * CheckRecord, and perhaps a wait for the device check, to the request for the record, and
 * DealWithRecord then ends in GoNext. One countdown serves both answers and is restarted for the
 * second. A wait that runs out also ends in GoNext, with false, while a forced update stays at its
 * dialog.
 */
#include "core/startup/procedure_check_version.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/loading_screen.h"
#include "core/startup/update_procedures.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "framework/resource_component.h"
#include "framework/updates/resource_updater.h"
#include "net/json/replies.h"
#include "net/transport/network_monitor.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {
namespace {

using enum GetResultType;

// The first waits run on the header's initial values, which are the same numbers; these serve the
// restarts.
constexpr float kAnswerWait = 12, kDeviceCheckWait = 5;

ProcedureTools& Tools() { return ProcedureTools::Instance(); }

// A failure counts as an end, just as a success does. A request that was never sent does not, so
// its wait lasts until the countdown is over.
bool HasEnded(GetResultType state) { return state != NotSend && state != Getting; }

void Report(const std::string& progress) { PublicTools::LaunchGameState(progress, "CheckVersion"); }

}  // namespace

void ProcedureCheckVersion::Enter() {
    Report("3");
    isDealForUpdate = false;
    // Read once per entry. A network lost later shows only in CheckRecord or as a wait that runs
    // out.
    isNet = net::IsNetworkReachable();
    onCountDoneCallBack = RoutingStep();
    isStartCountTime = true;
}

void ProcedureCheckVersion::ReSetCountTime(CountDone callback) {
    onCountDoneCallBack = std::move(callback);
    countTime = kAnswerWait;
    isStartCountTime = true;
}

void ProcedureCheckVersion::OnUpdate(float elapseSeconds, float) {
    if (!isNet) return GoNext(false);
    // While the countdown runs, the device check gets its turn only if AwaitAnswers returns true.
    // With the countdown stopped, as during the device check, AwaitAnswers is skipped altogether.
    if (isStartCountTime && !AwaitAnswers(elapseSeconds)) return;
    if (isStartCountCheckDeviceOutTime) AwaitDeviceCheck(elapseSeconds);
}

void ProcedureCheckVersion::OnFailure(const std::exception&) {
    // Set directly and not through GoNext, since the failure may have come from there.
    PublicTools::Instance().m_NeedUpdateVersion = kAnswersMissing;
    ChangeState<ProcedureCheckResources>();
}

bool ProcedureCheckVersion::AwaitAnswers(float elapseSeconds) {
    if (!isDealForUpdate && HasEnded(Tools().forceUpdateState())) {
        // Cleared before the call, because DealWithReply may restart the countdown through
        // RequestRecord; clearing it afterwards would stop the new wait.
        isStartCountTime = false;
        DealWithReply();
        // The reply may already have led to the next procedure, and then the record must not be
        // dealt with from here.
        if (!IsCurrent()) return false;
    }
    if (!isDealHotFixUpdate && HasEnded(Tools().hotFixUpdateState())) {
        isStartCountTime = false;
        DealWithRecord();
    }
    // Reached with the countdown stopped when the reply opened a dialog or began the device wait,
    // or when the record has just been dealt with.
    if (!isStartCountTime) return false;
    if ((countTime -= elapseSeconds) <= 0) {
        isStartCountTime = false;
        onCountDoneCallBack(false);
        return false;
    }
    return true;
}

// A debug device may be given another asset address.
void ProcedureCheckVersion::AwaitDeviceCheck(float elapseSeconds) {
    // Ends with whichever comes first. A check done after 2 seconds lets the request go out then;
    // any state but GettingDone uses up the whole 5 seconds.
    if ((checkDeviceOutTime -= elapseSeconds) > 0 && Tools().CheckDeviceResultType() != GettingDone) return;
    isStartCountCheckDeviceOutTime = false;
    RequestRecord();
}

void ProcedureCheckVersion::DealWithReply() {
    isDealForUpdate = true;
    if (Tools().forceUpdateState() != GetResultSuccessful) return GoNext(false);

    const net::SCCheckVersion& reply = Tools().CheckForceUpdateResult();
    if (reply.forceUpdate) {
        // Neither the record is requested nor GoNext called, so this procedure remains the current
        // one until the game quits.
        Report("3.4");
        isStartCountTime = false;
        ShowForcedUpdateDialog(
            reply.appUrl, 1, "Update and Continue",
            "Please update to the latest version of the game and continue your amazing life in Tamsworth!");
    } else if (reply.appVersion != reply.appNewestVersion) {
        // Any difference between the two versions brings the offer, as they are compared for
        // inequality and not for order.
        Report("3.3");
        OfferUpdate(reply.appUrl);
        CheckRecord();
        // The record is fetched meanwhile, but dealt with only once the player has declined, or a device check
        // that is still running has restarted the wait.
        isStartCountTime = false;
    } else {
        CheckRecord();
    }
}

void ProcedureCheckVersion::OfferUpdate(const std::string& appUrl) {
    // Declining restarts the countdown at 12 seconds. If the record has arrived in the meantime,
    // the next update deals with it at once.
    const auto decline = [self = Ref(this)](const OptionalText&) { self->ReSetCountTime(self->RoutingStep()); };
    const auto accept = [appUrl, decline](const OptionalText& userData) {
        // Without an address to open, accepting counts as declining and the game goes on, unlike
        // in the forced dialog.
        if (!GotoUpdateApp(appUrl)) decline(userData);
    };
    ui::DialogForm::GetInstance().SetData(
        {.Mode = 2,
         .Title = "New Version!",
         .Message = "A new version is available now! Go and update your game to get a better game experience!",
         .OnClickConfirm = accept,
         .OnClickCancel = decline});
}

void ProcedureCheckVersion::CheckRecord() {
    if (!net::IsNetworkReachable() || Tools().GetHotFixUpdateBaseDebug().empty()) return GoNext(false);
    // A device check that has ended or was never sent does not hold the request up; only a running
    // one does.
    if (Tools().CheckDeviceResultType() != Getting) return RequestRecord();
    checkDeviceOutTime = kDeviceCheckWait;
    isStartCountCheckDeviceOutTime = true;
}

void ProcedureCheckVersion::RequestRecord() {
    // Read again here and not handed over by CheckRecord, since the device check in between may
    // have changed the address.
    const std::string& assetUrl = Tools().GetHotFixUpdateBaseDebug();
    Qel_Test::Log("热更打印；     " + ToText(GameConfig::Instance().DebugEnable()) + "     " + assetUrl);
    // Gives the record a full 12 seconds of its own, however long the version reply took.
    ReSetCountTime(RoutingStep());
    Tools().SendCheckHotFixUpdate(assetUrl);
}

void ProcedureCheckVersion::DealWithRecord() {
    isDealHotFixUpdate = true;
    if (Tools().hotFixUpdateState() != GetResultSuccessful) return GoNext(false);
    // A successful request can still leave no record, namely when its text could not be parsed.
    const std::optional<VersionInfo>& record = Tools().HotFixUpdateMessageInfo();
    if (!record) {
        Log::Error("Parse VersionInfo failure.");
        return GoNext(false);
    }
    framework::ResourceUpdater& updater = BrannockGameClient::Resource->Updater();
    // Set whether or not an update is needed, and before GoNext changes the procedure.
    updater.updatePrefixUri = UpdatePrefix(Tools().GetHotFixUpdateBaseDebug());
    GoNext(updater.NeedsVersionList(record->InternalResourceVersion));
}

void ProcedureCheckVersion::GoNext(bool needsUpdate) {
    UILoadingLogic::Instance()->SetVersion();
    const std::optional<VersionInfo>& record = Tools().HotFixUpdateMessageInfo();
    // A record that could not be read counts as missing: no update prefix has been set for it.
    const bool isAnswered = Tools().forceUpdateState() == GetResultSuccessful &&
                            Tools().hotFixUpdateState() == GetResultSuccessful && record;
    // Two good answers and a current list give kUpToDate; a time-out on either gives
    // kAnswersMissing, although needsUpdate is false in both cases.
    PublicTools::Instance().m_NeedUpdateVersion = !isAnswered   ? kAnswersMissing
                                                  : needsUpdate ? kUpdateNeeded
                                                                : kUpToDate;
    Report(needsUpdate ? "3.1" : "3.2");
    if (!needsUpdate) return ChangeState<ProcedureCheckResources>();
    // The record may be dereferenced here, because needsUpdate is true only when DealWithRecord
    // has tested it. The values are put on the machine before the change, ready for the procedure
    // entered by it.
    Owner().SetData("VersionListLength", record->list.length);
    Owner().SetData("VersionListHashCode", record->list.hashCode);
    Owner().SetData("VersionListCompressedLength", record->list.compressedLength);
    Owner().SetData("VersionListCompressedHashCode", record->list.compressedHashCode);
    ChangeState<ProcedureUpdateVersion>();
}

// Giving the requests up ends their resends.
void ProcedureCheckVersion::Leave() {
    // Only a request that is still running is marked as failed; one that has ended keeps its
    // result for later readers.
    if (Tools().forceUpdateState() == Getting) Tools().SetCheckForceUpdateResponseHandleFail();
    if (Tools().hotFixUpdateState() == Getting) Tools().SetCheckHotFixUpdateRespomseHandleFail();
}

void DescribeProcedureCheckVersion(TypeRegistry& types) {
    types.NativeClass<ProcedureCheckVersion, framework::Procedure>("ProcedureCheckVersion");
}

}  // namespace brannock::core
