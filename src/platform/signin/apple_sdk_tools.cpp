/*
 * Carries one sign-in at a time: LoginApple stores the script's callback and starts the manager's
 * login, Update pumps the manager, and OnLoginAnswered turns the answer into one call of that
 * callback. Awake has to run first, because it fetches the manager and publishes the instance.
 * SendTokenPost stands apart from this and uses only tokenUrl.
 */
#include "platform/signin/apple_sdk_tools.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/web/http.h"
#include "platform/support/uri.h"

namespace brannock::platform {
namespace {

Ref<AppleSDKTools> instance;

void OnCredentialsRevoked(const std::string& message) { Log::Info("撤销用户凭证:    " + message); }

}  // namespace

const Ref<AppleSDKTools>& AppleSDKTools::Instance() { return instance; }

void AppleSDKTools::Awake() {
    // The latest component to wake is the one that Instance returns.
    instance = this;
    _appleSignInManager = engine::Device().appleSignIn;
    if (_appleSignInManager) _appleSignInManager->credentialsRevoked.Add(&OnCredentialsRevoked);
}

void AppleSDKTools::Update() {
    if (_appleSignInManager) _appleSignInManager->Update();
}

void AppleSDKTools::OnDestroy() {
    // An answer that arrives after this finds no callback, and CallIfSet then does nothing.
    _LoginCallBack = {};
    if (_appleSignInManager) _appleSignInManager->credentialsRevoked.Remove(&OnCredentialsRevoked);
}

void AppleSDKTools::LoginApple(const LoginCallBack& loginCallBack) {
    _LoginCallBack = loginCallBack;
    if (!_appleSignInManager) return Fail("not supported on this platform");
    // The answer is not ready on return; it comes through a later Update.
    _appleSignInManager->LogIn({this, &AppleSDKTools::OnLoginAnswered});
}

void AppleSDKTools::UnLoginApple(const Delegate<void(bool)>&) {}

void AppleSDKTools::OnLoginAnswered(const engine::AppleLoginResult& result) {
    if (result.error) return Fail(*result.error);
    // The binding waits for an answer, so an answer without a credential is a failure too.
    if (!result.credential) {
        Log::Info("用户不对");
        return _LoginCallBack.CallIfSet(false, "", "", "");
    }
    const auto& [userId, authorizationCode, identityToken] = *result.credential;
    // The credential gives the user id first, but the callback wants the authorization code first,
    // so the order changes here.
    _LoginCallBack.CallIfSet(true, std::string(AsText(authorizationCode)), userId, std::string(AsText(identityToken)));
}

void AppleSDKTools::Fail(const std::string& error) {
    Log::Info("apple登录失败:   " + error);
    _LoginCallBack.CallIfSet(false, "", "", "");
}

void AppleSDKTools::SendTokenPost(const std::string& clientId, const std::string& clientSecret,
                                  Delegate<void(bool)> callback) {
    const auto request = MakeRef<engine::HttpRequest>(engine::HttpMethod::Post, tokenUrl);
    request->AddHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetBody(fmt::format("client_id={}&client_secret={}&grant_type=authorization_code", FormValue(clientId),
                                 FormValue(clientSecret)));
    // The response carries tokens, and so is never logged.
    request->Send([request, callback](const std::optional<engine::HttpResponse>& response) {
        // No response at all counts as a failure, and the request then supplies the reason, which
        // is why the lambda holds a reference to it. With a response the reason is its status,
        // such as HTTP 400.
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
