// What the event bus tells of the device's network and of the clan server. The scripts hear all three.
#pragma once

#include "framework/event_component.h"

namespace brannock::net {

// The statuses are the numbers of `engine::NetworkReachability`.
struct OnNetworkStatusChangedEventArgs : framework::TypedEventArgs<OnNetworkStatusChangedEventArgs> {
    static Ref<OnNetworkStatusChangedEventArgs> Create(int currentStatus, int previousStatus);

    int CurrentNetworkStatus() const { return m_currentNetworkStatus; }
    int PreviousNetworkStatus() const { return m_previousNetworkStatus; }
    // From none to some, as `Create` found it.
    bool IsNetworkBecameAvailable() const { return m_isNetworkBecameAvailable; }
    void SetIsNetworkBecameAvailable(bool isAvailable) { m_isNetworkBecameAvailable = isAvailable; }

private:
    int m_currentNetworkStatus = -1, m_previousNetworkStatus = -1;
    bool m_isNetworkBecameAvailable = false;
};

struct ClansServerConnectEventArgs : framework::TypedEventArgs<ClansServerConnectEventArgs> {
    static auto Create() { return framework::ReferencePool::Acquire<ClansServerConnectEventArgs>(); }
};

struct ClansServerDisconnectEventArgs : framework::TypedEventArgs<ClansServerDisconnectEventArgs> {
    static auto Create() { return framework::ReferencePool::Acquire<ClansServerDisconnectEventArgs>(); }
};

void DescribeNetworkEvents(TypeRegistry& types);

}  // namespace brannock::net
