#include "platform/payment/ios_records.h"

#include <fmt/format.h>

namespace brannock::platform {

Ref<PaymentResult> VekPPayResultIOSBean::convertPaymentResult(const std::optional<VekPPayResultIOSBean>& bean) {
    const auto result = MakeRef<PaymentResult>();
    result->isTrialPeriod = bean && bean->isTrialPeriod ? "1" : "0";
    if (!bean) return result;
    result->id = bean->id;
    result->orderID = bean->orderID;
    result->productID = bean->productID;
    result->userID = bean->userID;
    result->ext = bean->ext;
    result->status = bean->status;
    result->currency = bean->currency;
    result->errorCode = bean->errorCode;
    result->paymentType = bean->paymentType;
    result->price = TryParse<int>(bean->price).value_or(0);
    result->expiryTime = ToText(bean->expiryTime);
    return result;
}

std::string VekPPayResultIOSBean::ToString() const {
    return fmt::format(
        "id = {}\norderID = {}\nproductID = {}\nuserID = {}\next = {}\nstatus = {}\nerrorCode = {}\nprice = {}\n"
        "currency = {}\npaymentType = {}\nexpiryTime = {}\nisTrialPeriod = {}",
        id, orderID, productID, userID, ext, status, errorCode, price, currency, paymentType, expiryTime,
        ToText(isTrialPeriod));
}

std::string VekPiOSError::ToString() const {
    return JsonWriter().BeginObject().Key("code").Integer(code).Key("desc").Text(desc).EndObject().Take();
}

SubsOrders VekPActivitySubConvert::convetSubOrderses() const {
    SubsOrders orders;
    for (const VekPActivitySubSuccBean& bean : beans) {
        SubsOrder& order = *orders.emplace_back(MakeRef<SubsOrder>());
        order.id = bean.preOrderID;
        order.orderId = bean.transactionIdentifier;
        order.userId = bean.userID;
        order.appId = bean.appID;
        order.productId = bean.productID;
        order.packageName = bean.packageName;
        order.env = bean.env;
        order.paymentType = bean.paymentType;
        order.expiryTime = bean.expiryTime;
        order.isTrialPeriod = bean.isTrialPeriod ? "1" : "0";
    }
    return orders;
}

}  // namespace brannock::platform
