#include "platform/types.h"

#include "platform/ads/ad_records.h"
#include "platform/ads/ads_sample.h"
#include "platform/ads/ads_settings.h"
#include "platform/datasdk/demo_gui.h"
#include "platform/payment/payment_records.h"
#include "platform/payment/payment_sample.h"
#include "platform/payment/payment_sdk.h"
#include "platform/signin/facebook_sdk_tools.h"

namespace brannock::platform {

void DescribePlatform(TypeRegistry& types) {
    DescribePaymentRecords(types);
    DescribePaymentSdk(types);
    DescribePaymentSample(types);
    DescribeDemoGui(types);
    DescribeAdRecords(types);
    DescribeAdsSettings(types);
    DescribeAdsSample(types);
    DescribeFacebook(types);
}

}  // namespace brannock::platform
