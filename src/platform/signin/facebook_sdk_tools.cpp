/*
 * Connects scripts to the device's Facebook client. Init makes a companion object that outlives
 * scenes, then starts the client or, if it is already running, only activates the app. Login keeps
 * its callback in a variable of this file, which the client's answer calls and the companion
 * clears when it is destroyed. Shares carry their callbacks inside the answer instead, so several
 * can be pending at once. DescribeFacebook exposes all this by name.
 */
#include "platform/signin/facebook_sdk_tools.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "platform/support/uri.h"

namespace brannock::platform {
namespace {

using engine::FacebookLoginResult;
using Text = const std::string&;
using ShareSucceeded = Delegate<void(const std::string& postId)>;

// Dereferences without a test, so the device must have a Facebook client before anything here is
// called.
engine::FacebookClient& Facebook() { return *engine::Device().facebook; }

// The client takes only texts as parameters, so values of other kinds are converted first. It also
// wants the name before the number, the reverse of the order that scripts use.
void LogAppEvent(float levelNum, Text logEventName, const OrderedMap<std::string, Value>& parameters) {
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : parameters) texts.Set(key, value.ToString());
    Facebook().LogAppEvent(logEventName, levelNum, texts);
}

void LogActivation() { LogAppEvent(0, "fb_mobile_activate_app", {}); }

// Kept outside Login so that the answer, a lambda without captures, and the companion's OnDestroy
// can both reach it.
FaceBookSdkTools::LoginCallback bindovercallback;

// Stays through scene changes, so a return to the game is noticed in whichever scene it happens.
class FaceBookMonoObject final : public engine::Behaviour {
    void Awake() override { engine::DontDestroyOnLoad(GetSceneObject()); }
    void OnApplicationPause(bool isPaused) override {
        // Only the return from a pause is logged; the first activation is logged by
        // OnInitComplete.
        if (!isPaused) LogActivation();
    }
    void OnDestroy() override { bindovercallback = {}; }
};

Ref<FaceBookMonoObject> mFaceBookMonoObject;

void EnsureCompanion() {
    if (mFaceBookMonoObject) return;
    // An object of this name that a scene already holds is used before a new one is made.
    const auto present = engine::Scenes::Find("FaceBookSdk");
    mFaceBookMonoObject = present ? present->GetComponent<FaceBookMonoObject>()
                                  : engine::SceneObject::Create("FaceBookSdk")->AddComponent<FaceBookMonoObject>();
}

void OnInitComplete() {
    if (!Facebook().IsInitialized()) return Log::Info("初始化失败");
    Facebook().ActivateApp();
    LogActivation();
}

// The callbacks are captured by value, because the answer comes after the sharing function has
// returned. A cancelled share and one with an error text both count as failed.
engine::FacebookClient::ShareCallback ShareAnswer(ShareSucceeded onSucceeded, Action onFailed, bool logsReason) {
    return [=](const engine::FacebookShareResult& result) {
        if (result.isCancelled || !result.error.empty()) {
            Log::Info("ShareLink Faild" + (logsReason ? ToText(result.isCancelled) + "   " + result.error : ""));
            return onFailed.CallIfSet();
        }
        Log::Info("ShareLink success!");
        onSucceeded.CallIfSet(result.postId);
    };
}

// A link or picture that is no absolute URI, an empty one included, throws before the client is
// asked, and then neither callback runs.
void FBShareLink(Text uri, Text contentTitle, Text contentDesc, Text picUri, const ShareSucceeded& onSucceeded,
                 const Action& onFailed) {
    Facebook().ShareLink(
        {.link = AbsoluteUri(uri), .title = contentTitle, .description = contentDesc, .picture = AbsoluteUri(picUri)},
        ShareAnswer(onSucceeded, onFailed, true));
}

// The recipient is not passed on. Both addresses are checked as in FBShareLink, but a failure is
// logged without its reason.
void FeedShare(Text /*recipient*/, Text uri, Text linkName, Text linkCaption, Text linkDesc, Text picUri,
               Text mediaSource, const ShareSucceeded& onSucceeded, const Action& onFailed) {
    Facebook().FeedShare({"", AbsoluteUri(uri), linkName, linkCaption, linkDesc, AbsoluteUri(picUri), mediaSource},
                         ShareAnswer(onSucceeded, onFailed, false));
}

// Scripts name this sign-in, but the game does not offer it.
struct GoogleSDKTools : Object {
    static GoogleSDKTools& Instance() {
        static GoogleSDKTools instance;
        return instance;
    }
    void SignIn() {}
};

}  // namespace

void FaceBookSdkTools::Init() {
    // Comes before the early return, so the companion exists even when the client is already
    // initialised.
    EnsureCompanion();
    if (Facebook().IsInitialized()) return Facebook().ActivateApp();
    // Game time stands still while Facebook covers the game, and runs at scale 1 once the game is
    // shown again.
    Facebook().Initialize(OnInitComplete, [](bool isGameShown) { engine::Time::SetScale(isGameShown ? 1 : 0); });
}

void FaceBookSdkTools::Login(const LoginCallback& callback, const std::optional<std::vector<std::string>>& perms) {
    bindovercallback = callback;
    Facebook().LogIn(
        perms.value_or(std::vector<std::string>{"public_profile", "email"}),
        [](const FacebookLoginResult& result) { bindovercallback.CallIfSet(Facebook().IsLoggedIn(), result); });
}

void DescribeFacebook(TypeRegistry& types) {
    types.CallbackParameters<FaceBookSdkTools::LoginCallback>({"isLoggedIn", "result"});
    types.NativeClass<FaceBookMonoObject, engine::Behaviour>("FaceBookMonoObject");
    types.Class<FacebookLoginResult>("FacebookLoginResult")
        .Property("UserId", &FacebookLoginResult::userId)
        .Property("AccessToken", &FacebookLoginResult::accessToken)
        .Property("Error", &FacebookLoginResult::error)
        .Property("Cancelled", &FacebookLoginResult::isCancelled);
    // The last list holds defaults for the trailing parameters, so a script can share without
    // callbacks or log an event without parameters.
    types.Facade("FaceBookSdkTools")
        .Static("Init", &FaceBookSdkTools::Init)
        .Static("Login", &FaceBookSdkTools::Login, {"callback", "perms"}, {nullptr, nullptr})
        .Static("FBShareLink", &FBShareLink,
                {"uri", "contentTitle", "contentDesc", "picUri", "onSucceeded", "onFailed"}, {nullptr, nullptr})
        .Static("FeedShare", &FeedShare,
                {"recipient", "uri", "linkName", "linkCaption", "linkDesc", "picUri", "mediaSource", "onSucceeded",
                 "onFailed"},
                {nullptr, nullptr})
        .Static("LogAppEvent", &LogAppEvent, {"levelNum", "logEventName", "parameters"}, {nullptr});
    types.Class<GoogleSDKTools>("GoogleSDKTools")
        .StaticProperty("Instance", &GoogleSDKTools::Instance)
        .Method("SignIn", &GoogleSDKTools::SignIn);
}

}  // namespace brannock::platform
