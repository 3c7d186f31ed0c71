// Watches the device's reachability, and logs the clan server's hints.
#pragma once

#include "engine/application.h"

namespace brannock::net {

inline bool IsNetworkReachable() {
    return engine::Application::Reachability() != engine::NetworkReachability::NotReachable;
}

class NetworkMonitor final : public Object {
public:
    void StartMonite();
    // Each change raises one `OnNetworkStatusChangedEventArgs`; the first sample is no change.
    void Update();

private:
    // -1 before the first sample, then the last reachability seen.
    int m_networkReachabilityCode = -1;
};

}  // namespace brannock::net
