// The client half of the payment SDK. Its answers come to the callback slots, on the main thread.
#pragma once

#include "platform/payment/payment_records.h"
#include "platform/pluginruntime/base_setting.h"
#include "platform/sdkframe/sdk_frame.h"

namespace brannock::platform {

enum class PayPlatform { google, huawei, amazon };
enum class GetSubsOrdersType { GAME_ACCOUNT, PLATFORM_ACCOUNT, PLATFORM_ACCOUNT_BY_AppStoreReceipt };

// "Settings/VekPSetting.json".
struct VekPSetting : BaseSetting {
    std::string appIdIOS, appIdAndroid;
    bool dependenceAll = false;
    PayPlatform payPlatform = PayPlatform::google;
    std::string googlePublicKey, huaweiPublicKey;

    bool GoogleEnable() const { return payPlatform == PayPlatform::google; }
    bool HuaweiEnable() const { return payPlatform == PayPlatform::huawei; }
    bool AmazonEnable() const { return payPlatform == PayPlatform::amazon; }
};

// The payment SDK's own log, silent until `VekPSDK::setPrintLog` turns it on; the client never does.
namespace VekPLogger {

inline constexpr const char* logHeader = "[VekP]: ";
inline bool isPrint = false;

// The header alone for none.
void Log(const OptionalText& message);
void LogWarning(const OptionalText& message);
void LogError(const OptionalText& message);

}  // namespace VekPLogger

// Before the first init, `pay` and `reissuePurchase` log that the SDK is not initialised and do nothing; the other
// calls need the SDK object, which the first init fetches.
namespace VekPSDK {

inline CallbackSlot<bool> onInitResult;
inline CallbackSlot<const ProductsById&> getProductsSucceededCallback;
inline CallbackSlot<> getProductsFailed;
inline CallbackSlot<const SubsOrders&> getSubsOrdersSuccess;
// Takes the error code.
inline CallbackSlot<const std::string&> getSubsOrdersFailed;
inline CallbackSlot<const Ref<PaymentResult>&> onPaymentResult, onOrderVerifyResult;
inline CallbackSlot<const PaymentResults&> onReissueVerifyResult;

// Makes sure of the facade's scene object, which drains the answers each frame.
engine::Behaviour& getInstance();
ActionList& actionlist();
// The SDK's own log lines are silent until this is set.
void setPrintLog(bool isPrint);

// With the app id, store and key of the settings.
void init(const OptionalText& userID, bool isDebug);
void init(const OptionalText& appId, const OptionalText& googlePublicKey, const OptionalText& userID, bool isDebug);
void initAndroid(PayPlatform payPlatform, const OptionalText& appId, const OptionalText& publicKey,
                 const OptionalText& userId, bool isDebug);
void initAndroid(const OptionalText& appId, const OptionalText& googlePublicKey, const OptionalText& userId,
                 bool isDebug);
// The iOS build's entries: here the first only makes sure of the facade, and the second does nothing.
void initIOS(const OptionalText& appId, const OptionalText& userID, bool isDebug);
void setLoseOrderIOS(const OptionalText& message);
void updateUser(const OptionalText& userId);

void getProductItemsInfo(const std::vector<std::string>& inappItemIds, const std::vector<std::string>& subsItemIds);
void getProductItemsInfo(const std::vector<std::string>& itemIds, ProductType type);
void GetSubsOrders(GetSubsOrdersType type);

// The item type is a `ProductType`'s number as decimal text.
void pay(const std::string& itemId, const std::string& itemType, int usdBasePrice, const std::string& extData);
void pay(const std::string& itemId, ProductType itemType, int usdBasePrice, const std::string& extData);
void pay(const PayProduct& product);
void finishProductItem(const std::string& itemId, bool isNotifyServer);
void reissuePurchase();

void EnginePrint(const std::string& message);
bool IsEditor();

}  // namespace VekPSDK

// Java calls that the facade does not wrap.
namespace VekPAndroid {

void SetDebugMissOrder(bool debugMissOrder);
void consumeProduct(const std::string& itemId, const std::string& itemType);

}  // namespace VekPAndroid

void DescribePaymentSdk(TypeRegistry& types);

}  // namespace brannock::platform
