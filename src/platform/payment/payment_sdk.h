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

// Before the first init, a call that needs the SDK logs that it is not initialised and does nothing.
namespace VekPSDK {

inline CallbackSlot<bool> onInitResult;
inline CallbackSlot<const ProductsById&> getProductsSucceededCallback;
inline CallbackSlot<> getProductsFailed;
inline CallbackSlot<const SubsOrders&> getSubsOrdersSuccess;
// Takes the error code.
inline CallbackSlot<const std::string&> getSubsOrdersFailed;
inline CallbackSlot<const Ref<PaymentResult>&> onPaymentResult, onOrderVerifyResult;
inline CallbackSlot<const PaymentResults&> onReissueVerifyResult;

ActionList& actionlist();
// The SDK's own log lines are silent until this is set.
void setPrintLog(bool isPrint);

// With the app id, store and key of the settings.
void init(const OptionalText& userID, bool isDebug);
void init(const OptionalText& appId, const OptionalText& googlePublicKey, const OptionalText& userID, bool isDebug);
void initAndroid(PayPlatform payPlatform, const OptionalText& appId, const OptionalText& publicKey,
                 const OptionalText& userId, bool isDebug);
void updateUser(const OptionalText& userId);

void getProductItemsInfo(const std::vector<std::string>& inappItemIds, const std::vector<std::string>& subsItemIds);
void getProductItemsInfo(const std::vector<std::string>& itemIds, ProductType type);
void GetSubsOrders(GetSubsOrdersType type);

void pay(const PayProduct& product);
void finishProductItem(const std::string& itemId, bool isNotifyServer);
void reissuePurchase();

}  // namespace VekPSDK

// Java calls that the facade does not wrap.
namespace VekPAndroid {

void SetDebugMissOrder(bool debugMissOrder);
void consumeProduct(const std::string& itemId, const std::string& itemType);

}  // namespace VekPAndroid

void DescribePaymentSdk(TypeRegistry& types);

}  // namespace brannock::platform
