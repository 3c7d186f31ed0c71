#include "core/startup/procedure_run_scripts.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "framework/procedure_component.h"

namespace brannock::core {
namespace {

class ProcedureRunScripts : public framework::Procedure {
    void OnEnter() override {
        BrannockGameClient::HotFix->Initialize([] {
            BrannockGameClient::HotFix->OnEngineReady("");
            FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT);
        });
    }
};

}  // namespace

void DescribeProcedureRunScripts(TypeRegistry& types) {
    types.NativeClass<ProcedureRunScripts, framework::Procedure>("ProcedureRunScripts");
}

}  // namespace brannock::core
