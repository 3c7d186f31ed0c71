// Signed JSON requests to the game server, whose replies go to the handlers of their names.
#pragma once

#include "engine/web/http.h"
#include "net/account/login_state.h"
#include "net/json/message_handler.h"

namespace brannock::net {

class HTTPSNetworkComponent final : public Object {
public:
    // A request with the signed headers and the session, for the caller to send.
    static Ref<engine::HttpRequest> CreateHttpRequest(std::string url, engine::HttpMethod method);
    // Whether the response's body is a reply to parse: its status is a success, even if its time-out cut it.
    static bool IsReply(const std::optional<engine::HttpResponse>& response) {
        return response && response->status / 100 == 2;
    }
    // "" while there is no session.
    static std::string GetUserSessionKey() { return LoginState::Instance().GetSessionKey(); }

    // The facade's steps of this transport; it is not a registered service.
    void Initialize() {}
    // Builds the parser's table of reply classes.
    void Start();
    void Update() { m_replies.Dispatch(); }
    void Destroy() {}
    void OnPause(bool) {}

    // `body` is the message serialised. A request that ends without a response, or with a status that is not a
    // success, has no reply.
    void SendMessage(const C2SMessageBase& message, std::string body);

private:
    void OnReceivedMessage(const engine::HttpResponse& response);

    // Kept from the first request, whichever server type is selected later; so `m_serverKey` is not kept.
    OptionalText m_url;
    // `m_responseMessageQueue`.
    ReplyQueue m_replies;
};

}  // namespace brannock::net
