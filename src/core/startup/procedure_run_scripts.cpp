#include "core/startup/procedure_run_scripts.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "data/config/config_data_component.h"
#include "framework/procedure_component.h"
#include "platform/ads/ads_component.h"
#include "platform/device/performance_adaptor.h"
#include "platform/payment/purchase_component.h"
#include "platform/signin/facebook_sdk_tools.h"

namespace brannock::core {
namespace {

class ProcedureRunScripts : public framework::Procedure {
    void OnEnter() override {
        platform::PerformanceQualityAdaptor::Instance().InitByLocalData();
        BrannockGameClient::ConfComponent->InitializeConfigDataComponent();
        BrannockGameClient::HotFix->Initialize([] {
            BrannockGameClient::HotFix->OnEngineReady("");
            platform::FaceBookSdkTools::Init();
            platform::VekPComponent::Instance().Init();
            platform::QuorraComponent::Instance().Init();
            platform::PerformanceQualityAdaptor::Instance().Init();
            FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT);
        });
    }
};

}  // namespace

void DescribeProcedureRunScripts(TypeRegistry& types) {
    types.NativeClass<ProcedureRunScripts, framework::Procedure>("ProcedureRunScripts");
}

}  // namespace brannock::core
