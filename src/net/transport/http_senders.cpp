#include "net/transport/http_senders.h"

#include "core/game_client.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/transport/https_network_component.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"

namespace brannock::net {

IHttpSender::IHttpSender(ReplyHandler msgCallBack, Action timeoutCallBack, float timeout)
    : m_msgCallBack(std::move(msgCallBack)), m_timeoutCallBack(std::move(timeoutCallBack)), m_timeout(timeout) {}

void IHttpSender::Send() {
    if (!IsNetworkReachable()) return OnTimeout();
    m_state = State::Sending;
    m_leftTime = m_timeout;
    Transmit();
}

void IHttpSender::OnUpdate(float deltaTime) {
    if (m_state == State::Sending && m_leftTime > 0 && (m_leftTime -= deltaTime) <= 0) OnTimeout();
}

void IHttpSender::OnTimeout() {
    m_state = State::TimedOut;
    m_timeoutCallBack.CallIfSet();
}

void IHttpSender::GetMsg(S2CMessageBase& reply) {
    if (std::exchange(m_state, State::Done) != State::Done) m_msgCallBack.CallIfSet(reply);
}

void IHttpSender::Destroy() {
    m_msgCallBack = nullptr;
    m_timeoutCallBack = nullptr;
}

HttpPostSender::HttpPostSender(Ref<C2SMessageBase> message, ReplyHandler msgCallBack, Action timeoutCallBack,
                               float timeout)
    : IHttpSender(std::move(msgCallBack), std::move(timeoutCallBack), timeout), m_message(std::move(message)) {
    MessageHandler::RegisterMessageHandler(SCGetConst::MessageID, {this, &HttpPostSender::GetMsg});
}

void HttpPostSender::Transmit() { core::BrannockGameClient::NetworkConnection->SendMessage(m_message); }

void HttpPostSender::Destroy() {
    IHttpSender::Destroy();
    m_message = nullptr;
    MessageHandler::UnRegisterMessageHandler(SCGetConst::MessageID, {this, &HttpPostSender::GetMsg});
}

HttpGetSender::HttpGetSender(std::string url, ReplyHandler msgCallBack, Action timeoutCallBack, float timeout)
    : IHttpSender(std::move(msgCallBack), std::move(timeoutCallBack), timeout), m_url(std::move(url)) {}

void HttpGetSender::Transmit() {
    Abort();
    m_request = HTTPSNetworkComponent::CreateHttpRequest(m_url, engine::HttpMethod::Get);
    m_request->Send([self = Ref(this)](const auto& response) {
        if (response) self->GetMsg(*MessageParser::ParseMessage(response->body));
    });
}

void HttpGetSender::Abort() {
    if (const auto request = std::exchange(m_request, nullptr)) request->Abort();
}

void HttpGetSender::Destroy() {
    IHttpSender::Destroy();
    Abort();
}

}  // namespace brannock::net
