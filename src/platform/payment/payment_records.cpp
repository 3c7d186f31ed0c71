#include "platform/payment/payment_records.h"

#include "base/reflection/type_registry.h"

namespace brannock::platform {

std::string Serialization::FromDictionary(const ProductsById& products) {
    JsonWriter writer;
    WriteJson(writer.BeginObject().Key("keys"), products.Keys());
    WriteJson(writer.Key("values"), products.Values());
    return writer.EndObject().Take();
}

ProductsById Serialization::ToDictionary(std::string_view json) {
    if (json.empty()) return {};
    const Json form = Json::Parse(json);
    const auto keys = FromJson<std::vector<std::string>>(form["keys"]);
    const auto values = FromJson<std::vector<Ref<Product>>>(form["values"]);
    ProductsById products;
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) products.Add(keys[i], values[i]);
    return products;
}

void DescribePaymentRecords(TypeRegistry& types) {
    DescribeMembers<Product>(types.Class<Product>("Product").Constructor<>());
    // An order has no properties beside its fields.
    auto subsOrder = types.Class<SubsOrder>("SubsOrder").Constructor<>();
    SubsOrder::Members([&](std::string_view name, auto member) { subsOrder.Property(name, member); });
    DescribeMembers<PaymentResult>(types.Class<PaymentResult>("PaymentResult").Constructor<>());
    types.Class<PaymentResult>("PaymentResult")
        .Constant("PAYMENT_SUCCESS", PaymentResult::PAYMENT_SUCCESS)
        .Constant("PAYMENT_FAILED", PaymentResult::PAYMENT_FAILED)
        .Constant("VERIFY_SUCCESS", PaymentResult::VERIFY_SUCCESS)
        .Constant("VERIFY_FAILED", PaymentResult::VERIFY_FAILED)
        .Constant("VERIFY_SERVER_FAILED", PaymentResult::VERIFY_SERVER_FAILED)
        .Constant("VERIFY_UNABLE_SEND", PaymentResult::VERIFY_UNABLE_SEND)
        .Constant("PAYMENT_PENDING", PaymentResult::PAYMENT_PENDING)
        .Constant("ALREADY_PURCHASED_AMAZON", PaymentResult::ALREADY_PURCHASED_AMAZON)
        .Constant("INVALID_SKU_AMAZON", PaymentResult::INVALID_SKU_AMAZON);
}

}  // namespace brannock::platform
