// What the payment SDK is asked with and answers with.
#pragma once

#include "platform/sdkframe/sdk_record.h"

namespace brannock::platform {

enum class ProductType { consumable = 1, renewalSubscription, nonconsumable, subscription };

// One payment, verification or reissued purchase.
struct PaymentResult : SdkRecord {
    static constexpr const char* PAYMENT_SUCCESS = "1";
    static constexpr const char* PAYMENT_FAILED = "2";
    // A verification succeeds with another code than a payment does.
    static constexpr const char* VERIFY_SUCCESS = "0";
    static constexpr const char* VERIFY_FAILED = "3";
    static constexpr const char* VERIFY_SERVER_FAILED = "4";
    static constexpr const char* VERIFY_UNABLE_SEND = "5";
    static constexpr const char* PAYMENT_PENDING = "6";
    static constexpr const char* ALREADY_PURCHASED_AMAZON = "7";
    static constexpr const char* INVALID_SKU_AMAZON = "8";

    std::string id, orderID, productID;
    int price = 0;
    std::string currency, userID, ext, status, errorCode, errorDesc, paymentType, expiryTime, isTrialPeriod, shipped;

    static void Members(auto&& member) {
        member("id", &PaymentResult::id);
        member("orderID", &PaymentResult::orderID);
        member("productID", &PaymentResult::productID);
        member("price", &PaymentResult::price);
        member("currency", &PaymentResult::currency);
        member("userID", &PaymentResult::userID);
        member("ext", &PaymentResult::ext);
        member("status", &PaymentResult::status);
        member("errorCode", &PaymentResult::errorCode);
        member("errorDesc", &PaymentResult::errorDesc);
        member("paymentType", &PaymentResult::paymentType);
        member("expiryTime", &PaymentResult::expiryTime);
        member("isTrialPeriod", &PaymentResult::isTrialPeriod);
        member("shipped", &PaymentResult::shipped);
    }
};

struct Product : SdkRecord {
    // The price is decimal text with a point.
    std::string productId, price, currency, title, desc, currencySymbol;

    static void Members(auto&& member) {
        member("productId", &Product::productId);
        member("price", &Product::price);
        member("currency", &Product::currency);
        member("title", &Product::title);
        member("desc", &Product::desc);
        member("currencySymbol", &Product::currencySymbol);
    }
};

struct SubsOrder : SdkRecord {
    std::string id, orderId, userId, appId, productId, packageName, env, isTrialPeriod, paymentType;
    int expiryTime = 0;

    static void Members(auto&& member) {
        member("id", &SubsOrder::id);
        member("orderId", &SubsOrder::orderId);
        member("userId", &SubsOrder::userId);
        member("appId", &SubsOrder::appId);
        member("productId", &SubsOrder::productId);
        member("packageName", &SubsOrder::packageName);
        member("env", &SubsOrder::env);
        member("isTrialPeriod", &SubsOrder::isTrialPeriod);
        member("paymentType", &SubsOrder::paymentType);
        member("expiryTime", &SubsOrder::expiryTime);
    }
};

using PaymentResults = std::vector<Ref<PaymentResult>>;
using SubsOrders = std::vector<Ref<SubsOrder>>;
using ProductsById = OrderedMap<std::string, Ref<Product>>;

struct PayProduct {
    ProductType type = ProductType::consumable;
    std::string ID;
    // In hundredths of the currency unit.
    int price = 0;
    std::string extData;

    std::string ItemType() const { return ToText(static_cast<int>(type)); }
};

// The forms in which lists and dictionaries travel: {"target": [...]} and {"keys": [...], "values": [...]}. The
// functions stand for the wrapper classes `Serialization<T>` and `Serialization<TKey,TValue>`.
namespace Serialization {

template <class T>
std::string FromList(const std::vector<T>& items) {
    return JsonWriter().BeginObject().Key("target").Raw(ToJson(items)).EndObject().Take();
}
// An empty text is an empty list.
template <class T>
std::vector<T> ToList(std::string_view json) {
    return json.empty() ? std::vector<T>() : FromJson<std::vector<T>>(Json::Parse(json)["target"]);
}

std::string FromDictionary(const ProductsById& products);
// As many entries as the shorter array has. A repeated key is an error. An empty text is an empty dictionary, as the
// products answer gives it.
ProductsById ToDictionary(std::string_view json);

}  // namespace Serialization

void DescribePaymentRecords(TypeRegistry& types);

}  // namespace brannock::platform
