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

}  // namespace

void HotFixComponent::Initialize(const Action& callback, const Delegate<void(const std::string&)>& onFailure) {
    if (BrannockGameClient::Base->EditorResourceMode()) {
        const Path folder = engine::Assets::Folders().front() / ".." / "BrannockScriptProj" / "output";
        return Run(std::make_shared<EditorModeScriptLoader>(folder), debugPort, "require('GameMain.js')", callback,
                   onFailure);
    }

    const auto onLoaded = [self = Ref(this), callback, onFailure](
                              const std::string& name, const Ref<engine::EngineObject>& asset, float, const Value&) {
        const auto loader = std::make_shared<HotFixScriptLoader>();
        loader->Add(Path(name).filename(), asset.As<engine::TextAsset>()->Text());
        BrannockGameClient::Resource->UnloadAsset(asset);
        self->Run(loader, kNoDebugger, "require('GameMain.js.txt')", callback, onFailure);
    };
    const auto onFailed = [onFailure](const std::string& name, framework::LoadResourceStatus, const std::string& reason,
                                      const Value&) {
        const std::string text = fmt::format("The script bundle '{}' cannot be loaded: {}", name, reason);
        onFailure ? onFailure(text) : Log::Error(text);
    };
    BrannockGameClient::Resource->LoadAsset(SCRIPT_ASSET_PATH, nullptr, {onLoaded, onFailed});
}

void HotFixComponent::Run(std::shared_ptr<script::IModuleLoader> loader, int port, const char* entry,
                          const Action& callback, const Delegate<void(const std::string&)>& onFailure) {
    auto& environment = m_environments.emplace_back(std::make_unique<script::Environment>(std::move(loader), port));
    try {
        environment->Eval(entry, "chunk");
    } catch (const std::exception& error) {
        if (!onFailure) throw;
        Log::Exception(error);
        return onFailure(
            fmt::format("The script bundle '{}' cannot be evaluated: {}", SCRIPT_ASSET_PATH, error.what()));
    }
    callback.CallIfSet();
}

void HotFixComponent::CollectGarbage() {
    if (!m_environments.empty()) m_environments.back()->CollectGarbage();
}

void HotFixComponent::Update() {
    if (!m_environments.empty()) m_environments.back()->Tick();
    m_onUpdateCallback.CallIfSet(engine::Time::Delta(), engine::Time::Now());
}

void HotFixComponent::DropReferences() {
    m_onStartupCallback = nullptr;
    m_onUpdateCallback = nullptr;
    m_environments.clear();
}

void DescribeHotFixComponent(TypeRegistry& types) {
    types.Class<HotFixComponent, framework::FrameworkComponent>("HotFixComponent")
        .Field("debugPort", &HotFixComponent::debugPort)
        .Method("Initialize", [](HotFixComponent& self, const Action& callback) { self.Initialize(callback); },
                {nullptr})
        .Method("SetScriptStartup", &HotFixComponent::SetScriptStartup)
        .Method("SetScriptUpdate", &HotFixComponent::SetScriptUpdate)
        .Method("OnEngineReady", &HotFixComponent::OnEngineReady);
}

}  // namespace brannock::core
