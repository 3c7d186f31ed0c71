#include "platform/payment/payment_sdk.h"

#include "base/credentials.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/device/java.h"

namespace brannock::platform {
namespace {

using engine::JavaArguments;
using engine::JavaObject;
using engine::JavaProxy;

constexpr const char* sdkVer = "6.0.4";

void Print(LogType type, const OptionalText& message) {
    if (VekPLogger::isPrint) Log::Write(type, VekPLogger::logHeader + message.value_or(""));
}

SdkFrame g_frame({"VekPSDK", [](const std::string& text) { VekPLogger::LogError(text); }, Log::Exception});
// The SDK's Java object, fetched by the first init, and the activity of the last init.
Ref<JavaObject> vekpSdk, activity;

Ref<JavaObject> cVekPSDK() { return engine::Java::Class("com.vekpsdk.www.VekPSDK"); }

// Before the first init there is no SDK object: the call is then refused as the guarded ones are.
void CallSdk(const std::string& method, const JavaArguments& arguments) {
    if (vekpSdk || g_frame.checkAvailable()) vekpSdk->Call(method, arguments);
}

void CallGuarded(const std::string& method, const JavaArguments& arguments) {
    if (g_frame.checkAvailable()) CallSdk(method, arguments);
}

// A proxy method that parses its one text for a slot. With a prefix, it first logs the text behind that.
template <class Arg>
auto Answers(const CallbackSlot<Arg>& slot, auto parse, const char* logPrefix = "") {
    return [&slot, parse, logPrefix](const JavaArguments& arguments) {
        const std::string text = At(arguments, 0).AsText();
        if (logPrefix) Log::Info(logPrefix + text);
        g_frame.Queue(slot, [&] { return parse(text); });
    };
}

Ref<JavaObject> InitCallbackForEngine() {
    return JavaProxy::Create(
        "com.vekpsdk.www.callbacks.InitCallbackForEngine",
        {{"onInitResult", Answers(VekPSDK::onInitResult, [](const std::string& text) { return text == "1"; })}});
}

Ref<JavaObject> PaymentCallback() {
    return JavaProxy::Create(
        "com.vekpsdk.www.callbacks.PaymentCallbackForEngine",
        {{"onPaymentResult", Answers(VekPSDK::onPaymentResult, ParseRecord<PaymentResult>)},
         {"onOrderVerifyResult", Answers(VekPSDK::onOrderVerifyResult, ParseRecord<PaymentResult>)}});
}

Ref<JavaObject> ReissueCallback() {
    return JavaProxy::Create("com.vekpsdk.www.callbacks.ReissueCallbackForEngine",
                             {{"onReissueVerifyResult",
                               Answers(VekPSDK::onReissueVerifyResult, Serialization::ToList<Ref<PaymentResult>>)}});
}

Ref<JavaObject> AndroidGetProductInfosCallback() {
    const auto onFailed = [](const JavaArguments&) {
        if (VekPSDK::getProductsFailed) g_frame.actionlist.Add([] { VekPSDK::getProductsFailed(); });
    };
    return JavaProxy::Create(
        "com.vekpsdk.www.callbacks.EngineGetProductsCallback",
        {{"onProductsInfo", Answers(VekPSDK::getProductsSucceededCallback, Serialization::ToDictionary, nullptr)},
         {"onFailed", onFailed}});
}

Ref<JavaObject> GetSubsOrdersCallback() {
    return JavaProxy::Create(
        "com.vekpsdk.www.callbacks.EngineGetSubsOrdersCallback",
        {{"onSuccess", Answers(VekPSDK::getSubsOrdersSuccess, Serialization::ToList<Ref<SubsOrder>>,
                               "GetSubOrdersCallback onSuccess subsOrdersJson>>>>")},
         {"onFailed",
          Answers(VekPSDK::getSubsOrdersFailed, std::identity(), "GetSubOrdersCallback onFailed errorCode>>>>")}});
}

void Init(PayPlatform store, const OptionalText& appId, const OptionalText& key, const OptionalText& userId,
          bool isDebug) {
    VekPLogger::Log(fmt::format("appId={} | googlePublicKey={} | isDebug={}", appId.value_or(""), key.value_or(""),
                                ToText(isDebug)));
    if (g_frame.checkInitParams({appId, key})) VekPSDK::initAndroid(store, appId, key, userId, isDebug);
}

}  // namespace

void VekPLogger::Log(const OptionalText& message) { Print(LogType::Log, message); }

void VekPLogger::LogWarning(const OptionalText& message) { Print(LogType::Warning, message); }

void VekPLogger::LogError(const OptionalText& message) { Print(LogType::Error, message); }

engine::Behaviour& VekPSDK::getInstance() { return g_frame.getInstance(); }

ActionList& VekPSDK::actionlist() { return g_frame.actionlist; }

void VekPSDK::setPrintLog(bool isPrint) { VekPLogger::isPrint = isPrint; }

void VekPSDK::init(const OptionalText& userID, bool isDebug) {
    VekPSetting setting;
    if (!setting.Load("VekPSetting")) return Init(PayPlatform::google, std::nullopt, "", userID, isDebug);
    const std::string key = setting.GoogleEnable()   ? setting.googlePublicKey
                            : setting.HuaweiEnable() ? setting.huaweiPublicKey
                                                     : "";
    Init(setting.payPlatform, setting.appIdAndroid, key, userID, isDebug);
}

void VekPSDK::init(const OptionalText& appId, const OptionalText& googlePublicKey, const OptionalText& userID,
                   bool isDebug) {
    Init(PayPlatform::google, appId, googlePublicKey, userID, isDebug);
}

void VekPSDK::initAndroid(PayPlatform payPlatform, const OptionalText& appId, const OptionalText& publicKey,
                          const OptionalText& userId, bool isDebug) {
    g_frame.getInstance();
    VekPLogger::Log("initAndroid.");
    if (!g_frame.checkInitParams({appId, publicKey})) return;
    g_frame.isInit = true;

    const std::string store = ToText(payPlatform);
    activity = engine::Java::CurrentActivity();
    cVekPSDK()->Call("setEngineSDKVer", {sdkVer});
    cVekPSDK()->Call("init", {activity, store, appId, publicKey, userId, isDebug, InitCallbackForEngine()});
    if (!vekpSdk) vekpSdk = cVekPSDK()->Call("getSDKApi", {store}).AsObject();
}

void VekPSDK::initAndroid(const OptionalText& appId, const OptionalText& googlePublicKey, const OptionalText& userId,
                          bool isDebug) {
    initAndroid(PayPlatform::google, appId, googlePublicKey, userId, isDebug);
}

void VekPSDK::initIOS(const OptionalText&, const OptionalText&, bool) {
    g_frame.getInstance();
    VekPLogger::Log("initIOS");
}

void VekPSDK::setLoseOrderIOS(const OptionalText&) {}

void VekPSDK::updateUser(const OptionalText& userId) {
    // The guest identifier logs a player in on its own: the log keeps it masked, as it keeps the other credentials.
    VekPLogger::Log("userId=" + MaskSecret(userId.value_or("")));
    CallSdk("updateUserId", {userId});
}

void VekPSDK::getProductItemsInfo(const std::vector<std::string>& inappItemIds,
                                  const std::vector<std::string>& subsItemIds) {
    CallSdk("getProductItemsInfo", {activity, Serialization::FromList(inappItemIds),
                                    Serialization::FromList(subsItemIds), AndroidGetProductInfosCallback()});
}

void VekPSDK::getProductItemsInfo(const std::vector<std::string>& itemIds, ProductType type) {
    CallSdk("getProductItems", {activity, Serialization::FromList(itemIds), ToText(static_cast<int>(type)),
                                AndroidGetProductInfosCallback()});
}

void VekPSDK::GetSubsOrders(GetSubsOrdersType type) {
    if (type == GetSubsOrdersType::GAME_ACCOUNT) {
        CallSdk("getSubsOrders", {activity, GetSubsOrdersCallback()});
    } else if (type == GetSubsOrdersType::PLATFORM_ACCOUNT) {
        CallSdk("getSubsOrdersInAccount", {activity, GetSubsOrdersCallback()});
    }
}

void VekPSDK::pay(const std::string& itemId, const std::string& itemType, int usdBasePrice,
                  const std::string& extData) {
    VekPLogger::Log(fmt::format("pay . >>>>> || itemId={} || itemType={} || usdBasePrice={} || extData={}", itemId,
                                itemType, usdBasePrice, extData));
    CallGuarded("pay", {activity, itemId, itemType, usdBasePrice, extData, PaymentCallback()});
}

void VekPSDK::pay(const std::string& itemId, ProductType itemType, int usdBasePrice, const std::string& extData) {
    pay(itemId, ToText(static_cast<int>(itemType)), usdBasePrice, extData);
}

void VekPSDK::pay(const PayProduct& product) { pay(product.ID, product.ItemType(), product.price, product.extData); }

void VekPSDK::finishProductItem(const std::string& itemId, bool isNotifyServer) {
    VekPLogger::Log(fmt::format("itemId={} isNotifyServer={}", itemId, ToText(isNotifyServer)));
    CallSdk("finishProduct", {itemId, isNotifyServer});
}

void VekPSDK::reissuePurchase() {
    VekPLogger::Log("reissuePurchase . >>>>>");
    CallGuarded("reissuePurchase", {activity, ReissueCallback()});
}

void VekPSDK::EnginePrint(const std::string& message) { SdkFrame::EnginePrint(message); }

bool VekPSDK::IsEditor() { return SdkFrame::IsEditor(); }

void VekPAndroid::SetDebugMissOrder(bool debugMissOrder) { cVekPSDK()->Call("setDebugMissOrder", {debugMissOrder}); }

void VekPAndroid::consumeProduct(const std::string& itemId, const std::string& itemType) {
    CallSdk("consumeProduct", {itemId, itemType});
}

void DescribePaymentSdk(TypeRegistry& types) {
    using enum PayPlatform;
    types.NativeEnum<PayPlatform>("PayPlatform", {{"google", google}, {"huawei", huawei}, {"amazon", amazon}});
    types.NativeClass<VekPSetting>("VekPSetting")
        .Field("appIdIOS", &VekPSetting::appIdIOS)
        .Annotate(LabelAttribute{"iOS app id"})
        .Field("appIdAndroid", &VekPSetting::appIdAndroid)
        .Annotate(LabelAttribute{"Android app id"})
        .Field("dependenceAll", &VekPSetting::dependenceAll)
        .Annotate(LabelAttribute{"Depend on every store"})
        .Field("payPlatform", &VekPSetting::payPlatform)
        .Annotate(LabelAttribute{"Store"})
        .Field("googlePublicKey", &VekPSetting::googlePublicKey)
        .Field("huaweiPublicKey", &VekPSetting::huaweiPublicKey);
}

}  // namespace brannock::platform
