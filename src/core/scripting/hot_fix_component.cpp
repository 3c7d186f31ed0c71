/*
 * Starts the script engine on the game's bundle and drives it once per update. In editor resource
 * mode the scripts are read from an output folder on disk with a debug port; otherwise the bundle
 * is loaded as an asset and its text is kept in a dictionary that the module loader shares. Both
 * ways end in `Run`, which builds the environment, evaluates the entry module and then calls back.
 * `Start` has to come before `Initialize`, since it fetches the resource component that loads the
 * bundle.
 */
#include "core/scripting/hot_fix_component.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/script_loaders.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "framework/resource_component.h"

namespace brannock::core {
namespace {

constexpr int kNoDebugger = -1;
// Cut from the asset's name to give the module's key:
// "Assets/Brannock/Res/TSScripts/GameMain.js.txt" becomes "GameMain.js.txt", the name that the
// entry line requires.
constexpr const char* kScriptFolder = "Assets/Brannock/Res/TSScripts/";

}  // namespace

void HotFixComponent::Start() {
    m_resouceComponent = framework::GetFrameworkComponent<framework::ResourceComponent>();
    FrameworkComponent::Start();
}

// In editor mode everything, the callback included, happens before this returns. Otherwise the
// outcome arrives through the load's callbacks.
void HotFixComponent::Initialize(const Action& callback, const Delegate<void(const std::string&)>& onFailure) {
    m_scriptDict->clear();
    if (BrannockGameClient::Base->EditorResourceMode()) {
        const Path folder = engine::Assets::Folders().front() / ".." / "BrannockScriptProj" / "output";
        return Run(std::make_shared<EditorModeScriptLoader>(folder), debugPort, "require('GameMain.js')", callback,
                   onFailure);
    }

    // The captured reference keeps this component alive until the load has answered.
    const auto onLoaded = [self = Ref(this), callback, onFailure](
                              const std::string& name, const Ref<engine::EngineObject>& asset, float, const Value&) {
        (*self->m_scriptDict)[ReplaceAll(name, kScriptFolder, "")] = asset.As<engine::TextAsset>()->Text();
        // The asset is released only after its text has been put in the dictionary.
        self->m_resouceComponent->UnloadAsset(asset);
        self->Run(std::make_shared<HotFixScriptLoader>(self->m_scriptDict), kNoDebugger, "require('GameMain.js.txt')",
                  callback, onFailure);
    };
    const auto onFailed = [onFailure](const std::string& name, framework::LoadResourceStatus, const std::string& reason,
                                      const Value&) {
        const std::string text = fmt::format("The script bundle '{}' cannot be loaded: {}", name, reason);
        onFailure ? onFailure(text) : Log::Error(text);
    };
    m_resouceComponent->LoadAsset(SCRIPT_ASSET_PATH, nullptr, {onLoaded, onFailed});
}

void HotFixComponent::Run(std::shared_ptr<script::IModuleLoader> loader, int port, const char* entry,
                          const Action& callback, const Delegate<void(const std::string&)>& onFailure) {
    // Moving the old environment out leaves the member null. If the new one cannot be constructed
    // it stays null, and `Update` and `CollectGarbage` skip it.
    if (m_javascriptEnviornment) m_replacedEnvironments.push_back(std::move(m_javascriptEnviornment));
    try {
        m_javascriptEnviornment = std::make_unique<script::Environment>(std::move(loader), port);
    } catch (const std::exception& error) {
        // Without a script engine nothing can be shown (a machine whose address space is too small for it).
        if (!onFailure) throw;
        return onFailure(error.what());
    }
    // After a failed evaluation the new environment stays in place and is still ticked, but
    // `callback` is not called.
    try {
        m_javascriptEnviornment->Eval(entry, "chunk");
    } catch (const std::exception& error) {
        if (!onFailure) throw;
        // Reported once, in the line that ends the run.
        return onFailure(
            fmt::format("The script bundle '{}' cannot be evaluated: {}", SCRIPT_ASSET_PATH, error.what()));
    }
    callback.CallIfSet();
}

void HotFixComponent::CollectGarbage() {
    if (m_javascriptEnviornment) m_javascriptEnviornment->CollectGarbage();
}

void HotFixComponent::Update() {
    if (m_javascriptEnviornment) m_javascriptEnviornment->Tick();
    m_onUpdateCallback.CallIfSet(engine::Time::Delta(), engine::Time::Now());
}

// The script's delegates are let go before the environments they may lead into are destroyed.
void HotFixComponent::DropReferences() {
    m_onStartupCallback = nullptr;
    m_onUpdateCallback = nullptr;
    m_scriptDict->clear();
    m_replacedEnvironments.clear();
    m_javascriptEnviornment = nullptr;
}

// Scripts are not offered `onFailure`, so for their calls a failed load is logged and a failed
// evaluation is thrown.
void DescribeHotFixComponent(TypeRegistry& types) {
    types.CallbackParameters<Delegate<void(float, float)>>({"deltaTime", "time"});
    types.Class<HotFixComponent, framework::FrameworkComponent>("HotFixComponent")
        .Field("debugPort", &HotFixComponent::debugPort)
        .Method("Initialize", [](HotFixComponent& self, const Action& callback) { self.Initialize(callback); },
                {"callback"}, {nullptr})
        .Method("SetScriptStartup", &HotFixComponent::SetScriptStartup, {"startupCallback"})
        .Method("SetScriptUpdate", &HotFixComponent::SetScriptUpdate, {"updateCallback"})
        .Method("OnEngineReady", &HotFixComponent::OnEngineReady, {"userData"});
}

}  // namespace brannock::core
