#include "platform/payment/purchase_component.h"

#include "base/log.h"
#include "core/game_client.h"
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

// What the next product answer is for. Only requests change it.
enum class EmVekP_STATE { None, Paying, GetProductList, ReissuePurchase };
EmVekP_STATE g_state = EmVekP_STATE::None;
// A purchase that waits for the store's price.
std::optional<PayProduct> g_unpaid;

void Enter(EmVekP_STATE state) {
    g_state = state;
    if (state != EmVekP_STATE::Paying) g_unpaid.reset();
}

int PriceInHundredths(const std::string& text) {
    const int price = RoundToInt(Parse<double>(text) * 100);
    if (price < 0) throw Error(ErrorKind::Format, fmt::format("'{}' is no price.", text));
    return price;
}

void RequestProducts(const Ids& inappItemIds, const Ids& subsItemIds) {
    Log::Info("获取商品列表");
    VekPSDK::getProductItemsInfo(inappItemIds, subsItemIds);
}

void StartPayment(const PayProduct& order) {
    Log::Info("itemId={}   itemType={}   usdBasePrice={}   extData={}", order.ID, order.ItemType(), order.price,
              order.extData);
    VekPAndroid::SetDebugMissOrder(VekPComponent::DebugMissOrder);
    VekPSDK::pay(order);
}

void Purchase(const std::string& itemId, const std::string& extData) {
    Enter(EmVekP_STATE::Paying);
    g_unpaid = {.ID = itemId, .extData = extData};
    RequestProducts({itemId}, {});
}

void PurchaseImmediate(const std::string& itemId, int price, const std::string& extData) {
    Enter(EmVekP_STATE::Paying);
    StartPayment({.ID = itemId, .price = price, .extData = extData});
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

// The answer may be to an earlier request, so only the item that `Purchase` named is paid for, and only once.
void PayIfListed(const Products& products) {
    const auto found = std::ranges::find_if(
        products, [](const Ref<Product>& product) { return product && product->productId == g_unpaid->ID; });
    if (found == products.end()) return;
    PayProduct order = *std::exchange(g_unpaid, {});
    order.price = PriceInHundredths((*found)->price);
    StartPayment(order);
}

void OnProducts(const ProductsById& products) {
    if (products.empty()) {
        g_callbacks.productsFailed.CallIfSet("NO_PRODUCT");
    } else if (g_state == EmVekP_STATE::GetProductList) {
        g_callbacks.products.CallIfSet(products.Values());
    } else if (g_unpaid) {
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

void OnPaymentResult(const Ref<PaymentResult>& result) {
    Log::Info("支付结果回调");
    g_callbacks.payment.CallIfSet(result);
    Report(*result, "0");
}

void OnOrderVerifyResult(const Ref<PaymentResult>& result) {
    Log::Info("订单验证回调");
    g_callbacks.verification.CallIfSet(result);
    Report(*result, "1");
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
    VekPSDK::init(userId, false);
    Log::Info("VekP初始化完成-------------------UserID=:" + userId);
}

void VekPComponent::UpdateUser() { VekPSDK::updateUser(core::BrannockGameClient::User->UserID()); }

void DescribePurchases(TypeRegistry& types) {
    DescribeService<VekPComponent>(types, "VekPComponent")
        .Method("Init", &VekPComponent::Init)
        .Method("UpdateUser", &VekPComponent::UpdateUser)
        .Static("Purchase", &Purchase)
        .Static("PurchaseImmediate", &PurchaseImmediate)
        .Static("GetProductItemsInfo", &GetProductItemsInfo, {nullptr})
        .Static("ReissuePurchase", &ReissuePurchase)
        .Static("FinishProductItem", &VekPSDK::finishProductItem)
        .Static("Clear", [] { Enter(EmVekP_STATE::None); })
        .Static("SetDebugMissOrder", [](bool losesOrders) { VekPComponent::DebugMissOrder = losesOrders; })
        .StaticProperty("DebugMissOrder", &VekPComponent::DebugMissOrder)
        .ReadOnly()
        .StaticProperty("PaymentResultCallBack", &g_callbacks.payment)
        .StaticProperty("OrderVerifyResultCallBack", &g_callbacks.verification)
        .StaticProperty("ReissueVerifyResultCallBack", &g_callbacks.reissue)
        .StaticProperty("GetProductsSucceedCallback", &g_callbacks.products)
        .StaticProperty("OnGetProductsFailedCallBack", &g_callbacks.productsFailed);
}

}  // namespace brannock::platform
