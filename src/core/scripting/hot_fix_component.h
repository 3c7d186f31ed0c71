// The script host: it evaluates the game's bundle and calls the two entries that the bundle registers.
#pragma once

#include <memory>

#include "core/scripting/script_loaders.h"
#include "framework/framework_component.h"
#include "script/environment.h"

namespace brannock::framework {
class ResourceComponent;
}

namespace brannock::core {

class HotFixComponent : public framework::FrameworkComponent {
public:
    static constexpr const char* SCRIPT_ASSET_PATH = "Assets/Brannock/Res/TSScripts/GameMain.js.txt";

    // Calls back once the bundle has been evaluated. If it cannot be loaded or evaluated, `onFailure` hears why, or
    // without one the error is logged.
    void Initialize(const Action& callback, const Delegate<void(const std::string&)>& onFailure = nullptr);

    void SetScriptStartup(Delegate<void(const std::string&)> startupCallback) {
        m_onStartupCallback = std::move(startupCallback);
    }
    // The entry takes the frame's delta time and the time since the start.
    void SetScriptUpdate(Delegate<void(float, float)> updateCallback) {
        m_onUpdateCallback = std::move(updateCallback);
    }
    void OnEngineReady(const std::string& userData) { m_onStartupCallback.CallIfSet(userData); }

    void CollectGarbage();

private:
    friend void DescribeHotFixComponent(TypeRegistry& types);

    void Run(std::shared_ptr<script::IModuleLoader> loader, int port, const char* entry, const Action& callback,
             const Delegate<void(const std::string&)>& onFailure);
    void Start() override;
    void Update() override;
    void DropReferences() override;

    std::unique_ptr<script::Environment> m_javascriptEnviornment;
    const std::shared_ptr<ScriptDict> m_scriptDict = std::make_shared<ScriptDict>();
    Delegate<void(float, float)> m_onUpdateCallback;
    Delegate<void(const std::string&)> m_onStartupCallback;
    Ref<framework::ResourceComponent> m_resouceComponent;
    int debugPort = 50000;
    // Those that a later `Initialize` replaced. They are not disposed, since their callbacks may still be registered.
    std::vector<std::unique_ptr<script::Environment>> m_replacedEnvironments;
};

void DescribeHotFixComponent(TypeRegistry& types);

}  // namespace brannock::core
