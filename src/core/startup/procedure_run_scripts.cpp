/*
 * Starts a playable game from a single procedure, without the chain of launch, checks and preload.
 * Its entry sets up the tables and the user's data and then hands the rest to the script component
 * as a callback. In that callback the scripts are told that the engine is ready, the SDKs are
 * started, and the house and the login follow. Neither of these waits for the other, and the
 * scripts hear of the main scene through events.
 */
#include "core/startup/procedure_run_scripts.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "core/tools/public_tools.h"
#include "data/config/config_data_component.h"
#include "data/storage/migrations.h"
#include "framework/procedure_component.h"
#include "map/camera/area_manager.h"
#include "map/house/map_manager.h"
#include "net/account/server_constants.h"
#include "net/account/user_component.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/web_socket_network_component.h"
#include "platform/ads/ads_component.h"
#include "platform/device/performance_adaptor.h"
#include "platform/payment/purchase_component.h"
#include "platform/signin/facebook_sdk_tools.h"
#include "progress/conditions/condition_manager.h"
#include "ui/tweens/curve_motion.h"
#include "ui/widgets/emoji.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::core {
namespace {

net::WebSocketNetworkComponent& Sockets() { return BrannockGameClient::NetworkConnection->WebSocketComponent(); }

void OnKickedOff(net::S2CMessageBase&) {
    ui::TSUIExtensions::OpenUI("UIAccountConfirm");
    Sockets().CloseService(net::ConnectID::Game, false);
}

void StartLogin() {
    // Registered before the sockets are set up, so that a kick-off finds its handler from the
    // first connection on.
    net::MessageHandler::RegisterMessageHandler(net::SCWsKickOffClient::MessageID, &OnKickedOff);
    // The function stores itself, so a return to the login runs these same steps again.
    PublicTools::Instance().BackLoginProcedureLoginCallback = &StartLogin;
    Sockets().Init();
    BrannockGameClient::User->OnLoginInit();
    BrannockGameClient::User->StartHttpLogin(false);
}

// Announces the main scene once the house stands, or has failed to.
void EnterHouse() {
    // Takes any arguments and ignores them, so that one lambda fits callbacks of different
    // signatures.
    const auto announce = [](auto&&...) { FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT); };
    const auto enter = [](auto&&...) {
        ReSceneManager::Instance().RefreshActiveSceneState(0);
        ReSceneManager::Instance().ReSetMapCamera(0);
    };
    // Set before LoadScene, since the load may report its end to it.
    map::MapManager::SetOnMapAndActorLoadDone(announce);
    const bool isLoading = Guarded([&] {
        ReSceneManager::Instance().Init();
        map::AreaManager::Instance().init();
        ReSceneManager::Instance().LoadScene(0, {}, enter, announce);
    });
    // Guarded gives false when one of the steps has thrown. No callback can then be counted on, so
    // the event is fired directly and the scripts do not wait for a house that is not coming.
    if (!isLoading) announce();
}

class ProcedureRunScripts : public framework::Procedure {
    void OnEnter() override {
        platform::PerformanceQualityAdaptor::Instance().InitByLocalData();
        net::TSServerConstExtension::Init();
        // The tables come before the user's data, because SetTaskData below matches the saved
        // tasks against them.
        BrannockGameClient::ConfComponent->InitializeConfigDataComponent();
        BrannockGameClient::User->InitializeUserData();
        // Tables that do not fit the saved tasks must not keep the scripts from starting.
        Guarded([] {
            // Both calls share one guard: if this one throws, UpdateData is skipped as well.
            BrannockGameClient::User->SetTaskData();
            data::UpdateStorageDataManager::UpdateData();
        });
        BrannockGameClient::HotFix->Initialize([] {
            progress::ConditionManager::Init();
            ui::AnimationCurveManager::Init();
            // Comes before the house and the login, whose events are meant for scripts that are
            // already running.
            BrannockGameClient::HotFix->OnEngineReady("");
            platform::FaceBookSdkTools::Init();
            platform::VekPComponent::Instance().Init();
            ui::EmojiUtility::Instance().Init();
            platform::QuorraComponent::Instance().Init();
            platform::PerformanceQualityAdaptor::Instance().Init();
            EnterHouse();
            StartLogin();
            // Does not wait for the house; what EnterHouse announces comes in addition to this
            // event.
            FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT);
        });
    }
};

}  // namespace

// ProcedureRunScripts sits in an unnamed namespace, so other code cannot use the type directly and
// has to find it by this registered name.
void DescribeProcedureRunScripts(TypeRegistry& types) {
    types.NativeClass<ProcedureRunScripts, framework::Procedure>("ProcedureRunScripts");
}

}  // namespace brannock::core
