#include "core/startup/procedure_run_scripts.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "data/config/config_data_component.h"
#include "data/player/data_manager.h"
#include "data/storage/migrations.h"
#include "data/storage/storage_component.h"
#include "framework/procedure_component.h"
#include "map/camera/area_manager.h"
#include "map/house/map_manager.h"
#include "platform/ads/ads_component.h"
#include "platform/device/performance_adaptor.h"
#include "platform/payment/purchase_component.h"
#include "platform/signin/facebook_sdk_tools.h"
#include "progress/conditions/condition_manager.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"
#include "ui/tweens/curve_motion.h"
#include "ui/widgets/emoji.h"

namespace brannock::core {
namespace {

void LoadPlayer() {
    data::StorageComponent& storage = *BrannockGameClient::LocalStorage;
    auto& account = data::Saved<data::StorageAccountInfo>();
    storage.InitializeUserStorage(account.Uid());

    auto& user = data::Saved<data::StorageUserInfo>();
    data::DataManager::CUserInfo = MakeRef<progress::C_UserInfo>(user);
    progress::Player().Init();
    progress::BagMananger::Instance().Init(user.goodsCount().Entries());
    if (account.Uid() == 0 && storage.LocalVersion() == 0) {
        account.StorageVersion.Set(GameConfig::Instance().StorageDataTargetVersion);
        progress::Player().SetUserDefaultData();
    }
    user.IsDebug.Set(GameConfig::Instance().DebugEnable());
}

void RestoreTasks() {
    auto& tasks = progress::GameTaskManager::Instance();
    if (!tasks.GetTaskData()) return tasks.InitWhitFirstTask();
    tasks.Init();
    tasks.OnTaskLocalDataChange(true);
}

// Announces the main scene once the house stands, or has failed to.
void EnterHouse() {
    const auto announce = [](auto&&...) { FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT); };
    const auto enter = [](auto&&...) {
        ReSceneManager::Instance().RefreshActiveSceneState(0);
        ReSceneManager::Instance().ReSetMapCamera(0);
    };
    map::MapManager::SetOnMapAndActorLoadDone(announce);
    const bool isLoading = Guarded([&] {
        ReSceneManager::Instance().Init();
        map::AreaManager::Instance().init();
        ReSceneManager::Instance().LoadScene(0, {}, enter, announce);
    });
    if (!isLoading) announce();
}

class ProcedureRunScripts : public framework::Procedure {
    void OnEnter() override {
        platform::PerformanceQualityAdaptor::Instance().InitByLocalData();
        BrannockGameClient::ConfComponent->InitializeConfigDataComponent();
        LoadPlayer();
        // Tables that do not fit the save must not keep the scripts from starting.
        Guarded([] {
            RestoreTasks();
            data::UpdateStorageDataManager::UpdateData();
        });
        BrannockGameClient::HotFix->Initialize([] {
            progress::ConditionManager::Init();
            ui::AnimationCurveManager::Init();
            BrannockGameClient::HotFix->OnEngineReady("");
            platform::FaceBookSdkTools::Init();
            platform::VekPComponent::Instance().Init();
            ui::EmojiUtility::Instance().Init();
            platform::QuorraComponent::Instance().Init();
            platform::PerformanceQualityAdaptor::Instance().Init();
            EnterHouse();
        });
    }

    void OnUpdate(float, float) override {
        if (const auto& player = data::DataManager::CUserInfo) player->Update();
    }
};

}  // namespace

void DescribeProcedureRunScripts(TypeRegistry& types) {
    types.NativeClass<ProcedureRunScripts, framework::Procedure>("ProcedureRunScripts");
}

}  // namespace brannock::core
