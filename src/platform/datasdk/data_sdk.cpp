/*
 * Carries the game's analytics calls over the engine's Java bridge to the data SDK. Init passes
 * the versions and keys to Java, fetches the SDK's object and then marks the shared frame as
 * initialised. Event calls gather their values in an `SdkEvent`, which writes the log line and
 * then makes the Java call if the frame says the SDK is available. Answers come back through Java
 * proxies: device info and purchase results wait on the frame's action list, while attribution and
 * HTTP answers run inside the Java call itself.
 */
#include "platform/datasdk/data_sdk.h"

#include "base/json_record.h"
#include "base/log.h"
#include "engine/application.h"
#include "engine/device/java.h"
#include "net/json/masking.h"
#include "platform/sdkframe/sdk_frame.h"

namespace brannock::platform {
namespace {

namespace Java = engine::Java;
using engine::JavaArguments;
using engine::JavaObject;
using engine::JavaProxy;
using engine::JavaValue;

constexpr const char* sdkVer = "4.0.7";

// Only the game's own `Error` carries a trace; other exceptions give their message alone. Nothing
// is printed while `Utils::isLog` is off.
void PrintFailure(const std::exception& error) {
    const auto* ours = dynamic_cast<const Error*>(&error);
    Utils::Log(error.what() + (ours ? ours->Trace().ToString() : ""));
}

// Shared by the whole file: it holds the init flag, answers the availability checks and owns the
// list on which proxies queue their callbacks.
SdkFrame g_frame({"VekDSdk", Utils::Log, PrintFailure, nullptr, true});
// The SDK's Java object: fetched by the first init, or by the first call that needs it before then.
Ref<JavaObject> vekdSdk;
VekOnattributeChangedListener changedListener;
// Copied into a new proxy at each purchase validation, so replacing it changes later validations
// but not one already under way.
VekPayVerifyCallback payVerifyCallback;
Delegate<void(const OptionalText&)> onDeviceInfoCallback;

// The bridge's handles of the SDK's two classes, made together on its first use; `cVekDSDK` is never called.
Ref<JavaObject> cVekDSDK, vekdSDKLogicalHandle;

// `vekdSDKLogical`.
const Ref<JavaObject>& vekdSDKLogical() {
    if (!vekdSDKLogicalHandle) {
        cVekDSDK = Java::Class("com.vekdsdk.www.VekDSDK");
        vekdSDKLogicalHandle = Java::Class("com.vekdsdk.www.logical.VekDSDKLogical");
    }
    return vekdSDKLogicalHandle;
}

// Fetches the instance on demand and does not ask whether the SDK is available; a caller that
// cares tests `checkAvailable` first or goes through `CallSdk`.
JavaObject& Sdk() {
    if (!vekdSdk) vekdSdk = vekdSDKLogical()->Call("getInstance").AsObject();
    return *vekdSdk;
}

// The proxies, each answering one Java interface.

Ref<JavaObject> VekDAttributeCallback(const VekOnattributeChangedListener& listener) {
    // Captures a copy of the listener, since Java may call long after the caller's reference has
    // gone. The text is the second Java argument; the first is ignored.
    const auto onAttributionChanged = [listener](const JavaArguments& arguments) {
        if (listener) listener.onAttributionChanged(At(arguments, 1).AsText());
    };
    // An attribution on opening the app is ignored.
    return JavaProxy::Create(
        "com.vekdsdk.www.api.VekAttributionListener",
        {{"onAttributionChanged", onAttributionChanged}, {"onAppOpenAttribution", [](const JavaArguments&) {}}});
}

// A proxy is made even for an empty callback, and then drops each response. Otherwise the callback
// runs directly in the Java call, not through the action list, so it must cope with the thread
// that Java uses.
Ref<JavaObject> VekDHttpCallback(const VekHttpCallback& callback) {
    const auto onResponse = [callback](const JavaArguments& arguments) {
        if (!callback) return;
        callback.onReponse(At(arguments, 0).AsInt(), At(arguments, 1).ToString(), At(arguments, 2).ToString());
    };
    return JavaProxy::Create("com.vekcomm.www.http.IVekHttpCallBack", {{"onResponse", onResponse}});
}

// Holds `onDeviceInfoAction`.
Ref<JavaObject> IGetDeviceInfoCallback(const Delegate<void(const OptionalText&)>& onDeviceInfoAction) {
    const auto onDeviceInfo = [onDeviceInfoAction](const JavaArguments& arguments) {
        OptionalText info = At(arguments, 0).AsText();
        // Empty text becomes null, so the callback has a single form of "no info" to handle.
        if (info->empty()) info.reset();
        // Captures the callback and the text by value, because the queued action can run after
        // this Java call has returned.
        g_frame.actionlist.Add([onDeviceInfoAction, info] { Guarded([&] { onDeviceInfoAction(info); }); });
    };
    return JavaProxy::Create("com.vekdsdk.www.api.IGetDeviceInfoCallback", {{"onDeviceInfo", onDeviceInfo}});
}

// Takes the two handlers out of the callback separately, so either may be missing. Success passes
// nothing on; failure passes Java's first argument as the error text. Both are queued.
Ref<JavaObject> AFPurchaseValidatorListener(const VekPayVerifyCallback& callback) {
    const auto onValidateInApp = [onSuccess = callback.onSuccess](const JavaArguments&) {
        if (onSuccess) g_frame.actionlist.Add(onSuccess);
    };
    const auto onFailure = [onFailure = callback.onValidateInAppFailure](const JavaArguments& arguments) {
        if (onFailure) g_frame.actionlist.Add([onFailure, error = At(arguments, 0).AsText()] { onFailure(error); });
    };
    return JavaProxy::Create("com.vekdsdk.www.api.AFPurchaseValidatorListener",
                             {{"onValidateInApp", onValidateInApp}, {"onValidateInAppFailure", onFailure}});
}

// An event sent while the SDK is unavailable is dropped, not kept for later. As the test comes
// first, such a call does not fetch the Java object either.
void CallSdk(const std::string& method, const JavaArguments& arguments) {
    if (g_frame.checkAvailable()) Sdk().Call(method, arguments);
}

// An event's values, in the order in which both its log line and its Java call give them.
class SdkEvent {
public:
    struct Field {
        // Null for a value that the log line leaves out.
        const char* name;
        JavaValue value;
    };

    // The custom parameters are added last and get no name, so `m_arguments` is one longer than
    // `m_names`: `logCustomEvent` has 2 names and 3 arguments.
    SdkEvent(std::initializer_list<Field> fields, VekDSdk::Params customParams) {
        for (const Field& field : fields) {
            m_names.push_back(field.name);
            m_arguments.push_back(field.value);
        }
        m_arguments.emplace_back(VekDSdk::dic2json(customParams));
    }

    // Pairs names with values by position, so it has to run before `Swap`. With logging off it
    // returns at once, without building any text.
    SdkEvent& Print(std::string_view operation, std::string_view separator) {
        if (!Utils::isLog) return *this;
        std::vector<std::string> pairs;
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i]) pairs.push_back(fmt::format("{}={}", m_names[i], m_arguments[i].ToString()));
        }
        // The last argument is the JSON of the custom parameters. Masking applies to the logged
        // text alone; `m_arguments` keeps the full JSON for Java.
        Log::Info("{} . >>>>>{} || customParams={}", operation, Join(pairs, separator),
                  VekDSdk::MaskPlayer(m_arguments.back().AsText()));
        return *this;
    }
    // Moves the values but not their names. After it, the arguments are in Java's order and no
    // longer match `m_names`.
    SdkEvent& Swap(size_t first, size_t second) {
        std::swap(m_arguments[first], m_arguments[second]);
        return *this;
    }
    void Send(const std::string& method) const { CallSdk(method, m_arguments); }
    // For an operation that has its Java method's name.
    void Report(const std::string& method, std::string_view separator = " || ") {
        Print(method, separator).Send(method);
    }

private:
    std::vector<const char*> m_names;
    JavaArguments m_arguments;
};

// Builds a real Java `String[]` by reflection: `Array.newInstance` makes it with the given length,
// then `Array.set` fills each place. Two tags give length 2 and calls for indexes 0 and 1.
Ref<JavaObject> JavaTextArray(const std::vector<std::string>& texts) {
    const Ref<JavaObject> arrays = Java::Class("java.lang.reflect.Array");
    const int count = static_cast<int>(texts.size());
    const JavaValue array = arrays->Call("newInstance", {Java::Class("java.lang.String"), count});
    for (int i = 0; i < count; ++i) arrays->Call("set", {array, i, Java::New("java.lang.String", {texts[i]})});
    return array.AsObject();
}

}  // namespace

void Utils::Log(const std::string& msg) {
    if (isLog) Log::Info(msg);
}

// Works in place; afterwards a null text can't be told from one that was empty.
void Utils::null2Empty(std::vector<OptionalText>& strs) {
    for (OptionalText& text : strs) text = text.value_or("");
}

// Control characters too as four hexadecimal digits, not as their short escapes.
std::string VekDSdk::MaskPlayer(std::string_view json) {
    constexpr std::string_view kPlayerKeys[] = {"userID", "playerid"};
    return net::MaskCredentials(json, kPlayerKeys);
}

// A null dictionary gives empty text without reaching the encoder, so the Java side gets "" as its
// JSON argument.
std::string VekDSdk::dic2json(Params dictionary) {
    return dictionary ? ToJson(*dictionary, {.asciiOnly = true, .alsoEscape = "\b\f\n\r\t"}) : "";
}

// Takes the Android path only. `initAndroid` repeats the parameter check, so it does not rely on
// being called from here.
void VekDSdk::init(Text appId, Text appKey, Text signWay, bool isDebug) {
    if (g_frame.checkInitParams({appId, appKey, signWay})) initAndroid(appId, appKey, signWay, isDebug);
}

engine::Behaviour& VekDSdk::getInstance() { return g_frame.getInstance(); }

void VekDSdk::initAndroid(Text appId, Text appKey, Text signWay, bool isDebug) {
    Utils::Log("initAndroid.");
    getInstance();
    if (!g_frame.checkInitParams({appId, appKey, signWay})) return;
    // `signWay` is dereferenced here, so the check above must stay ahead of this line. Java
    // receives it in lower case: "MD5" goes as "md5".
    VekDAndroid::vekdSdkInit(Java::CurrentActivity(), appId, appKey, ToLower(*signWay), isDebug);
    // Set after the Java calls, so an init that throws leaves the flag as it was.
    g_frame.isInit = true;
}

void VekDSdk::initIos(Text, Text, Text, bool) {
    Utils::Log("initIos.");
    getInstance();
}

void VekDSdk::EnginePrint(const std::string& message) { SdkFrame::EnginePrint(message); }

bool VekDSdk::IsEditor() { return SdkFrame::IsEditor(); }

void VekDSdk::setOnAttributeListener(const VekOnattributeChangedListener& listener) {
    Utils::Log("setOnAttributeListener success.");
    if (!g_frame.checkAvailable()) return;
    changedListener = listener;
    Sdk().Call("setOnAttributeListener", {VekDAttributeCallback(listener)});
}

void VekDSdk::setHttpCallback(const VekHttpCallback& vekHttpCallback) {
    Utils::Log("setHttpCallback success.");
    if (!g_frame.checkAvailable()) return;
    Sdk().Call("setHttpCallback", {VekDHttpCallback(vekHttpCallback)});
}

void VekDSdk::setPayVerifyCallback(const VekPayVerifyCallback& callback) {
    Utils::Log("setPayVerifyCallback success.");
    // Nothing goes to Java yet. `afValidateAndTrackInAppPurchase` reads the stored callback when
    // it makes its proxy, so this has to be called before it.
    if (g_frame.checkAvailable()) payVerifyCallback = callback;
}

// The proxy is `IGetDeviceInfoCallback`, holding the callback as its `onDeviceInfoAction`.
void VekDSdk::getDeviceInfo(const Delegate<void(Text)>& deviceInfoCallback) {
    if (!g_frame.checkAvailable()) return;
    onDeviceInfoCallback = deviceInfoCallback;
    // An empty delegate replaces the stored one, but Java is not asked for anything.
    if (!deviceInfoCallback) return;
    Sdk().Call("getDeviceInfo", {IGetDeviceInfoCallback(deviceInfoCallback)});
}

// For "start" and "7" the log shows `eventName=start || eventId=7`, and Java gets "start", "7" and
// the JSON, in that order.
void VekDSdk::logCustomEvent(Text eventName, Text eventId, Params customParams) {
    SdkEvent({{"eventName", eventName}, {"eventId", eventId}}, customParams).Report("logCustomEvent");
}

// The log line says `logCustomEvent` while the Java method is `afSendEvent`; look for the former
// in the logs.
void VekDSdk::logAppsFlyerCustomEvent(Text eventName, Params customParams) {
    SdkEvent({{"eventName", eventName}}, customParams).Print("logCustomEvent", "").Send("afSendEvent");
}

void VekDSdk::logEventLogin(Text type, Text channel, Text name, int64_t intime, int64_t outtime, Text toplevelid,
                            Text userlevel, int coinnum, int diamondnum, int starnum, Params customParams) {
    // The list order is the order of the Java method's arguments, so a field can't be moved for
    // the sake of the log. The empty separator affects the log alone, where the pairs run
    // together.
    SdkEvent({{"type", type},
              {"loginChannel", channel},
              {"name", name},
              {"intime", intime},
              {"outtime", outtime},
              {"toplevelid", toplevelid},
              {"userlevel", userlevel},
              {"coinnum", coinnum},
              {"diamondnum", diamondnum},
              {"starnum", starnum}},
             customParams)
        .Report("logEventLogin", "");
}

void VekDSdk::logEventRegist(Text registChannel, Text name, Params customParams) {
    // `name` has no label, which keeps it out of the log line, but it is still the second Java
    // argument.
    SdkEvent({{"registChannel", registChannel}, {nullptr, name}}, customParams).Report("logEventRegist");
}

void VekDSdk::logEventPurchase(Text channel, Text itemid, Text itemName, int usdPrice, int price, Text currency,
                               bool isTest, bool isTrial, bool isScalp, Params customParams) {
    // Java takes the trial flag before the test flag.
    constexpr size_t kTestFlag = 6, kTrialFlag = 7;
    // Counted from 0, `currency` is 5, `isTest` 6 and `isTrial` 7, so a field added before them
    // must move both constants. A call with `isTest` true and `isTrial` false is logged that way,
    // then swapped, and Java gets false before true. Printing after the swap would put the flags
    // under each other's names.
    SdkEvent({{"channel", channel},
              {"itemid", itemid},
              {"itemName", itemName},
              {"usdPrice", usdPrice},
              {"price", price},
              {"currency", currency},
              {"isTest", isTest},
              {"isTrial", isTrial},
              {"isScalp", isScalp}},
             customParams)
        .Print("logEventPurchase", " || ")
        .Swap(kTestFlag, kTrialFlag)
        .Send("logEventPurchase");
}

void VekDSdk::logEventCompletedTutorial(Text type, Text state, Text channel, Text levelid, Text userlevel, Text abtest,
                                        int length, Text userfrom, Params customParams) {
    SdkEvent({{"type", type},
              {"state", state},
              {"channel", channel},
              {"levelid", levelid},
              {"userlevel", userlevel},
              {"abtest", abtest},
              {"length", length},
              {"userfrom", userfrom}},
             customParams)
        .Report("logEventCompletedTutorial", "");
}

void VekDSdk::trackAd(Text type, Text adtype, Text entryid, Text adid, Text adplatform, Text positionid, Text levelid,
                      Text userlevel, Text toplevelid, int coinnum, int diamondnum, int starnum, Params customParams) {
    // Twelve values and the JSON make 13 Java arguments. `userlevel` comes before `toplevelid`
    // here, the reverse of `logEventLogin`, so the lists can't be copied from one to the other.
    SdkEvent({{"type", type},
              {"adtype", adtype},
              {"entryid", entryid},
              {"adid", adid},
              {"adplatform", adplatform},
              {"positionid", positionid},
              {"levelid", levelid},
              {"userlevel", userlevel},
              {"toplevelid", toplevelid},
              {"coinnum", coinnum},
              {"diamondnum", diamondnum},
              {"starnum", starnum}},
             customParams)
        .Report("trackAd", "");
}

void VekDSdk::trackLevel(Text type, Text levelid, Text userlevel, Text activityid, int playtimes, Text leveltype,
                         Text result, Text source, Text abtest, int usepropcont, Text toplevelid, int coinnum,
                         int diamondnum, int starnum, Params customParams) {
    // `usepropcont` is turned into text before it goes to Java, while `playtimes` and the three
    // goods counts go as integers.
    SdkEvent({{"type", type},
              {"levelid", levelid},
              {"userlevel", userlevel},
              {"activityid", activityid},
              {"playtimes", playtimes},
              {"leveltype", leveltype},
              {"result", result},
              {"source", source},
              {"abtest", abtest},
              {"usepropcont", ToText(usepropcont)},
              {"toplevelid", toplevelid},
              {"coinnum", coinnum},
              {"diamondnum", diamondnum},
              {"starnum", starnum}},
             customParams)
        .Report("trackLevel");
}

void VekDSdk::trackProduct(Text type, Text proptype, Text propid, Text propname, int propnum, int propnewnum,
                           Text scene, Text levelid, Text userlevel, Text uniqueid, Text source, Text abtest,
                           Text toplevelid, Text inlevel, Params customParams) {
    // Fourteen values and then the JSON. `propnum` and `propnewnum` are neighbours of the same
    // type, so swapping them by mistake would still compile.
    SdkEvent({{"type", type},
              {"proptype", proptype},
              {"propid", propid},
              {"propname", propname},
              {"propnum", propnum},
              {"propnewnum", propnewnum},
              {"scene", scene},
              {"levelid", levelid},
              {"userlevel", userlevel},
              {"uniqueid", uniqueid},
              {"source", source},
              {"abtest", abtest},
              {"toplevelid", toplevelid},
              {"inlevel", inlevel}},
             customParams)
        .Report("trackProduct");
}

void VekDSdk::trackEventLoading(bool isSuccess, Params customParams) {
    SdkEvent({{"isSuccess", isSuccess}}, customParams).Report("trackEventLoading");
}

// With no fields, the JSON is the sole Java argument, and the log shows nothing between the arrows
// and `customParams`.
void VekDSdk::sendNewUserEvent(Params customParams) { SdkEvent({}, customParams).Report("sendNewUserEvent"); }

void VekDSdk::sendAttributeData(Text channel, Text jsonAttr) {
    Utils::Log(
        fmt::format("sendAttributeData . >>>>>channel={} || json={}", channel.value_or(""), jsonAttr.value_or("")));
    if (!g_frame.checkAvailable()) return;
    Utils::Log(">>>>>>>>>>>>>sendAttributeData");
    // Java wants a parsed `JSONObject`, whose constructor rejects text that is not a JSON object.
    // The texts go as given; the replacement of null by "" above is for the log line only.
    Sdk().Call("sendAttributeData", {channel, Java::New("org.json.JSONObject", {jsonAttr})});
}

void VekDSdk::setTags(const std::vector<std::string>& tags) {
    if (tags.empty()) return;
    // The separator closes one quote and opens the next, and the format adds the outer pair: tags
    // a and b print as `["a","b"]`.
    Utils::Log(fmt::format(R"(setTags . >>>>>tags=["{}"])", Join(tags, "\",\"")));
    if (g_frame.checkAvailable()) Sdk().Call("setTags", {JavaTextArray(tags)});
}

// Every channel but `Adjust` is asked for as "appsflyer". There is no availability check, so this
// may be the call that first fetches the SDK's object.
std::string VekDSdk::getAttributeWithChannel(AttributeChannel channel) {
    const char* name = channel == AttributeChannel::Adjust ? "adjust" : "appsflyer";
    return Sdk().Call("getAttributionData", {Java::CurrentActivity(), name}).AsText();
}

void VekDSdk::setOnlineTimeParams(Params onlineTimeParams) {
    if (!onlineTimeParams) return;
    // Encoded once for both uses: masked in the log, whole for Java. The call does not depend on
    // `checkAvailable`.
    const std::string json = dic2json(onlineTimeParams);
    Utils::Log("onlineTimeParams . >>>>>onlineTimeParams=" + MaskPlayer(json));
    Sdk().Call("setOnlineTimeParams", {Java::CurrentActivity(), json});
}

// Goes straight to Java, with no log line and no availability check.
void VekDSdk::trackCCPA(bool isAgree, Params customPatams) {
    Sdk().Call("trackccpa", {isAgree, dic2json(customPatams)});
}

// Called on the class handle, not on the instance, so it needs no earlier init. Java's name has
// `Privacy` where this one has `Private`; the string must keep Java's spelling.
void VekDSdk::setUserIsAgreePrivatePolicy(bool isAgree) {
    vekdSDKLogical()->Call("setUserIsAgreePrivacyPolicy", {Java::CurrentActivity(), isAgree});
}

bool VekDSdk::isUserAgreePrivatePolicy() {
    return vekdSDKLogical()->Call("isAgreePrivacyPolicy", {Java::CurrentActivity()}).AsBool();
}

void VekDAndroid::vekdSdkInit(const Ref<JavaObject>& activity, VekDSdk::Text appId, VekDSdk::Text appKey,
                              const std::string& signWay, bool isDebug) {
    // Both versions are handed over before `init`, so they are already set when Java's init runs.
    vekdSDKLogical()->Call("setEngineSDKVer", {sdkVer});
    vekdSDKLogical()->Call("setEngineVer", {engine::Application::Version()});
    vekdSDKLogical()->Call("init", {activity, appId, appKey, signWay, isDebug});
    // The result is dropped on purpose: the call fills `vekdSdk`, which the purchase validation
    // reads directly.
    Sdk();
}

void VekDAndroid::afValidateAndTrackInAppPurchase(VekDSdk::Text publicKey, VekDSdk::Text dataSignature,
                                                  VekDSdk::Text purchaseData, VekDSdk::Text price,
                                                  VekDSdk::Text currency, VekDSdk::Params eventParams) {
    // Reads `vekdSdk` itself instead of calling `Sdk()`, so it does not fetch the object; an init
    // or another SDK call must have done so before.
    Require(vekdSdk).Call("afValidateAndTrackInAppPurchase",
                          {publicKey, dataSignature, purchaseData, price, currency, VekDSdk::dic2json(eventParams),
                           AFPurchaseValidatorListener(payVerifyCallback)});
}

}  // namespace brannock::platform
