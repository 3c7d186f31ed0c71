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
    // `m_networkReachabilityCode`: none stands for its -1 before the first sample.
    std::optional<engine::NetworkReachability> m_reachability;
};

}  // namespace brannock::net
