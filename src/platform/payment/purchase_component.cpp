#include "platform/payment/purchase_component.h"

#include "base/credentials.h"
#include "base/log.h"
#include "core/game_client.h"
#include "core/tools/public_tools.h"
#include "net/account/user_component.h"
#include "platform/analytics/bi_component.h"
#include "platform/payment/payment_sdk.h"
#include "platform/sdkframe/describe_service.h"

namespace brannock::platform {
namespace {

using Products = std::vector<Ref<Product>>;
using Ids = std::vector<std::string>;

struct {
    Delegate<void(const Ref<PaymentResult>&)> payment, verification;
    Delegate<void(const PaymentResults&)> reissue;
    Delegate<void(const Products&)> products;
    Delegate<void(const std::string&)> productsFailed;
} g_callbacks;

// What the next product answer is for. Only requests change it; nothing enters `Ordering` or `GetSubsOrders`.
enum class EmVekP_STATE { None, Paying, Ordering, GetProductList, ReissuePurchase, GetSubsOrders };
// Only `Cost` is ever set; its number goes to the SDK as the item type.
enum class EmPayType { Cost = 1, Auto_Order, NO_Cost, NO_Order };

EmVekP_STATE state = EmVekP_STATE::None;
EmPayType payType = EmPayType::Cost;
// Kept from `Purchase` until the product answer starts the payment.
std::string m_strExtData;
// The item that `Purchase` named, until its payment starts. An answer to an earlier request, or a second answer,
// would otherwise start a payment that the player did not ask for.
std::optional<std::string> g_unpaidItem;

void Enter(EmVekP_STATE next) {
    state = next;
    if (next != EmVekP_STATE::Paying) g_unpaidItem.reset();
}

// To the nearest hundredth: a single-precision product truncated would charge 4.98 for a price of 4.99.
// Beyond the integers the conversion gives the lowest one, a negative sum that must not reach the store.
int PriceInHundredths(const std::string& text) {
    const int price = RoundToInt(Parse<double>(text) * 100);
    if (price < 0) throw Error(ErrorKind::Format, fmt::format("'{}' is no price.", text));
    return price;
}

void RequestProducts(const Ids& inappItemIds, const Ids& subsItemIds) {
    Log::Info("获取商品列表");
    VekPSDK::getProductItemsInfo(inappItemIds, subsItemIds);
}

void StartPayment(const std::string& itemId, const std::string& itemType, int usdBasePrice,
                  const std::string& extData) {
    Log::Info("itemId={}   itemType={}   usdBasePrice={}   extData={}", itemId, itemType, usdBasePrice, extData);
    VekPAndroid::SetDebugMissOrder(VekPComponent::debugMissOrder);
    VekPSDK::pay(itemId, itemType, usdBasePrice, extData);
}

std::string PayTypeText() { return ToText(static_cast<int>(payType)); }

void Purchase(const std::string& itemId, const std::string& extData) {
    Enter(EmVekP_STATE::Paying);
    payType = EmPayType::Cost;
    m_strExtData = extData;
    g_unpaidItem = itemId;
    RequestProducts({itemId}, {});
}

void PurchaseImmediate(const std::string& itemId, int nPrice, const std::string& extData) {
    Enter(EmVekP_STATE::Paying);
    payType = EmPayType::Cost;
    g_unpaidItem.reset();
    StartPayment(itemId, PayTypeText(), nPrice, extData);
}

void GetProductItemsInfo(const Ids& inappItemIds, const Ids& subsItemIds) {
    Log::Info("请求商品列表");
    Enter(EmVekP_STATE::GetProductList);
    RequestProducts(inappItemIds, subsItemIds);
}

void ReissuePurchase() {
    Enter(EmVekP_STATE::ReissuePurchase);
    VekPSDK::reissuePurchase();
}

void Clear() {
    Enter(EmVekP_STATE::None);
    payType = EmPayType::Cost;
    m_strExtData.clear();
}

// Pays for the first listed product that `Purchase` named, once.
void PayIfListed(const Products& products) {
    const auto found = std::ranges::find_if(
        products, [](const Ref<Product>& product) { return product && product->productId == g_unpaidItem; });
    if (found == products.end()) return;
    g_unpaidItem.reset();
    StartPayment((*found)->productId, PayTypeText(), PriceInHundredths((*found)->price), m_strExtData);
}

void OnProducts(const ProductsById& products) {
    if (products.empty()) {
        g_callbacks.productsFailed.CallIfSet("NO_PRODUCT");
    } else if (state == EmVekP_STATE::GetProductList) {
        g_callbacks.products.CallIfSet(products.Values());
    } else if (state == EmVekP_STATE::Paying && g_unpaidItem) {
        PayIfListed(products.Values());
    }
}

void Report(const PaymentResult& result, const char* type) {
    BIComponent::LogCustomEvent("Purchase_Result_2", "Purchase_Result_2",
                                {{"id", result.id},
                                 {"orderID", result.orderID},
                                 {"productID", result.productID},
                                 {"price", ToText(result.price)},
                                 {"currency", result.currency},
                                 {"userID", result.userID},
                                 {"storeId", result.ext.substr(0, result.ext.find(','))},
                                 {"status", result.status},
                                 {"errorCode", result.errorCode},
                                 {"errorDesc", result.errorDesc},
                                 {"paymentType", result.paymentType},
                                 {"type", type}});
}

// The report goes out whatever the scripts' handler does; what it throws then reaches the drain's log.
void Forward(const Delegate<void(const Ref<PaymentResult>&)>& callback, const Ref<PaymentResult>& result,
             const char* type) {
    try {
        callback.CallIfSet(result);
    } catch (...) {
        Report(*result, type);
        throw;
    }
    Report(*result, type);
}

void OnPaymentResult(const Ref<PaymentResult>& result) {
    Log::Info("支付结果回调");
    Forward(g_callbacks.payment, result, "0");
}

void OnOrderVerifyResult(const Ref<PaymentResult>& result) {
    Log::Info("订单验证回调");
    Forward(g_callbacks.verification, result, "1");
}

}  // namespace

void VekPComponent::Init() {
    VekPSDK::onInitResult = [](bool succeeded) { Log::Info("VekP onInitResult " + ToText(succeeded)); };
    VekPSDK::onPaymentResult = OnPaymentResult;
    VekPSDK::onOrderVerifyResult = OnOrderVerifyResult;
    VekPSDK::getProductsSucceededCallback = OnProducts;
    VekPSDK::getProductsFailed = [] { g_callbacks.productsFailed.CallIfSet("GET_FAILED"); };
    VekPSDK::onReissueVerifyResult = [](const PaymentResults& results) { g_callbacks.reissue.CallIfSet(results); };

    const std::string userId = core::BrannockGameClient::User->UserID();
    VekPSDK::getInstance();
    VekPSDK::init(userId, android_isDebug);
    // The id logs the player in alone, as the journal's masked argument does.
    Log::Info("VekP初始化完成-------------------UserID=:" + MaskSecret(userId));
    core::PublicTools::OpenGameBI(2);
}

void VekPComponent::UpdateUser() { VekPSDK::updateUser(core::BrannockGameClient::User->UserID()); }

void DescribePurchases(TypeRegistry& types) {
    DescribeService<VekPComponent>(types, "VekPComponent")
        .Method("Init", &VekPComponent::Init)
        .Method("UpdateUser", &VekPComponent::UpdateUser)
        .Static("Purchase", &Purchase, {"itemId", "extData"})
        .Static("PurchaseImmediate", &PurchaseImmediate, {"itemId", "nPrice", "extData"})
        .Static("GetProductItemsInfo", &GetProductItemsInfo, {"inappItemIds", "subsItemIds"}, {nullptr})
        .Static("ReissuePurchase", &ReissuePurchase)
        .Static("FinishProductItem", &VekPSDK::finishProductItem, {"productID", "isNotifyServer"})
        .Static("Clear", &Clear)
        .Static("SetDebugMissOrder", [](bool isLoseOrderModde) { VekPComponent::debugMissOrder = isLoseOrderModde; },
                {"isLoseOrderModde"})
        .StaticProperty("DebugMissOrder", &VekPComponent::debugMissOrder)
        .ReadOnly()
        .StaticProperty("PaymentResultCallBack", &g_callbacks.payment)
        .StaticProperty("OrderVerifyResultCallBack", &g_callbacks.verification)
        .StaticProperty("ReissueVerifyResultCallBack", &g_callbacks.reissue)
        .StaticProperty("GetProductsSucceedCallback", &g_callbacks.products)
        .StaticProperty("OnGetProductsFailedCallBack", &g_callbacks.productsFailed);
}

}  // namespace brannock::platform
