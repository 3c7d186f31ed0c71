// The help desk, opened under an identity by which support can find the player.
#pragma once

#include "core/services/global_service.h"
#include "engine/scene/component.h"

namespace brannock::platform {

// Sits on an inactive child of the service registry's object. The help desk initialises when that is first active.
class HelpDeskView final : public engine::Behaviour {
public:
    void Open();
    void Close();

    Action onInitialized;
    // The help desk's own screens, if they are another object.
    Ref<engine::SceneObject> ui;

private:
    void Start() override;
    void DropReferences() override { onInitialized = {}; }
};

class ZendeskComponent final : public core::GlobalService<ZendeskComponent> {
public:
    void Start() override;

    // The first call takes effect once the help desk has initialised.
    void SetZendeskActive(bool isActive);

private:
    void OpenZendesk();
    void TrySetUserIdentifier();

    // The help desk's scene object and main component, `m_zendeskObject` and `m_zendesk`, in one.
    Ref<HelpDeskView> m_view;
    std::string m_userIdentifier;
    bool m_isActive = false;
    bool m_isOpenPass = false;
};

void DescribeHelpDesk(TypeRegistry& types);

}  // namespace brannock::platform
