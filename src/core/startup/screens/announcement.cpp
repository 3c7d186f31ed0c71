/*
 * Shows the notice for a maintenance window and, from a minute before its end, asks the server for
 * its constants. The single notice is made on first use; Show fills in the window, and Update then
 * watches its end, sends the request and drives the sender's time-out and resends. Show has to
 * come before the first Update, because an end time still at 0 counts as long past and triggers
 * the request. Closing destroys the notice, and the next use makes a new one.
 */
#include "core/startup/screens/announcement.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "core/builtin_data_component.h"
#include "core/game_client.h"
#include "core/startup/screens/loading_screen.h"
#include "engine/frame.h"
#include "engine/scene/instantiate.h"
#include "net/account/server_constants.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_monitor.h"

namespace brannock::core {
namespace {

constexpr double kDay = 86'400, kAskBeforeEnd = 60;
// The server's times are not trusted to fit a calendar.
constexpr double kLatestTime = 253'402'128'000;
// In seconds. It is the sender's time-out, and also the pause before a resend when there is no
// network.
constexpr float kTimeout = 10;

double UnixNow() { return static_cast<double>(DeviceClock::UnixMilliseconds()) / 1000; }

}  // namespace

// The clock is read once, so both ends are compared with the same instant. A window whose end lies
// before its start never holds.
bool MaintenanceWindow::HoldsNow() const {
    const double now = UnixNow();
    return start <= now && now <= end;
}

// The first call needs a loading screen that has already woken, since the notice is placed under
// its transform.
UIAnnouncement& UIAnnouncement::Instance() {
    if (!s_instance) {
        s_instance = engine::Instantiate(*BrannockGameClient::BuiltinData->GetUIAnnouncement(),
                                         UILoadingLogic::Instance()->GetTransform());
    }
    return *s_instance;
}

// Hiding or asking must not create a notice, so this and GetVisible go to s_instance directly and
// not through Instance.
void UIAnnouncement::SetVisible(bool visible) {
    if (s_instance) s_instance->GetSceneObject().SetActive(visible);
}

bool UIAnnouncement::GetVisible() { return s_instance && s_instance->GetSceneObject().IsActiveSelf(); }

void UIAnnouncement::Show(double startTime, double endTime, const Action& onConfirm) {
    GetSceneObject().SetActive(true);
    m_enterCallBack = onConfirm;
    m_StartTime = startTime;
    m_EndTime = endTime;

    // It is the short window that gets the date.
    const char* pattern = endTime - startTime < kDay ? "M/d HH:mm" : "HH:mm";
    // The time is clamped while it is still a double, so the conversion to whole milliseconds
    // can't overflow: -5 becomes 0, and 1000.5 becomes 1000500.
    const auto text = [&](double time) {
        return DateTime::Local(TruncateToInt<int64_t>(Clamp(time, 0, kLatestTime) * 1000)).Format(pattern);
    };
    m_MessageText->SetText(FormatComposite(m_content, std::array{text(startTime), text(endTime)}));
}

void UIAnnouncement::OnConfirmButtonClick() {
    // Closing first means that a callback which calls Instance gets a new notice, not the one
    // being destroyed.
    Close();
    m_enterCallBack.CallIfSet();
}

void UIAnnouncement::Close() {
    GetSceneObject().SetActive(false);
    engine::Destroy(GetSceneObject());
    // An older notice that closes must not unset a newer one.
    if (s_instance.Get() == this) s_instance = nullptr;
}

void UIAnnouncement::Update() {
    // Once this constant is known there is nothing left to ask, and a pending resend is held back
    // too.
    if (net::TSServerConstExtension::HasConst("InMaintenance")) return;
    // With the end at 1000, the request goes out at 941, when 59 seconds are left, but not yet at
    // 940. A window that is already over gives a negative rest and also asks.
    if (!m_isRequestedConst && m_EndTime - UnixNow() < kAskBeforeEnd) {
        m_isRequestedConst = true;
        serverConstSender = MakeRef<net::HttpPostSender>(MakeRef<net::CSGetConst>(),
                                                         net::ReplyHandler(this, &UIAnnouncement::OnConstants),
                                                         Action(this, &UIAnnouncement::OnTimeout), kTimeout);
        return serverConstSender->Send();
    }
    if (!serverConstSender) return;
    serverConstSender->OnUpdate(engine::Time::Delta());
    // OnTimeout sets 0 with a network, so the resend goes at the next check, and 10 without one,
    // so it waits 10 seconds.
    if (m_timeToResend && (*m_timeToResend -= engine::Time::Delta()) <= 0) {
        // Emptied before the send, because a send without a network may time out at once and set a
        // new wait, which must survive.
        m_timeToResend.reset();
        serverConstSender->Send();
    }
}

// Without a network the time-out comes at once, so the wait is made here.
void UIAnnouncement::OnTimeout() { m_timeToResend = net::IsNetworkReachable() ? 0 : kTimeout; }

void UIAnnouncement::OnConstants(net::S2CMessageBase& reply) {
    // Without its sender, a resend that is due does not go.
    net::DestroySender(serverConstSender);
    // Other codes leave the constants alone. As m_isRequestedConst stays set, this notice does not
    // ask a second time.
    if (reply.ResponseCode() == 0) net::ApplyServerConstants(reply.As<net::SCGetConst>().data);
}

void UIAnnouncement::DropReferences() {
    // The sender's handlers are bound to this object, so it has to go when the object lets go of
    // its references.
    net::DestroySender(serverConstSender);
    m_enterCallBack = nullptr;
}

void DescribeAnnouncement(TypeRegistry& types) {
    types.NativeClass<UIAnnouncement, engine::Behaviour>("UIAnnouncement")
        .Field("m_TitleText", &UIAnnouncement::m_TitleText)
        .Field("m_MessageText", &UIAnnouncement::m_MessageText)
        .Field("m_ButtonSure", &UIAnnouncement::m_ButtonSure)
        .Field("m_content", &UIAnnouncement::m_content)
        .Method("OnConfirmButtonClick", &UIAnnouncement::OnConfirmButtonClick);
}

}  // namespace brannock::core
