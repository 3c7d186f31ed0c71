// Signing in with Apple. A scene of the game carries this component.
#pragma once

#include "engine/device/device.h"
#include "engine/scene/component.h"

namespace brannock::platform {

class AppleSDKTools final : public engine::Behaviour {
public:
    using LoginCallBack = Delegate<void(bool result, const std::string& authorizationCode, const std::string& userid,
                                        const std::string& token)>;

    // Absent until a scene has created it.
    static const Ref<AppleSDKTools>& Instance();

    // A failure, or a platform without this sign-in, calls back with false. A second call replaces a pending callback.
    void LoginApple(const LoginCallBack& loginCallBack);
    // Asks `tokenUrl` for a token, and tells whether it was granted.
    void SendTokenPost(const std::string& clientId, const std::string& clientSecret, Delegate<void(bool)> callback);

    std::string tokenUrl;

private:
    void Awake() override;
    void OnDestroy() override;

    void OnLoginAnswered(const engine::AppleLoginResult& result);
    void Fail(const std::string& error);

    LoginCallBack m_loginCallBack;
};

void DescribeAppleSignIn(TypeRegistry& types);

}  // namespace brannock::platform
