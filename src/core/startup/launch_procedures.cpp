/*
 * Takes the game from its first frame to the point where the resource mode decides the way on. The
 * launch prepares the built-in data and the message header and lasts until its first update; the
 * splash then chooses the preload, the version check or, in package mode, a procedure that asks
 * the server itself. In that last case the two can alternate, since the button of the
 * no-connection dialog leads back to the splash. The same objects are entered again then, so what
 * their entries do not reset carries over.
 */
#include "core/startup/launch_procedures.h"

#include "base/reflection/type_registry.h"
#include "core/builtin_data_component.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/startup/game_procedures.h"
#include "core/startup/procedure_check_version.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/loading_screen.h"
#include "core/startup/screens/splash.h"
#include "core/startup/version_helper.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "framework/resource_component.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"
#include "platform/analytics/bi_component.h"
#include "platform/device/performance_adaptor.h"
#include "ui/forms/dialog_form.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;

// Seconds for a wait that follows a time-out. The header's 6 holds until the first one;
// CheckResTimeOut then puts 8 in its place, so three unanswered requests wait 6, 8 and 8.
constexpr float kLaterVersionWait = 8;

// The fields are static, not part of one message, so they are filled once here, before the splash
// sends its version request.
void FillMessageHeader() {
    const GameConfig& config = GameConfig::Instance();
    net::MessageHeaderInfo::appVer = BrannockVersionHelper::GameVersion();
    net::MessageHeaderInfo::assetVer = ToText(BrannockVersionHelper::InternalGameVersion);
    net::MessageHeaderInfo::isDebug = config.DebugEnable() ? "1" : "0";
    net::MessageHeaderInfo::language = ToText(config.defaultLangType);
}

}  // namespace

void ProcedureLaunch::Enter() {
    PublicTools::LaunchGameState("1", "Launch");
    ShowSplashScreen();
    Client::BuiltinData->InitBuildInfo();
    Client::BuiltinData->InitDefaultDictionary();
    FillMessageHeader();
}

void ProcedureLaunch::OnUpdate(float, float) { ChangeState<ProcedureSplash>(); }

void ProcedureLaunch::Leave() { platform::PerformanceQualityAdaptor::Instance().InitByLocalData(); }

void ProcedureSplash::Enter() {
    PublicTools::LaunchGameState("2", "Splash");
    // The answer can arrive while the splash is still up; ProcedureCheckVersion later reads it
    // from ProcedureTools. Package mode sends a request of its own.
    if (net::IsNetworkReachable()) ProcedureTools::Instance().SendCheckVersionForceUpdate();
    // Has to come before Leave, which moves the bar on by one step.
    InstallLoadingSteps();
    // It plays once, and not again when package mode comes back here to try the network.
    m_isSplashDone = m_isSplashDone || !UISplash::Instance();
    if (!m_isSplashDone) UISplash::Instance()->Show({this, &ProcedureSplash::OnSplashDoneCallBack});
    ProcedureTools::Instance().CheckAndOpenDebug();
}

void ProcedureSplash::OnUpdate(float, float) {
    if (Client::Base->EditorResourceMode()) {
        ChangeState<ProcedurePreload>();
        ShowLoadingScreen();
    } else if (Client::Resource->Mode() != framework::ResourceMode::Package) {
        ShowLoadingScreen();
        ChangeState<ProcedureCheckVersion>();
    } else if (m_isSplashDone) {
        // Until the splash reports its end no branch applies, and the test is repeated at the next
        // update.
        ShowLoadingScreen();
        ChangeState<ProcedureInitResources>();
    }
}

void ProcedureSplash::Leave() { UILoadingLogic::Instance()->NextStep(); }

void ProcedureInitResources::Enter() {
    // A retry enters this same object, so the flag and the state start afresh, while timeout keeps
    // the longer wait.
    m_InitResourcesComplete = false;
    httpCheckResState = 0;
    // Registered before the network test, because OnLeave takes the handler off whichever way the
    // entry went, and before the request, so that the reply finds it.
    net::MessageHandler::RegisterMessageHandler(net::SCCheckVersion::MessageID,
                                                {this, &ProcedureInitResources::OnVersionReply});
    Qel_Test::Log("判断当前是否有网络链接:     " + ToText(net::IsNetworkReachable()));
    if (!net::IsNetworkReachable()) return CheckResTimeOut();
    Client::NetworkConnection->SendMessage(MakeRef<net::CSCheckVersion>());
    isStartCountTime = true;
    httpCheckResState = 1;
}

void ProcedureInitResources::OnUpdate(float elapseSeconds, float) {
    // The time runs down only in state 1, as the tests before it short-circuit. From 6 seconds,
    // with updates of 0.5, the twelfth one reaches 0 and times out.
    if (isStartCountTime && httpCheckResState == 1 && (timeout -= elapseSeconds) <= 0) CheckResTimeOut();
    // The callback of InitResources only sets the flag; the change of procedure is made here,
    // within an update.
    if (m_InitResourcesComplete) ChangeState<ProcedurePreload>();
}

void ProcedureInitResources::OnLeave(bool isShutdown) {
    ProcedureBase::OnLeave(isShutdown);
    net::MessageHandler::UnRegisterMessageHandler(net::SCCheckVersion::MessageID,
                                                  {this, &ProcedureInitResources::OnVersionReply});
}

// Also called straight from Enter when there is no network. The handler stays registered, so after
// a time-out a late reply can still take the place of the dialog.
void ProcedureInitResources::CheckResTimeOut() {
    isStartCountTime = false;
    httpCheckResState = 2;
    timeout = kLaterVersionWait;
    Log::Info("显示的ui：     CheckResTimeOut()");
    ShowNoConnectionDialog([self = Ref(this)] { self->ChangeState<ProcedureSplash>(); });
    platform::BIComponent::LogCustomEvent("CheckResourcesTimeOut", "CheckResourcesTimeOut", {{"step", "3"}});
}

// Handles one reply per entry. In state 2 the reply is late, and the dialog is hidden first, so
// that its button cannot send the game back to the splash while the resources are set up.
void ProcedureInitResources::OnVersionReply(net::S2CMessageBase& message) {
    if (httpCheckResState == 3) return;
    if (httpCheckResState == 2) ui::DialogForm::SetVisible(false);
    httpCheckResState = 3;

    Ref<net::SCCheckVersion> reply;
    reply = message.As<net::SCCheckVersion>();
    if (reply->ResponseCode() == 0) {
        m_checkVersionIInfo = reply;
        if (reply->forceUpdate) {
            // Returns before InitResources, so m_InitResourcesComplete stays false and the game
            // does not get past this dialog.
            return ShowForcedUpdateDialog(reply->appUrl, 2, "Update Version",
                                          "The current version of the game is too old, do you want to update it?");
        }
    }
    Client::Resource->InitResources([self = Ref(this)] { self->m_InitResourcesComplete = true; });
}

void DescribeLaunchProcedures(TypeRegistry& types) {
    types.NativeClass<ProcedureLaunch, framework::Procedure>("ProcedureLaunch");
    types.NativeClass<ProcedureSplash, framework::Procedure>("ProcedureSplash");
    types.NativeClass<ProcedureInitResources, framework::Procedure>("ProcedureInitResources");
}

}  // namespace brannock::core
