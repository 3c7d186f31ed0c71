// A store that takes no money. A purchase stays open, across runs, until the game finishes it.
#include "app/sandbox/sandbox.h"
#include "app/sandbox/sandbox_file.h"
#include "engine/device/sandbox.h"
#include "platform/payment/payment_records.h"

namespace brannock::app {
namespace {

namespace Sandbox = engine::Sandbox;
namespace Serialization = platform::Serialization;
using engine::JavaArguments;
using engine::JavaValue;
using engine::SandboxObject;
using platform::PaymentResult;

constexpr const char* kStoreClass = "com.vekpsdk.www.VekPSDK";

// What the store keeps between runs. The names in `Fields` are the keys in `store.json`, so
// changing one cuts the store off from what was saved under the old key.
struct Ledger {
    // Saved with the orders, so that numbering goes on from the last save and not from 1.
    int orderCount = 0;
    platform::PaymentResults unfinished;

    static void Fields(auto& self, auto&& field) {
        field("orderCount", self.orderCount);
        field("unfinished", self.unfinished);
    }
};

// Without a list of products in the settings, everything is for sale.
OptionalText PriceOf(const std::string& productId) {
    const Json products = Sandbox::Settings()["products"];
    // Comes before the default price, so an empty id is not for sale even when everything else is.
    if (productId.empty()) return std::nullopt;
    // With `{"gems": "1.99"}` as the products, `gems` costs 1.99 and any other id has no price,
    // which refuses its payment.
    return products.IsNull() ? "4.99" : FromJson<OptionalText>(products[productId]);
}

void AnswerProducts(std::initializer_list<JavaValue> idLists, const JavaValue& proxy) {
    if (Sandbox::Refuses("store.products")) return Sandbox::Answer(proxy, "onFailed");
    platform::ProductsById products;
    for (const JavaValue& list : idLists) {
        // Each argument is a whole list in serialized form. An id that stands in both lists ends
        // up as one product, as the result is keyed by id.
        for (const std::string& id : Serialization::ToList<std::string>(list.AsText())) {
            const OptionalText price = PriceOf(id);
            // Ids that are not for sale are left out without an error, so the answer may hold
            // fewer products than were asked for, or none.
            if (!price) continue;
            platform::Product& product = *products.Set(id, MakeRef<platform::Product>());
            product.productId = product.title = id;
            product.price = *price;
            product.currency = "USD";
            product.currencySymbol = "$";
        }
    }
    Sandbox::Answer(proxy, "onProductsInfo", {Serialization::FromDictionary(products)});
}

void AnswerSubscriptions(const JavaArguments& arguments) {
    if (Sandbox::Refuses("store.subscriptions")) return Sandbox::Answer(At(arguments, 1), "onFailed", {"1"});
    Sandbox::Answer(At(arguments, 1), "onSuccess", {Serialization::FromList(platform::SubsOrders())});
}

void AnswerOrder(const JavaValue& proxy, const std::string& method, PaymentResult& order, const char* status) {
    // Changes the caller's order, not a copy, so an order that is also in the ledger takes on the
    // same status.
    order.status = status;
    if (order.status != PaymentResult::PAYMENT_SUCCESS && order.status != PaymentResult::VERIFY_SUCCESS) {
        order.errorCode = "1";
        order.errorDesc = "refused";
    }
    Sandbox::Answer(proxy, method, {ToJson(order)});
}

// Takes a purchase from `Pay` into the ledger, where it stays until `Finish` removes it; `Reissue`
// reports whatever is still there. Every change to the list is saved at once, which is what
// carries open purchases into the next run.
class TestStore : public Object {
public:
    void Init(const JavaArguments& arguments) {
        m_userId = At(arguments, 4).AsText();
        Sandbox::Answer(At(arguments, 6), "onInitResult", {Sandbox::Refuses("store.init") ? "0" : "1"});
    }
    void SetUser(const JavaArguments& arguments) { m_userId = At(arguments, 0).AsText(); }
    void SetLosesOrders(const JavaArguments& arguments) { m_losesOrders = At(arguments, 0).AsBool(); }

    void Pay(const JavaArguments& arguments) {
        const JavaValue& proxy = At(arguments, 5);
        // Takes the next order number even if the payment is then refused.
        const Ref<PaymentResult> order = NewOrder(arguments);
        if (Sandbox::Refuses("store.payment") || !PriceOf(order->productID)) {
            return AnswerOrder(proxy, "onPaymentResult", *order, PaymentResult::PAYMENT_FAILED);
        }
        AnswerOrder(proxy, "onPaymentResult", *order, PaymentResult::PAYMENT_SUCCESS);
        // The payment has been reported as a success by now. A refused verification leaves the
        // order out of the ledger, so `Reissue` will not bring it up.
        if (Sandbox::Refuses("store.verification")) {
            return AnswerOrder(proxy, "onOrderVerifyResult", *order, PaymentResult::VERIFY_FAILED);
        }
        // Set here because the order is saved before `AnswerOrder` would set it; otherwise the
        // file would hold the payment status.
        order->status = PaymentResult::VERIFY_SUCCESS;
        m_ledger.value.unfinished.push_back(order);
        // Saving comes before the answer, so a `Finish` made in reply finds the order, and a run
        // that ends in between still has it.
        m_ledger.Save();
        // A lost order is one whose answer is held back: it is in the ledger all the same, for
        // `Reissue` to deliver.
        if (!m_losesOrders) AnswerOrder(proxy, "onOrderVerifyResult", *order, PaymentResult::VERIFY_SUCCESS);
    }

    void Finish(const JavaArguments& arguments) {
        platform::PaymentResults& unfinished = m_ledger.value.unfinished;
        // Matches by product and not by order, and takes the oldest: two open purchases of one
        // product need two calls.
        const auto found = std::ranges::find(unfinished, At(arguments, 0).AsText(),
                                             [](const Ref<PaymentResult>& order) { return order->productID; });
        // Finishing something that is not open changes nothing and writes no file.
        if (found == unfinished.end()) return;
        unfinished.erase(found);
        m_ledger.Save();
    }

    void Reissue(const JavaArguments& arguments) {
        // Leaves the ledger as it is, so the same orders come again until they are finished. With
        // none open the listener still gets an answer, with an empty list.
        Sandbox::Answer(At(arguments, 1), "onReissueVerifyResult",
                        {Serialization::FromList(m_ledger.value.unfinished)});
    }

private:
    Ref<PaymentResult> NewOrder(const JavaArguments& arguments) {
        const auto order = MakeRef<PaymentResult>();
        // Counts first, then uses the number: after 6 orders the next has the id `7` and the order
        // id `sandbox-order-7`.
        order->id = ToText(++m_ledger.value.orderCount);
        order->orderID = "sandbox-order-" + order->id;
        order->productID = At(arguments, 1).AsText();
        order->paymentType = At(arguments, 2).AsText();
        // The price is the caller's figure; the one in the settings only decides whether the
        // product is for sale.
        order->price = At(arguments, 3).AsInt();
        order->ext = At(arguments, 4).AsText();
        order->currency = "USD";
        order->userID = m_userId;
        return order;
    }

    SandboxFile<Ledger> m_ledger{"store.json"};
    std::string m_userId;
    bool m_losesOrders = false;
};

}  // namespace

void AddTestStore() {
    const auto store = MakeRef<TestStore>();
    // Two objects bear the same class name: this one is the instance that `getSDKApi` returns, and
    // the class registered below takes the static calls. Both work on the one `store`, so a user
    // set by `init` is the one that `pay` records.
    const auto sdk = MakeRef<SandboxObject>(kStoreClass);
    sdk->On("updateUserId", store, &TestStore::SetUser)
        // The player's id, which logs the player in alone.
        .Mask("updateUserId", 0)
        .On("pay", store, &TestStore::Pay)
        .On("finishProduct", store, &TestStore::Finish)
        .On("consumeProduct", store, &TestStore::Finish)
        .On("reissuePurchase", store, &TestStore::Reissue)
        .On("getSubsOrders", AnswerSubscriptions)
        .On("getSubsOrdersInAccount", AnswerSubscriptions)
        .On("getProductItems", [](const JavaArguments& given) { AnswerProducts({At(given, 1)}, At(given, 3)); })
        .On("getProductItemsInfo", [](const JavaArguments& given) {
            // Both id lists go into one answer, where `getProductItems` has a single list.
            AnswerProducts({At(given, 1), At(given, 2)}, At(given, 3));
        });
    SandboxObject::Class(kStoreClass)
        .Accept({"setEngineSDKVer"})
        .On("init", store, &TestStore::Init)
        .Mask("init", 3)
        .On("setDebugMissOrder", store, &TestStore::SetLosesOrders)
        .On("getSDKApi", [sdk](const JavaArguments&) { return Ref<engine::JavaObject>(sdk); });
}

}  // namespace brannock::app
