#include "platform/payment/payment_sample.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "platform/payment/payment_sdk.h"

namespace brannock::platform {
namespace {

void OnProducts(const ProductsById& products) {
    if (products.empty()) return Log::Info("getProductsSucceededCallback 没有获取到商品信息列表");
    Log::Info("getProductsSucceededCallback=" + Serialization::FromDictionary(products));
    for (const auto& [key, product] : products) {
        Log::Info("key >> " + key);
        if (!product) return;
        Log::Info("productId >> " + product->productId);
        Log::Info("title >> " + product->title);
        Log::Info("desc >> " + product->desc);
        Log::Info("currency >> " + product->currency);
        Log::Info("price >> " + product->price);
        Log::Info("currencySymbol >> " + product->currencySymbol);
    }
}

void OnSubscriptions(const SubsOrders& orders) {
    Log::Info(Serialization::FromList(orders));
    for (const Ref<SubsOrder>& order : orders) Log::Info("orderId >> " + order->orderId);
}

// Returns whether the result has that status.
bool LogResult(const PaymentResult& result, const char* success) {
    Log::Info("orderID >> {} price >> {} currency >> {} productID >> {}", result.orderID, result.price, result.currency,
              result.productID);
    if (result.status == success) return true;
    Log::Info("status >> {} errorCode >> {} errorDesc >> {}", result.status, result.errorCode, result.errorDesc);
    return false;
}

auto FinishOn(const char* success) {
    return [success](const Ref<PaymentResult>& result) {
        Log::Info(ToJson(result));
        if (LogResult(*result, success)) VekPSDK::finishProductItem(result->productID, true);
    };
}

void OnReissued(const PaymentResults& results) {
    Log::Info(Serialization::FromList(results));
    for (const Ref<PaymentResult>& result : results) LogResult(*result, PaymentResult::VERIFY_SUCCESS);
}

}  // namespace

void PaymentSample::Start() {
    VekPSDK::onInitResult = [](bool succeeded) { Log::Info("onInitResult >> " + ToText(succeeded)); };
    VekPSDK::getProductsSucceededCallback = OnProducts;
    VekPSDK::getProductsFailed = [] { Log::Info("getProductsFailedCallback="); };
    VekPSDK::getSubsOrdersSuccess = OnSubscriptions;
    VekPSDK::getSubsOrdersFailed = [](const std::string& errorCode) { Log::Info("errorCode >> " + errorCode); };
    VekPSDK::onPaymentResult = FinishOn(PaymentResult::PAYMENT_SUCCESS);
    VekPSDK::onOrderVerifyResult = FinishOn(PaymentResult::VERIFY_SUCCESS);
    VekPSDK::onReissueVerifyResult = OnReissued;
    VekPSDK::init("userId", true);
}

void PaymentSample::GetProducts() {
    VekPSDK::getProductItemsInfo({}, ProductType::consumable);
    VekPSDK::getProductItemsInfo({}, ProductType::subscription);
}

void PaymentSample::GetSubscriptionHistory() { VekPSDK::GetSubsOrders(GetSubsOrdersType::GAME_ACCOUNT); }

void PaymentSample::BuyProduct() { VekPSDK::pay({ProductType::consumable, "", 99, "ext"}); }

void PaymentSample::ConfirmProduct() { VekPSDK::finishProductItem("", true); }

void PaymentSample::Reissue() { VekPSDK::reissuePurchase(); }

void PaymentSample::ChangeUser() { VekPSDK::updateUser(""); }

void PaymentSample::UiLog(const std::string& message) {
    VekPSDK::actionlist().Add([message] { Log::Info(message); });
}

void DescribePaymentSample(TypeRegistry& types) {
    types.NativeClass<PaymentSample, engine::Behaviour>("VekPSdk.Sample")
        .Field("videoAdSpaceId", &PaymentSample::videoAdSpaceId)
        .Field("interstitialAdSpaceId", &PaymentSample::interstitialAdSpaceId)
        .Field("bannerAdSpaceId", &PaymentSample::bannerAdSpaceId)
        .Method("GetProducts", &PaymentSample::GetProducts)
        .Method("GetSubscriptionHistory", &PaymentSample::GetSubscriptionHistory)
        .Method("BuyProduct", &PaymentSample::BuyProduct)
        .Method("ConfirmProduct", &PaymentSample::ConfirmProduct)
        .Method("Reissue", &PaymentSample::Reissue)
        .Method("ChangeUser", &PaymentSample::ChangeUser);
}

}  // namespace brannock::platform
