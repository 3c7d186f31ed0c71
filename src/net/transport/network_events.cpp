/*
 * Builds the record that announces a change of reachability and registers the three network event
 * records for the scripts. Records come from the reference pool, so `Create` writes every field of
 * the status record instead of counting on its defaults.
 */
#include "net/transport/network_events.h"

#include "base/reflection/type_registry.h"

namespace brannock::net {
namespace {

// The part of the registration that the three records share. `createNames` is sized by the number
// of parameters of the record's own `Create`, so the two clan records leave it out.
template <class Record>
TypeBuilder<Record> DescribeRecord(TypeRegistry& types, std::string_view name,
                                   ParameterNames<kArity<decltype(&Record::Create)>> createNames = {}) {
    return types.Class<Record, framework::GameEventArgs>(name)
        .template Constructor<>()
        .Static("Create", &Record::Create, createNames)
        .StaticProperty("EventID", &Record::EventId);
}

}  // namespace

Ref<OnNetworkStatusChangedEventArgs> OnNetworkStatusChangedEventArgs::Create(int currentStatus, int previousStatus) {
    const auto record = framework::ReferencePool::Acquire<OnNetworkStatusChangedEventArgs>();
    record->m_currentNetworkStatus = currentStatus;
    record->m_previousNetworkStatus = previousStatus;
    // 0 to 2 sets it; 1 to 2, a mere change of network, does not, and neither does a start from
    // -1.
    record->m_isNetworkBecameAvailable = previousStatus == 0 && currentStatus > 0;
    return record;
}

void DescribeNetworkEvents(TypeRegistry& types) {
    using StatusChanged = OnNetworkStatusChangedEventArgs;
    DescribeRecord<StatusChanged>(types, "OnNetworkStatusChangedEventArgs", {"current", "previous"})
        .Property("CurrentNetworkStatus", &StatusChanged::CurrentNetworkStatus)
        .Property("PreviousNetworkStatus", &StatusChanged::PreviousNetworkStatus)
        .Property("IsNetworkBecameAvailable", &StatusChanged::IsNetworkBecameAvailable);
    DescribeRecord<ClansServerConnectEventArgs>(types, "ClansServerConnectEventArgs");
    DescribeRecord<ClansServerDisconnectEventArgs>(types, "ClansServerDisconnectEventArgs");
}

}  // namespace brannock::net
