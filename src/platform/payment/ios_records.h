// The answers of the payment SDK's iOS half, and their conversion to the records that the game reads.
#pragma once

#include "platform/payment/payment_records.h"

namespace brannock::platform {

struct VekPPayResultIOSBean {
    std::string id, orderID, productID, userID, ext, status, errorCode, price, currency, paymentType;
    int expiryTime = 0;
    bool isTrialPeriod = false;

    static Ref<PaymentResult> convertPaymentResult(const std::optional<VekPPayResultIOSBean>& bean);
    std::string ToString() const;
};

struct VekPIOSProductBean : Product {
    std::string ToString() const { return ToJson(*this); }
};

struct VekPIOSRestoreProductBrean {
    std::string productID;
};

struct VekPActivitySubSuccBean {
    std::string preOrderID, transactionIdentifier, userID, appID, productID, packageName, env, paymentType;
    int expiryTime = 0;
    bool isTrialPeriod = false;
};

struct VekPiOSError {
    int code = 0;
    std::string desc;

    static VekPiOSError createError(int code, const std::string& desc) { return {code, desc}; }
    std::string ToString() const;
};

struct VekPActivitySubConvert {
    std::vector<VekPActivitySubSuccBean> beans;
    std::optional<VekPiOSError> error;

    SubsOrders convetSubOrderses() const;
};

}  // namespace brannock::platform
