#include "platform/signin/apple_sdk_tools.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/web/http.h"
#include "platform/support/uri.h"

namespace brannock::platform {
namespace {

Ref<AppleSDKTools> g_instance;

const Ref<engine::AppleSignIn>& Manager() { return engine::Device().appleSignIn; }

void OnCredentialsRevoked(const std::string& message) { Log::Info("撤销用户凭证:    " + message); }

}  // namespace

const Ref<AppleSDKTools>& AppleSDKTools::Instance() { return g_instance; }

void AppleSDKTools::Awake() {
    g_instance = this;
    if (Manager()) Manager()->credentialsRevoked.Add(&OnCredentialsRevoked);
}

void AppleSDKTools::OnDestroy() {
    m_loginCallBack = {};
    if (Manager()) Manager()->credentialsRevoked.Remove(&OnCredentialsRevoked);
}

void AppleSDKTools::LoginApple(const LoginCallBack& loginCallBack) {
    m_loginCallBack = loginCallBack;
    if (!Manager()) return Fail("not supported on this platform");
    Manager()->LogIn({this, &AppleSDKTools::OnLoginAnswered});
}

void AppleSDKTools::OnLoginAnswered(const engine::AppleLoginResult& result) {
    if (result.error || !result.credential) return Fail(result.error.value_or("用户不对"));
    const auto& [userId, authorizationCode, identityToken] = *result.credential;
    m_loginCallBack.CallIfSet(true, std::string(AsText(authorizationCode)), userId, std::string(AsText(identityToken)));
}

void AppleSDKTools::Fail(const std::string& error) {
    Log::Info("apple登录失败:   " + error);
    m_loginCallBack.CallIfSet(false, "", "", "");
}

void AppleSDKTools::SendTokenPost(const std::string& clientId, const std::string& clientSecret,
                                  Delegate<void(bool)> callback) {
    const auto request = MakeRef<engine::HttpRequest>(engine::HttpMethod::Post, tokenUrl);
    request->AddHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetBody(fmt::format("client_id={}&client_secret={}&grant_type=authorization_code", FormValue(clientId),
                                 FormValue(clientSecret)));
    // The response carries tokens, and so is never logged.
    request->Send([request, callback](const std::optional<engine::HttpResponse>& response) {
        const bool succeeded = response && response->IsSuccess();
        const std::string error = response ? fmt::format("HTTP {}", response->status) : request->Failure();
        Log::Info(succeeded ? "解绑:     " : "解绑error:     " + error);
        callback.CallIfSet(succeeded);
    });
}

void DescribeAppleSignIn(TypeRegistry& types) {
    types.NativeClass<AppleSDKTools, engine::Behaviour>("AppleSDKTools").Field("tokenUrl", &AppleSDKTools::tokenUrl);
}

}  // namespace brannock::platform
