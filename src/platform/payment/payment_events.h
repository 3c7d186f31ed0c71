// Pooled event records for the payment SDK's answers. Whoever creates one chooses its id.
#pragma once

#include "platform/payment/payment_records.h"
#include "platform/sdkframe/data_event_args.h"

namespace brannock::platform {

using PayResultEventArgs = DataEventArgs<Ref<PaymentResult>>;
using PayResultListEventArgs = DataEventArgs<PaymentResults>;
using ProductsInfoEventArgs = DataEventArgs<std::vector<Ref<Product>>>;
using SubsOrderListEventArgs = DataEventArgs<SubsOrders>;

}  // namespace brannock::platform
