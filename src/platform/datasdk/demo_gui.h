// The data SDK's test panel: each button sends one sample event.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/panel.h"

namespace brannock::platform {

class DemoGui final : public engine::Behaviour {
public:
    static constexpr const char* kPanelTitle = "VekDSdk";

    static void Log1(const std::string& msg);
    // Since 1970-01-01 00:00 UTC: in seconds when the flag is set, otherwise in milliseconds.
    static int64_t GetTimeStamp(bool bflag);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

private:
    friend void DescribeDemoGui(TypeRegistry& types);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void DropReferences() override { m_panel = nullptr; }

    void AddControls();
    void SetConsent(bool isAgreed);

    std::string m_appId, m_appKey, m_signWay;
    // Authored for the iOS build, and not read.
    std::string m_iosAppId, m_iosAppKey, m_iosSignWay;
    // `toggleValue`.
    bool m_isAgreed = false;
    Ref<engine::Panel> m_panel = MakeRef<engine::Panel>(kPanelTitle);
};

void DescribeDemoGui(TypeRegistry& types);

}  // namespace brannock::platform
