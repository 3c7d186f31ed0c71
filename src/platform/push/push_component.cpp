#include "platform/push/push_component.h"

#include "base/log.h"
#include "engine/device/device.h"
#include "engine/frame.h"

namespace brannock::platform {
namespace {

engine::PushMessaging& Messaging() { return *engine::Device().push; }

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

void FireBaseSingletonComponent::Destroy() { Messaging().SetListener({}); }

void FireBaseSingletonComponent::OnDependenciesChecked(bool isAvailable) {
    if (!isAvailable) return Log::Error("firebase initilaized failed");
    Messaging().RequestPermission({this, &FireBaseSingletonComponent::OnPermissionAnswered});
}

void FireBaseSingletonComponent::OnPermissionAnswered(bool completed) {
    if (!completed) return Log::Info("Request FirebaseMessing Permission failed");
    Messaging().RequestToken({this, &FireBaseSingletonComponent::OnTokenFetched});
}

void FireBaseSingletonComponent::OnTokenFetched(const OptionalText& token) {
    if (token) SendCSWsFirebaseToken(*token);
}

// Whoever has the token can address this device, so it stays out of the log.
void FireBaseSingletonComponent::OnTokenReceived(const std::string& token) {
    Log::Info("FireBaseSingletonComponent.OnTokenReceived Token: ***");
    SendCSWsFirebaseToken(token);
}

void FireBaseSingletonComponent::SendCSWsFirebaseToken(const std::string& /*token*/) {
    Log::Info("FireBaseSingletonComponent.SendCSWsFirebaseToken Token: ***");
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
