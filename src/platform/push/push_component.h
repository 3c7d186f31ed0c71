// Push messaging: fetches the device's token for the game server, and notes the messages that arrive.
#pragma once

#include "base/text.h"
#include "core/services/global_service.h"

namespace brannock::engine {
struct PushMessage;
}

namespace brannock::platform {

class FireBaseSingletonComponent final : public core::GlobalService<FireBaseSingletonComponent> {
public:
    void Start() override;
    void Destroy() override;

    // The last message was one of data only.
    bool isOnMessageReceived = false;

private:
    void OnDependenciesChecked(bool isAvailable);
    void OnPermissionAnswered(bool completed);
    void OnTokenFetched(const OptionalText& token);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const engine::PushMessage& message);
    void SendCSWsFirebaseToken(const std::string& token);
};

}  // namespace brannock::platform
