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
    // Does nothing, and never calls back.
    void UnLoginApple(const Delegate<void(bool)>& callback);
    // Asks `tokenUrl` for a token, and tells whether it was granted.
    void SendTokenPost(const std::string& clientId, const std::string& clientSecret, Delegate<void(bool)> callback);

    std::string tokenUrl;

private:
    void Awake() override;
    // The manager answers only when it is pumped.
    void Update() override;
    void OnDestroy() override;
    void DropReferences() override { _appleSignInManager = nullptr; }

    void OnLoginAnswered(const engine::AppleLoginResult& result);
    void Fail(const std::string& error);

    // Present only where the platform has this sign-in.
    Ref<engine::AppleSignIn> _appleSignInManager;
    LoginCallBack _LoginCallBack;
};

void DescribeAppleSignIn(TypeRegistry& types);

}  // namespace brannock::platform
