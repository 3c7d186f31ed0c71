// The script host: it evaluates the game's bundle and calls the two entries that the bundle registers.
#pragma once

#include <memory>

#include "framework/framework_component.h"
#include "script/environment.h"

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
    void Update() override;
    void DropReferences() override;

    // `m_javascriptEnviornment` is the last. An earlier one stays alive, since its callbacks may still be registered.
    // The binding takes a script function for any declared callback type, so `RegisterAOTSignature` has nothing to
    // register; the bundle is loaded through the handle `Resource` (`m_resouceComponent`).
    std::vector<std::unique_ptr<script::Environment>> m_environments;
    Delegate<void(const std::string&)> m_onStartupCallback;
    Delegate<void(float, float)> m_onUpdateCallback;
    int debugPort = 50000;
};

void DescribeHotFixComponent(TypeRegistry& types);

}  // namespace brannock::core
