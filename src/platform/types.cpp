/*
 * Registers the folder's classes by handing one registry to the Describe function of each part in
 * turn. A part added to the folder needs its include and its call here, or DescribePlatform leaves
 * its classes unregistered.
 */
#include "platform/types.h"

#include "platform/ads/ad_records.h"
#include "platform/ads/ads_component.h"
#include "platform/ads/ads_sample.h"
#include "platform/ads/ads_settings.h"
#include "platform/analytics/bi_component.h"
#include "platform/analytics/special_event.h"
#include "platform/datasdk/demo_gui.h"
#include "platform/haptics/haptics_component.h"
#include "platform/notifications/local_notifications.h"
#include "platform/payment/payment_records.h"
#include "platform/payment/payment_sample.h"
#include "platform/payment/payment_sdk.h"
#include "platform/payment/purchase_component.h"
#include "platform/signin/apple_sdk_tools.h"
#include "platform/signin/facebook_sdk_tools.h"
#include "platform/support/contact_buttons.h"
#include "platform/support/help_desk.h"

namespace brannock::platform {

void DescribePlatform(TypeRegistry& types) {
    DescribePaymentRecords(types);
    DescribePaymentSdk(types);
    DescribePurchases(types);
    DescribePaymentSample(types);
    DescribeAnalytics(types);
    DescribeSpecialEvents(types);
    DescribeDemoGui(types);
    DescribeAdRecords(types);
    DescribeAdsSettings(types);
    DescribeAds(types);
    DescribeAdsSample(types);
    // This also registers GoogleSDKTools, which is defined beside the Facebook code.
    DescribeFacebook(types);
    DescribeAppleSignIn(types);
    DescribeLocalNotifications(types);
    DescribeHaptics(types);
    // Covers both the HelpDeskView behaviour that scenes carry and the ZendeskComponent service
    // that scripts call.
    DescribeHelpDesk(types);
    DescribeContactButtons(types);
}

}  // namespace brannock::platform
