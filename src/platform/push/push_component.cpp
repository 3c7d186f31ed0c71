#include "platform/push/push_component.h"

#include "base/log.h"
#include "core/game_client.h"
#include "core/tools/public_tools.h"
#include "engine/device/device.h"
#include "engine/frame.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"

namespace brannock::platform {
namespace {

engine::PushMessaging& Messaging() { return *engine::Device().push; }

void OnFirebaseTokenHandler(net::S2CMessageBase& reply) {
    if (reply.ResponseCode() != net::REQUEST_SUCCESS) return Log::Info("FireBaseSingletonComponent 登录失败");
    Log::Info(reply.As<net::SCWsFirebaseToken>().success ? "FireBaseSingletonComponent token send relust : True"
                                                         : "FireBaseSingletonComponent token send failed !");
}

}  // namespace

void FireBaseSingletonComponent::Start() {
    const Ref self(this);
    Messaging().SetListener(
        {[self](const std::string& token) { engine::Post([self, token] { self->OnTokenReceived(token); }); },
         [self](const engine::PushMessage& message) {
             engine::Post([self, message] { self->OnMessageReceived(message); });
         }});
    Messaging().CheckDependencies({this, &FireBaseSingletonComponent::OnDependenciesChecked});
}

void FireBaseSingletonComponent::Destroy() {
    Messaging().SetListener({});
    net::MessageHandler::UnRegisterMessageHandler(net::SCWsFirebaseToken::MessageID, &OnFirebaseTokenHandler);
}

void FireBaseSingletonComponent::OnDependenciesChecked(bool isAvailable) {
    if (!isAvailable) return Log::Error("firebase initilaized failed");
    Messaging().RequestPermission({this, &FireBaseSingletonComponent::OnPermissionAnswered});
}

void FireBaseSingletonComponent::OnPermissionAnswered(bool completed) {
    if (!completed) return Log::Info("Request FirebaseMessing Permission failed");
    net::MessageHandler::RegisterMessageHandler(net::SCWsFirebaseToken::MessageID, &OnFirebaseTokenHandler);
    Messaging().RequestToken({this, &FireBaseSingletonComponent::OnTokenFetched});
}

void FireBaseSingletonComponent::OnTokenFetched(const OptionalText& token) {
    if (!token) return;
    SendCSWsFirebaseToken(*token);
    core::PublicTools::OpenGameBI(4);
}

// Whoever has the token can address this device, so it stays out of the log.
void FireBaseSingletonComponent::OnTokenReceived(const std::string& token) {
    Log::Info("FireBaseSingletonComponent.OnTokenReceived Token: ***");
    SendCSWsFirebaseToken(token);
}

void FireBaseSingletonComponent::SendCSWsFirebaseToken(const std::string& token) {
    Log::Info("FireBaseSingletonComponent.SendCSWsFirebaseToken Token: ***");
    const auto request = MakeRef<net::CSWsFirebaseToken>();
    request->token = token;
    core::BrannockGameClient::NetworkConnection->SendMessage(request);
}

void FireBaseSingletonComponent::OnMessageReceived(const engine::PushMessage& message) {
    isOnMessageReceived = !message.notification;
    Log::Info("FireBase Notification OnMessageReceived");
    if (const auto& alert = message.notification) {
        Log::Info("FireBase title: " + alert->title);
        Log::Info("FireBase body: " + alert->body);
        if (alert->channelId) Log::Info("FireBase android channel_id: " + *alert->channelId);
    }
    if (!message.from.empty()) Log::Info("FireBase from: " + message.from);
    if (message.link) Log::Info("FireBase link: " + *message.link);
    if (!message.data.empty()) Log::Info("FireBase data:");
    for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

}  // namespace brannock::platform
