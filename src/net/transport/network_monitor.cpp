/*
 * Samples the device's reachability once per update and turns a difference into an analytics entry
 * and a bus event. `StartMonite` takes the first sample and hooks up the logging of server hints,
 * so the updates after it compare with a real value.
 */
#include "net/transport/network_monitor.h"

#include "base/log.h"
#include "base/number.h"
#include "core/game_client.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/clan/pb_message_handler.h"
#include "net/transport/network_events.h"
#include "platform/analytics/bi_component.h"
#include "tables/general.h"

namespace brannock::net {
namespace {

// Whatever is wrong with its text or its row, the hint must still reach the scripts, which hear it after this.
void OnReceivedUniversalServerCode(const IMessage& message) {
    const auto& hint = static_cast<const SCHint&>(message);
    // An exception while looking up or formatting the text ends here instead of reaching the
    // dispatcher.
    Guarded([&] {
        const tables::ConfStr::Record row = tables::ConfStr::Get(hint.strid());
        if (!row) return Log::Warning("找不到服务器GameCode码：{}", hint.strid());
        // The parameters together are the one `{0}`.
        const std::vector<std::string> values(hint.param().begin(), hint.param().end());
        // Parameters "a" and "b" become "a, b", which fills `{0}` as a single value.
        const std::string parameters = Join(values, ", ");
        Log::Warning("收到服务器状态码：{}，内容为：{}", row->id,
                     FormatComposite(row->strContent, std::span(&parameters, 1)));
    });
}

}  // namespace

void NetworkMonitor::StartMonite() {
    m_networkReachabilityCode = static_cast<int>(engine::Application::Reachability());
    PBMessageHandler::RegisterMessageHandler(MsgId::SCHINT, &OnReceivedUniversalServerCode);
}

void NetworkMonitor::Update() {
    const int current = static_cast<int>(engine::Application::Reachability());
    // The new sample is stored before the test, so a change from 1 to 0 is reported in one update
    // and the next compares 0 with 0.
    const int previous = std::exchange(m_networkReachabilityCode, current);
    if (previous == -1 || current == previous) return;
    platform::BIComponent::LogCustomEvent("NetworkReachabilityChanged", "NetworkReachabilityChanged",
                                          {{"currentStatus", ToText(current)}, {"preStatus", ToText(previous)}});
    core::BrannockGameClient::Event->Fire(this, OnNetworkStatusChangedEventArgs::Create(current, previous));
}

}  // namespace brannock::net
