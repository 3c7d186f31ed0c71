// What the event bus tells of the device's network and of the clan server. The scripts hear all three.
#pragma once

#include "framework/event_component.h"

namespace brannock::net {

// The statuses are the numbers of `engine::NetworkReachability`.
struct OnNetworkStatusChangedEventArgs : framework::TypedEventArgs<OnNetworkStatusChangedEventArgs> {
    static Ref<OnNetworkStatusChangedEventArgs> Create(int currentStatus, int previousStatus);
    bool IsNetworkBecameAvailable() const { return PreviousNetworkStatus == 0 && CurrentNetworkStatus > 0; }

    int CurrentNetworkStatus = -1, PreviousNetworkStatus = -1;
};

struct ClansServerConnectEventArgs : framework::TypedEventArgs<ClansServerConnectEventArgs> {
    static auto Create() { return framework::ReferencePool::Acquire<ClansServerConnectEventArgs>(); }
};

struct ClansServerDisconnectEventArgs : framework::TypedEventArgs<ClansServerDisconnectEventArgs> {
    static auto Create() { return framework::ReferencePool::Acquire<ClansServerDisconnectEventArgs>(); }
};

void DescribeNetworkEvents(TypeRegistry& types);

}  // namespace brannock::net
