/*
 * Builds signed HTTP requests and carries JSON messages to the game server and back. `SendMessage`
 * posts the serialised text, the completion parses the body and queues the reply, and `Update`
 * hands it to the handlers, so they run in the frame's pump and not inside the completion. `Start`
 * has to come before the first reply, since it sets up the parser and empties the queue.
 */
#include "net/transport/https_network_component.h"

#include "base/codec.h"
#include "base/date_time.h"
#include "core/utils/debug_util.h"
#include "net/json/masking.h"
#include "net/json/message_parser.h"
#include "net/json/status_code.h"

namespace brannock::net {

Ref<engine::HttpRequest> HTTPSNetworkComponent::CreateHttpRequest(std::string url, engine::HttpMethod method) {
    const std::string& appId = core::GameConfig::Instance().Appid;
    // Read once, so that the header and the signature hold the same text; a second reading could
    // fall into the next second. App id 7, time 100 and key k are hashed as "7100k".
    const std::string time = ToText(DeviceClock::UnixSeconds()), session = GetUserSessionKey();
    const auto request = MakeRef<engine::HttpRequest>(method, std::move(url));
    request->AddHeader("Content-Type", "application/json");
    request->AddHeader("appid", appId);
    request->AddHeader("time", time);
    if (!session.empty()) request->AddHeader("session", session);
    // The deployment's signing key stands for the built-in `CLIENTSECURITYKEY`.
    request->AddHeader("sign", Md5(appId + time + core::Servers::Instance().signingKey));
    return request;
}

void HTTPSNetworkComponent::Start() {
    MessageParser::InitializeMessageParser();
    m_replies.Clear();
}

Ref<engine::HttpRequest> HTTPSNetworkComponent::CreateHttpRequest(engine::HttpMethod method, OptionalText uri) {
    const core::ServerType selected = core::GameConfig::Instance().serverType();
    if (m_serverKey != selected) m_serverKey = selected;
    return CreateHttpRequest(uri ? std::move(*uri) : url(), method);
}

const std::string& HTTPSNetworkComponent::url() {
    if (!m_url) m_url = core::GameConfig::Instance().GetServerUrl();
    return *m_url;
}

void HTTPSNetworkComponent::SendMessage(const C2SMessageBase& sendMessage) {
    const auto request = CreateHttpRequest(engine::HttpMethod::Post);
    request->SetBody(sendMessage.Serialize());
    request->Send(engine::HttpRequest::Completion(this, &HTTPSNetworkComponent::OnReceivedMessage));
}

void HTTPSNetworkComponent::OnReceivedMessage(const std::optional<engine::HttpResponse>& response) {
    if (!response) return;
    core::Qel_Test::Log(
        fmt::format("接收到http消息:      {}      {}", MaskCredentials(response->body), ToText(response->isTimedOut)));
    Ref<S2CMessageBase> reply = MessageParser::ParseMessage(response->body);
    // A timed-out response overrides whatever code its body held, so handlers see the time-out
    // even if the text parsed as a success. This has to precede the push, which gives the reply
    // away.
    if (response->isTimedOut) reply->SetResponseCode(ERROR_CODE_HTTP_OVERTIME);
    m_replies.Push(std::move(reply));
}

}  // namespace brannock::net
