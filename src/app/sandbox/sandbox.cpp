/*
 * Installs the engine's sandbox and registers the desktop classes that answer in place of the Java
 * SDKs. The data sink here accepts most calls without a reply; the few that need one return a
 * value or answer the listener found among their arguments. The sandbox settings supply the
 * attribution and decide which calls are refused.
 */
#include "app/sandbox/sandbox.h"

#include "app/sandbox/sandbox_file.h"
#include "engine/device/sandbox.h"
#include "platform/datasdk/data_sdk.h"

namespace brannock::app {
namespace {

namespace Sandbox = engine::Sandbox;
using engine::JavaArguments;
using engine::SandboxObject;

constexpr const char* kDataClass = "com.vekdsdk.www.logical.VekDSDKLogical";

std::string Attribution() {
    const Json given = Sandbox::Settings()["attribution"];
    if (given.IsNull()) return R"({"attribution":{"af_status":"Organic"}})";
    // Text in the settings is passed on as it is, so it may be malformed on purpose; an object is
    // written out as JSON first.
    return given.IsText() ? std::string(given.AsText()) : given.ToString();
}

// Reports one upload, of the session's start. One for every event would keep a script that logs them busy for ever.
void ReportUpload(const JavaArguments& arguments) {
    const auto body = SandboxObject::OfText("java.lang.String", "{}");
    Sandbox::Answer(At(arguments, 0), "onResponse", {Sandbox::Refuses("data.upload") ? 500 : 200, body, body, "start"});
}

void ReportAttribution(const JavaArguments& arguments) {
    // A refusal here is silence: the listener hears nothing, where the other reports still answer.
    if (Sandbox::Refuses("data.attribution")) return;
    Sandbox::Answer(At(arguments, 0), "onAttributionChanged", {"appsflyer", Attribution()});
}

void ReportDevice(const JavaArguments& arguments) {
    // A refusal still calls the listener, but with empty text.
    const char* info = Sandbox::Refuses("data.deviceInfo") ? "" : R"({"model":"Sandbox","os":"Android"})";
    Sandbox::Answer(At(arguments, 0), "onDeviceInfo", {info});
}

void ValidatePurchase(const JavaArguments& arguments) {
    if (Sandbox::Refuses("data.validation")) {
        Sandbox::Answer(At(arguments, 6), "onValidateInAppFailure", {"refused"});
    } else {
        Sandbox::Answer(At(arguments, 6), "onValidateInApp");
    }
}

void AddDataSink() {
    // The methods of the instance live on this object and the static ones on the class registered
    // below. `getInstance` hands out this same object each time, so its handlers are set up once.
    const auto sdk = MakeRef<SandboxObject>(kDataClass);
    sdk->Accept({"logCustomEvent", "afSendEvent", "logEventLogin", "logEventRegist", "logEventPurchase",
                 "logEventCompletedTutorial", "trackAd", "trackLevel", "trackProduct", "trackEventLoading",
                 "sendNewUserEvent", "sendAttributeData", "setTags", "setOnlineTimeParams", "trackccpa"})
        .On("getAttributionData", [](const JavaArguments&) { return Attribution(); })
        .On("setOnAttributeListener", ReportAttribution)
        .On("setHttpCallback", ReportUpload)
        .On("getDeviceInfo", ReportDevice)
        .On("afValidateAndTrackInAppPurchase", ValidatePurchase)
        .Mask("afValidateAndTrackInAppPurchase", 0)
        .Mask("afValidateAndTrackInAppPurchase", 1)
        // The registration's name is the player's id.
        .Mask("logEventRegist", 1)
        .MaskTexts(platform::VekDSdk::MaskPlayer);

    // The bridge looks this one up and never calls it.
    SandboxObject::Class("com.vekdsdk.www.VekDSDK");
    // Read from the data folder at registration, so that folder must be known by then. Both
    // handlers below share the one value, and without a file it starts as false.
    const auto consent = std::make_shared<SandboxFile<bool>>("privacy.json");
    SandboxObject::Class(kDataClass)
        .Accept({"setEngineSDKVer", "setEngineVer", "init"})
        .Mask("init", 2)
        .On("getInstance", [sdk](const JavaArguments&) { return Ref<engine::JavaObject>(sdk); })
        .On("isAgreePrivacyPolicy", [consent](const JavaArguments&) { return consent->value; })
        .On("setUserIsAgreePrivacyPolicy", [consent](const JavaArguments& arguments) {
            // The answer is the second argument. It is saved at once, so the next run's
            // `isAgreePrivacyPolicy` returns it.
            consent->value = At(arguments, 1).AsBool();
            consent->Save();
        });
}

}  // namespace

void InstallSandbox(const Path& journalFile) {
    Sandbox::Install(journalFile);
    AddTestStore();
    AddDataSink();
    AddTestAdNetwork();
    SandboxObject::Class("com.brannock.notifications.NotificationManager").Accept({"launchAppDetail"});
}

}  // namespace brannock::app
