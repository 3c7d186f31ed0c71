// The maintenance notice. Towards the end of the window it asks for the server constants.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "net/transport/http_senders.h"

namespace brannock::core {

// In Unix seconds.
struct MaintenanceWindow {
    // Both ends included.
    bool HoldsNow() const;

    double start = 0, end = 0;
};

class UIAnnouncement : public engine::Behaviour {
public:
    // Made under the loading screen when there is none.
    static UIAnnouncement& Instance();
    static void SetVisible(bool visible);
    static bool GetVisible();

    void Show(double startTime, double endTime, const Action& onConfirm);
    void OnConfirmButtonClick();
    void Close();
    bool IsInMaintenance() const { return MaintenanceWindow{m_StartTime, m_EndTime}.HoldsNow(); }

private:
    friend void DescribeAnnouncement(TypeRegistry& types);

    void Update() override;
    void DropReferences() override;
    void OnConstants(net::S2CMessageBase& reply);
    void OnTimeout();

    // `_instance`.
    static inline Ref<UIAnnouncement> s_instance;

    // The template wires the confirm button to OnConfirmButtonClick, and gives the title its text.
    Ref<engine::MeshText> m_TitleText;
    Ref<engine::TextGraphic> m_MessageText;
    Ref<engine::Button> m_ButtonSure;
    // The message, with "{0}" for the start and "{1}" for the end.
    std::string m_content;
    // Shown in the zone offset of their own time, not that of `utc1970`.
    double m_StartTime = 0, m_EndTime = 0;
    Action m_enterCallBack;

    bool m_isRequestedConst = false;
    Ref<net::IHttpSender> serverConstSender;
    std::optional<float> m_timeToResend;
};

void DescribeAnnouncement(TypeRegistry& types);

}  // namespace brannock::core
