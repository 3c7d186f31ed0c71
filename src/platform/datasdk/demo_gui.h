// The data SDK's test panel: each button sends one sample event.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/panel.h"

namespace brannock::platform {

class DemoGui final : public engine::Behaviour {
public:
    static constexpr const char* kPanelTitle = "VekDSdk";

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
    bool m_isAgreed = false;
    Ref<engine::Panel> m_panel = MakeRef<engine::Panel>(kPanelTitle);
};

void DescribeDemoGui(TypeRegistry& types);

}  // namespace brannock::platform
