/*
 * Brings up an editing scene in two states. The first prepares the resources, then loads the
 * config tables and sets up exception logging; the second starts the scripts and, after a short
 * delay, tells them that the engine is ready and the main scene entered. Callbacks only set a
 * flag, and the change of state is made from OnUpdate.
 */
#include "core/startup/editor_procedures.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/resources/resource_loader.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "core/services/exception_handling.h"
#include "data/config/config_data_component.h"
#include "framework/procedure_component.h"
#include "framework/resource_component.h"
#include "progress/conditions/condition_manager.h"
#include "ui/tweens/curve_motion.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;

class EditorProcedureMain : public framework::Procedure {
    void OnEnter() override {
        Client::HotFix->Initialize({});
        // Set anew on each entry, which arms the countdown in OnUpdate.
        delayInitializeTime = 1;
        progress::ConditionManager::Instance().Init();
        ui::AnimationCurveManager::Init();
    }

    // The "1" tells the scripts that this is an editing scene.
    void OnUpdate(float elapseSeconds, float) override {
        // With steps of 0.4 the rest goes 0.6, 0.2, -0.2, and the third update passes. The value
        // then stays below 0, so the first test stops later updates and the events are sent once
        // per entry.
        if (delayInitializeTime < 0 || (delayInitializeTime -= elapseSeconds) >= 0) return;
        Client::HotFix->OnEngineReady("1");
        FireScriptEvent(HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT, "1", this);
    }

    // Below 0 once it has run out, which stands for `isOn`.
    float delayInitializeTime = 0;
};

// In updatable mode it goes no further.
class EditorProcedureInitResources : public framework::Procedure {
    void OnEnter() override {
        EngineCoreBridgeComponent::Instance().Start();
        m_InitResourcesComplete = false;
        // The editor's own resources need no preparing, so the next step follows at once.
        if (Client::Base->EditorResourceMode()) return OnResourcesReady();
        if (Client::Resource->Mode() != framework::ResourceMode::Package) return;
        Client::Resource->InitResources({this, &EditorProcedureInitResources::OnResourcesReady});
    }

    void OnResourcesReady() {
        Client::ConfComponent->InitializeConfigDataComponent();
        ExceptionHandling::SetupExceptionHandling();
        // Set last: if loading the tables throws, the flag stays false and the main state is not
        // entered.
        m_InitResourcesComplete = true;
    }

    void OnUpdate(float, float) override {
        if (m_InitResourcesComplete) Owner().ChangeState<EditorProcedureMain>();
    }

    bool m_InitResourcesComplete = false;
};

}  // namespace

void DescribeEditorProcedures(TypeRegistry& types) {
    types.NativeClass<EditorProcedureInitResources, framework::Procedure>("EditorProcedureInitResources");
    types.NativeClass<EditorProcedureMain, framework::Procedure>("EditorProcedureMain");
}

}  // namespace brannock::core
