/*
 * Opens and closes the help desk on behalf of scripts. SetZendeskActive notes the wish and
 * activates the view's object; the first time, this leads to HelpDeskView::Start, which
 * initialises the help desk and reports back through onInitialized to OpenZendesk. That sets the
 * player's identity, carries out the latest wish and lets later calls act directly.
 */
#include "platform/support/help_desk.h"

#include "base/log.h"
#include "core/game_client.h"
#include "core/services/global_singleton_component.h"
#include "core/startup/version_helper.h"
#include "engine/application.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "net/account/user_component.h"
#include "platform/sdkframe/describe_service.h"

namespace brannock::platform {
namespace {

engine::HelpDesk& HelpDesk() { return *engine::Device().helpDesk; }

}  // namespace

void HelpDeskView::Start() {
    HelpDesk().Initialize([self = Ref(this)] {
        if (self) self->onInitialized.CallIfSet();
    });
}

void HelpDeskView::Open() {
    GetSceneObject().SetActive(true);
    if (ui) ui->SetActive(true);
    HelpDesk().OpenHelpCenter();
}

void HelpDeskView::Close() {
    HelpDesk().Close();
    GetSceneObject().SetActive(false);
}

void ZendeskComponent::Start() {
    const auto registry = framework::GetFrameworkComponent<core::GlobalSingletonComponent>();
    // The argument true takes in inactive children, which is where the view waits until its first
    // use.
    m_view = registry ? registry->GetSceneObject().GetComponentInChildren<HelpDeskView>(true) : nullptr;
    if (m_view) m_view->onInitialized = {this, &ZendeskComponent::OpenZendesk};
}

void ZendeskComponent::SetZendeskActive(bool isActive) {
    m_isActive = isActive;
    m_view->GetSceneObject().SetActive(true);
    // Before initialisation only the wish is kept: true followed by false ends with the view
    // closed once the help desk is ready.
    if (m_isOpenPass) OpenZendesk();
}

void ZendeskComponent::TrySetUserIdentifier() {
    using Client = core::BrannockGameClient;
    // An identity is set only once, and only when the account is known. Until then each
    // OpenZendesk tries again.
    if (!HelpDesk().IsInitialized() || !HelpDesk().UserName().empty()) return;
    if (!Client::User || !Client::User->HasAccountInfo()) return;
    // Uid 42 on Android with version 1.2 and internal version 7 gives 42_Android_1.2(7).
    m_userIdentifier = fmt::format("{}_{}_{}({})", Client::User->GetUID(), engine::Device().hardware.platform,
                                   engine::Application::Version(), core::BrannockVersionHelper::InternalGameVersion);
    Log::Info("客服中心： " + m_userIdentifier);
    HelpDesk().SetAnonymousIdentity("", m_userIdentifier);
}

void ZendeskComponent::OpenZendesk() {
    TrySetUserIdentifier();
    m_isActive ? m_view->Open() : m_view->Close();
    m_isOpenPass = true;
}

void DescribeHelpDesk(TypeRegistry& types) {
    types.NativeClass<HelpDeskView, engine::Behaviour>("HelpDeskView").Field("ui", &HelpDeskView::ui);
    DescribeService<ZendeskComponent>(types, "ZendeskComponent")
        .Static("GetInstance", &ZendeskComponent::Instance)
        .Method("SetZendeskActive", &ZendeskComponent::SetZendeskActive, {"isActive"});
}

}  // namespace brannock::platform
