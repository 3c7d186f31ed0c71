/*
 * Runs the game's start-up as a chain of states: preload, login, change of scene, then the main
 * game, or the menu when only levels are played. A new login re-enters the chain at the login
 * state. The first scene starts loading during preload, alongside the scripts, and the
 * change-of-scene state later picks up its result from ProcedureTools. States pass values on
 * through their owner's data, such as the next scene's id. Steps the game can do without are
 * guarded one by one, while a failure of the tables, the first task or the script start ends the
 * run.
 */
#include "core/startup/game_procedures.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "core/startup/procedure_tools.h"
#include "core/startup/screens/loading_screen.h"
#include "core/tools/public_tools.h"
#include "core/utils/datetime_helper.h"
#include "core/utils/debug_util.h"
#include "data/config/config_data_component.h"
#include "data/storage/migrations.h"
#include "data/storage/storage_component.h"
#include "devtools/options/debug_options.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "framework/scene_component.h"
#include "map/camera/area_manager.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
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
#include "progress/tasks/task_manager.h"
#include "tables/tasks.h"
#include "ui/tweens/curve_motion.h"
#include "ui/widgets/emoji.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;

net::WebSocketNetworkComponent& Sockets() { return Client::NetworkConnection->WebSocketComponent(); }

// Each step stands alone: saved tasks that do not fit the tables must neither keep the scripts from starting nor the
// save from its migrations, which would otherwise be written back under its old version.
// After the user's save is read.
void LoadPlayer() {
    Guarded([] { Client::User->SetTaskData(); });
    Guarded([] {
        data::UpdateStorageDataManager::Instance().UpdateData(data::Saved<data::StorageAccountInfo>().StorageVersion(),
                                                              GameConfig::Instance().StorageDataTargetVersion);
    });
}

void OnFirstAreaFailed(const Ref<Object>&, framework::GameEventArgs& record) {
    map::MapViewRoot::isShowLoading = false;
    // The cast is to a reference, so a record of another type throws instead of giving null. Both
    // callers pass the result of a scene load: one as it fails, the other from the stored result.
    const auto& failure = dynamic_cast<const framework::LoadSceneFailureEventArgs&>(record);
    EndTheRun("The scene of the first area cannot be loaded: " + failure.ErrorMessage);
}

// A new player begins at that task: without it the story cannot start, and the tasks of the first area never come.
// A returning player's tasks come from the save.
void RequireFirstTask() {
    constexpr int task = progress::GameTaskManager::kNewPlayerTask;
    // Having task data is enough to pass; the table is only asked for a player who has none.
    if (progress::GameTaskManager::Instance().GetTaskData()) return;
    if (!tables::ConfTask::Get(task)) {
        throw Error(ErrorKind::KeyNotFound, fmt::format("ConfTask has no row of id {} that can be read.", task));
    }
}

// Without it nothing can be shown.
bool Required(auto&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Logged before the run is ended, so the log holds the error as well. The false tells the
        // caller to stop, which it has to do itself.
        Log::Exception(error);
        EndTheRun(error.what());
        return false;
    }
}

// The account has logged in on another device.
void OnKickedOff(net::S2CMessageBase&) {
    ui::TSUIExtensions::OpenUI("UIAccountConfirm");
    Sockets().CloseService(net::ConnectID::Game, false);
}

}  // namespace

void ProcedurePreload::Enter() {
    PublicTools::LaunchGameState("7", "Preload");
    // Paired with SetLogTimeEnd in OnScriptsLoaded, so the logged time covers this whole state up
    // to the loaded scripts.
    DatetimeHelper::SetLogTimeBegin();
    Guarded([] { net::TSServerConstExtension::Init(); });
    if (!Required([] { Client::ConfComponent->InitializeConfigDataComponent(); })) return;
    Guarded([] { ReSceneManager::Instance().Init(); });
    Guarded([] { Client::User->InitializeUserData(); });
    // Reads the task table, so it has to follow the loading of the config tables.
    if (!Required(RequireFirstTask)) return;
    LoadPlayer();
    // Not waited for here. ProcedureChangeScene checks how far the load has come and waits there
    // if it must.
    ProcedureTools::Instance().StartLoadFirstScene();
    // Taken and reset by the first ProcedureChangeScene, which then follows this load instead of
    // asking whether the scene is there.
    ProcedureTools::Instance().isFirstLoadingInGame = true;
    Guarded([] { map::AreaManager::Instance().init(); });
    UILoadingLogic::Instance()->NextStep();
    LoadScripts();
}

void ProcedurePreload::LoadScripts() {
    // Set before the call, since OnFailure uses it to tell an error in the steps before the
    // scripts from one after they were begun.
    m_isLoadingScripts = true;
    // An error thrown by the call itself ends the run here. One that comes later is reported
    // through the second callback, which ends it too.
    Required([this] { Client::HotFix->Initialize({this, &ProcedurePreload::OnScriptsLoaded}, &EndTheRun); });
}

// Each piece is optional: one that fails leaves the others to start.
void ProcedurePreload::OnScriptsLoaded() {
    Attempt([this] {
        UILoadingLogic::Instance()->NextStep();
        DatetimeHelper::SetLogTimeEnd("Orv ProcedurePreload.PreloadResources: ");
        Guarded([] { progress::ConditionManager::Instance().Init(); });
        Guarded(ui::AnimationCurveManager::Init);
        Guarded([] { Client::HotFix->OnEngineReady(""); });
        Guarded(platform::FaceBookSdkTools::Init);
        Guarded([] { platform::VekPComponent::Instance().Init(); });
        Guarded([] { ui::EmojiUtility::Instance().Init(); });
        Guarded([] { platform::QuorraComponent::Instance().Init(); });
        Guarded([] { platform::PerformanceQualityAdaptor::Instance().Init(); });
        // Set before the event is sent: if the event throws, OnFailure finds the flag true and
        // does not send it a second time.
        loadSuccess = true;
        FireScriptEvent(HotFixBridgeEvents::PROCEDURE_CHANGE_EVENT, "ProcedurePreload", this);
    });
}

// Once the bundle has run, the game goes on to the login.
void ProcedurePreload::OnFailure(const std::exception&) {
    // The failure came before the scripts were begun, so they are started now. OnScriptsLoaded
    // then carries the state on as usual.
    if (!m_isLoadingScripts) return LoadScripts();
    // The exchange lets OnUpdate move on and also shows whether the event was still to be sent.
    if (!std::exchange(loadSuccess, true))
        Guarded([this] { FireScriptEvent(HotFixBridgeEvents::PROCEDURE_CHANGE_EVENT, "ProcedurePreload", this); });
}

void ProcedurePreload::OnUpdate(float, float) {
    // The flag is set from a callback, and the state changes here on the next update.
    if (!loadSuccess) return;
    const bool isLevelEditor = engine::Scenes::Active().Name() == "EditorLevelScene";
    // Stored as a string because ProcedureChangeScene reads it back as one. It stays in the
    // owner's data, so a later login finds the same target scene.
    Owner().SetData("NextSceneId", std::string(isLevelEditor ? "EditorMainScene" : "Main"));
    Owner().SetData("CurSceneId", std::string(isLevelEditor ? "EditorLevelScene" : "Login"));
    ChangeState<ProcedureLogin>();
}

void ProcedureLogin::Enter() {
    // The value is absent on the first pass and counts as false. After ProcedureReLogin has set
    // it, this launch step is no longer reported.
    if (!Owner().GetData<bool>("ReLogin").value_or(false)) PublicTools::LaunchGameState("8", "Login");
    net::MessageHandler::RegisterMessageHandler(net::SCWsKickOffClient::MessageID, &OnKickedOff);
    // Captures nothing and goes through the client's procedure component, so it does not depend on
    // this state still being the current one when it is called.
    PublicTools::Instance().BackLoginProcedureLoginCallback = [] {
        Client::Procedure->ChangeState<ProcedureReLogin>();
    };
    // A server type without addresses, or a bad stored value, leaves the game offline.
    Guarded([] { Sockets().Init(); });
    Guarded([] { Client::User->OnLoginInit(); });
    Guarded([] { Client::User->StartHttpLogin(false); });
    Qel_Test::Log("登录状态切换到下一个状态:------------------------------------");
    // Reached even if the guarded steps above failed, so a player who cannot log in still gets
    // into the game.
    ChangeState<ProcedureChangeScene>();
}

void ProcedureLogin::Leave() { Sockets().SignInCallBack(net::NetCallBackType::OnError, nullptr); }

// An error outside the guarded steps leads to the same next state.
void ProcedureLogin::OnFailure(const std::exception&) { ChangeState<ProcedureChangeScene>(); }

void ProcedureChangeScene::Enter() {
    PublicTools::LaunchGameState("9", "ChangeScene");
    // A developer who plays levels only needs no house.
    Mode = devtools::DebugOptions::OnlyPlayLevel() ? 1 : 0;
    // The state can be entered again after a new login, so the result of the last pass has to be
    // cleared.
    m_IsChangeSceneComplete = false;
    if (Mode == 1) {
        m_IsChangeSceneComplete = true;
        return;
    }

    ProcedureTools& tools = ProcedureTools::Instance();
    // Reads and clears the flag in one step. On the first pass the load begun in preload is
    // followed through its state below; on later passes a scene that is still loaded is used as it
    // is, without another load.
    const bool isFirstLoad = std::exchange(tools.isFirstLoadingInGame, false);
    const std::string path = ScenePath(Owner().GetData<std::string>("NextSceneId").value_or(""));
    if (!isFirstLoad && Client::Scene->SceneIsLoaded(path)) {
        map::MapViewRoot::isShowLoading = false;
        return EnterFirstArea();
    }

    Qel_Test::Log("changescene：       " + ToText(tools.firstSceneLoadState()));
    switch (tools.firstSceneLoadState()) {
        // Starts the load and then waits for it just as if it had been running already.
        case GetResultType::NotLoad: tools.StartLoadFirstScene(); [[fallthrough]];
        case GetResultType::Loading:
            // The callbacks stand for both outcomes: success enters the area, failure ends the
            // run.
            return tools.SetOnLoadDoneCallBack([this](auto&, auto&) { EnterFirstArea(); }, &OnFirstAreaFailed);
        case GetResultType::LoadDone_Suc: return EnterFirstArea();
        case GetResultType::LoadDone_Fail:
            // The load failed before this state was entered, so its stored result is given to the
            // same handler that a live failure would reach.
            return OnFirstAreaFailed(tools.loadSceneDoneResult_obj(), *tools.loadSceneDoneResult_args());
        default: return;
    }
}

void ProcedureChangeScene::EnterFirstArea() {
    Attempt([this] {
        ReSceneManager::Instance().RefreshActiveSceneState(firstHouse);
        ReSceneManager::Instance().ReSetMapCamera(0);
    });
    // OnUpdate waits for this, so the scene state and the camera have been dealt with before the
    // next state begins.
    m_IsChangeSceneComplete = true;
}

void ProcedureChangeScene::OnUpdate(float, float) {
    // Mode is 1 when only levels are played and leads to the menu; 0 leads to the main game.
    if (m_IsChangeSceneComplete) Mode == 1 ? ChangeState<ProcedureMenu>() : ChangeState<ProcedureMain>();
}

void ProcedureChangeScene::OnLeave(bool /*isShutdown*/) {
    UILoadingLogic::Instance()->NextStep();
    LogTiming();
}

void ProcedureMain::Enter() {
    // Cleared for each entry, or a second login would find it true and OnEnterMainScene would
    // return without telling the scripts.
    m_hasEntered = false;
    PublicTools::LaunchGameState("10", "Main");
    // If the map is already there, the main scene is entered at once; otherwise the entry waits
    // for the map's notice.
    if (map::MapManager::IsMapLoadDone) return OnEnterMainScene();
    map::MapManager::SetOnMapAndActorLoadDone({this, &ProcedureMain::OnEnterMainScene});
}

void ProcedureMain::OnFailure(const std::exception&) {
    // An error before the entry must not leave the player waiting, so the main scene is entered
    // anyway. After it there is nothing left to make up for.
    if (!m_hasEntered) OnEnterMainScene();
}

void ProcedureMain::OnEnterMainScene() {
    // The map's notice and OnFailure can both lead here, and only the first of them gets through.
    if (std::exchange(m_hasEntered, true)) return;
    LogTiming();
    Log::Warning("Orv ProcedureMain.OnEnterMainScene: " + ToText(engine::Time::Realtime()));
    // Guarded apart from the next call, so an error in a script's handler does not keep
    // OnEnterMainGame from running.
    Guarded([this] { FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT, "", this); });
    Guarded([] { PublicTools::Instance().OnEnterMainGame(); });
}

void ProcedureMenu::OnEnter() {
    UILoadingLogic::Instance()->MoveToEnd(
        [self = Ref(this)] { FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT, "", self); });
}

void ProcedureReLogin::Enter() {
    countTime = 1;
    // The scripts hear of the new login before the socket callbacks are removed.
    FireScriptEvent(HotFixBridgeEvents::GOTO_RELOGINPROCEDURE_EVENT, "", this);
    Sockets().RemoverAllCallBack();
}

void ProcedureReLogin::OnUpdate(float, float) {
    // Tells ProcedureLogin that this is a repeated login. Nothing in these states sets it back to
    // false, so it holds for later passes too.
    Owner().SetData("ReLogin", true);
    ChangeState<ProcedureLogin>();
}

void DescribeGameProcedures(TypeRegistry& types) {
    types.NativeClass<ProcedurePreload, framework::Procedure>("ProcedurePreload");
    types.NativeClass<ProcedureLogin, framework::Procedure>("ProcedureLogin");
    types.NativeClass<ProcedureChangeScene, framework::Procedure>("ProcedureChangeScene");
    types.NativeClass<ProcedureMain, framework::Procedure>("ProcedureMain");
    types.NativeClass<ProcedureMenu, framework::Procedure>("ProcedureMenu");
    types.NativeClass<ProcedureReLogin, framework::Procedure>("ProcedureReLogin");
}

}  // namespace brannock::core
