/*
 * Gathers the registrations of the network folder behind one call. The types appear in the
 * registry through the functions listed here, so a new describing function takes effect once it is
 * added to the list.
 */
#include "net/types.h"

#include "net/account/server_constants.h"
#include "net/account/user_component.h"
#include "net/clock/system_clock.h"
#include "net/json/message.h"
#include "net/json/message_tools.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_events.h"
#include "net/transport/script_network.h"
#include "net/transport/web_socket_network_component.h"

namespace brannock::net {

// One registry is handed through the calls in turn, starting with the messages.
void DescribeNet(TypeRegistry& types) {
    DescribeMessages(types);
    DescribeStatusCodes(types);
    DescribeNetworkEvents(types);
    DescribeWebSocketNetwork(types);
    DescribeNetworkConnection(types);
    DescribeScriptNetwork(types);
    DescribeSystemClock(types);
    DescribeServerConstants(types);
    DescribeUserComponent(types);
    DescribeUserLogin(types);
    DescribeUserSaveChoice(types);
    DescribeUserBinding(types);
    DescribeMessageTools(types);
}

}  // namespace brannock::net
