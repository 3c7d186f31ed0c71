// Signed JSON requests to the game server, whose replies go to the handlers of their names.
#pragma once

#include "core/config/game_config.h"
#include "core/services/global_service.h"
#include "engine/web/http.h"
#include "net/account/login_state.h"
#include "net/json/message_handler.h"

namespace brannock::net {

// The facade makes it and drives it; it is not a registered service.
class HTTPSNetworkComponent final : public Object, public core::IGlobalSingletonComponent {
public:
    // A request with the signed headers and the session, for the caller to send and await.
    static Ref<engine::HttpRequest> CreateHttpRequest(std::string url, engine::HttpMethod method);
    // The same to `uri`, or to `url` without one, noting the selected server type. Its completion,
    // `OnReceivedMessage`, is given when it is sent.
    Ref<engine::HttpRequest> CreateHttpRequest(engine::HttpMethod method, OptionalText uri = std::nullopt);
    // "" while there is no session.
    static std::string GetUserSessionKey() { return LoginState::Instance().GetSessionKey(); }
    // The game server's address, resolved on first use and kept, whichever server type is selected later.
    const std::string& url();

    void Initialize() override {}
    // Builds the parser's table of reply classes.
    void Start() override;
    void Update() override { m_replies.Dispatch(); }
    void Destroy() override {}
    void OnPause(bool) override {}

    // Posts the request, serialised now, to `url`.
    void SendMessage(const C2SMessageBase& sendMessage);
    // A request that ends without a response has no reply. A body is read whatever its status: one that is no reply
    // fails to parse, and the HTTP client has logged the status.
    void OnReceivedMessage(const std::optional<engine::HttpResponse>& response);

private:
    OptionalText m_url;
    // The selected server type that the last request found changed. Nothing reads it.
    std::optional<core::ServerType> m_serverKey;
    // `m_responseMessageQueue`.
    ReplyQueue m_replies;
};

}  // namespace brannock::net
