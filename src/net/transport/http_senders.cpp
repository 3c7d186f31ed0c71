/*
 * Runs a request against a countdown and reports the outcome through two callbacks. `Send` starts
 * the clock and leaves the sending to the subclass's `Transmit`; `OnUpdate` counts down and a
 * reply enters through `GetMsg`. The post sender uses the shared network component and a
 * registered handler, while the get sender holds its own HTTP request and parses the response
 * itself.
 */
#include "net/transport/http_senders.h"

#include "core/game_client.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/transport/https_network_component.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"

namespace brannock::net {

IHttpSender::IHttpSender(ReplyHandler msgCallBack, Action timeoutCallBack, float timeout)
    : msgCallBack(std::move(msgCallBack)),
      timeoutCallBack(std::move(timeoutCallBack)),
      timeout(timeout),
      leftTime(timeout) {}

void IHttpSender::Send() {
    if (!IsNetworkReachable()) return OnTimeout();
    httpState = State::Sending;
    leftTime = timeout;
    Transmit();
}

// With a timeout of 1 and frames of 0.4 the rest is 0.6, 0.2, then below zero, and the third frame
// times out. A timeout of zero or less never ends here, because the second test returns first.
void IHttpSender::OnUpdate(float deltaTime) {
    if (httpState != State::Sending || leftTime <= 0 || (leftTime -= deltaTime) > 0) return;
    // Cleared before the callback, which may call `Send` again and so set a fresh countdown.
    leftTime = 0;
    OnTimeout();
}

void IHttpSender::OnTimeout() {
    httpState = State::TimedOut;
    timeoutCallBack.CallIfSet();
}

// `Done` is set before the callback runs, so a second reply is dropped, yet a `Send` from inside
// the callback keeps its new state.
void IHttpSender::GetMsg(S2CMessageBase& reply) {
    if (std::exchange(httpState, State::Done) != State::Done) msgCallBack.CallIfSet(reply);
}

void IHttpSender::Destroy() {
    msgCallBack = nullptr;
    timeoutCallBack = nullptr;
}

HttpPostSender::HttpPostSender(Ref<C2SMessageBase> message, ReplyHandler msgCallBack, Action timeoutCallBack,
                               float timeout)
    : IHttpSender(std::move(msgCallBack), std::move(timeoutCallBack), timeout), message(std::move(message)) {
    MessageHandler::RegisterMessageHandler(SCGetConst::MessageID, {this, &HttpPostSender::GetMsg});
}

void HttpPostSender::Transmit() { core::BrannockGameClient::NetworkConnection->SendMessage(message); }

void HttpPostSender::Destroy() {
    IHttpSender::Destroy();
    message = nullptr;
    MessageHandler::UnRegisterMessageHandler(SCGetConst::MessageID, {this, &HttpPostSender::GetMsg});
}

HttpGetSender::HttpGetSender(std::string url, ReplyHandler msgCallBack, Action timeoutCallBack, float timeout)
    : IHttpSender(std::move(msgCallBack), std::move(timeoutCallBack), timeout), m_Url(std::move(url)) {}

void HttpGetSender::Transmit() {
    Abort();
    messageRequest = HTTPSNetworkComponent::CreateHttpRequest(m_Url, engine::HttpMethod::Get);
    // The captured reference keeps the sender alive until the completion is let go. Without a
    // response nothing is reported here, and the countdown ends the wait.
    messageRequest->Send([self = Ref(this)](const auto& response) {
        if (response) self->GetMsg(*MessageParser::ParseMessage(response->body));
    });
}

void HttpGetSender::GetMsg(S2CMessageBase& reply) {
    Abort();
    IHttpSender::GetMsg(reply);
}

void HttpGetSender::Abort() {
    if (const auto request = std::exchange(messageRequest, nullptr)) request->Abort();
}

void HttpGetSender::Destroy() {
    IHttpSender::Destroy();
    Abort();
}

}  // namespace brannock::net
