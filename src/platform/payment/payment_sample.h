// The behaviour of the payment SDK's demo scene: one method a button, and every answer in the log.
#pragma once

#include "engine/scene/component.h"

namespace brannock::platform {

class PaymentSample final : public engine::Behaviour {
public:
    void GetProducts();
    void GetSubscriptionHistory();
    void BuyProduct();
    void ConfirmProduct();
    void Reissue();
    void ChangeUser();

    // From any thread; the line is written on the main one.
    static void UiLog(const std::string& message);

    // Set on the scene object, and not read.
    std::string videoAdSpaceId, interstitialAdSpaceId, bannerAdSpaceId;

private:
    void Start() override;
};

void DescribePaymentSample(TypeRegistry& types);

}  // namespace brannock::platform
