// Logs the round trip to the game server's host, one echo after another.
#pragma once

#include "core/utils/singleton.h"

namespace brannock::devtools {

// An echo in flight.
class Echo : public Object {
public:
    // The round trip in milliseconds once it is done.
    virtual std::optional<int> Poll() = 0;
};

// To an IPv4 or IPv6 address. Where the system lets the user send no echo, that is an I/O error.
Ref<Echo> SendIcmpEcho(const std::string& address);

class PingBehaviour : public core::MonoSingleton<PingBehaviour> {
public:
    // Switches the test on, or off.
    void EnablePing();
    static void LogPingInfo(const std::string& hostName, const std::string& hostIP, int time);

    // What sends an echo; a test puts its own in place.
    Delegate<Ref<Echo>(const std::string&)> sendEcho = &SendIcmpEcho;

private:
    void Update() override;
    void StopPing();
    void SendEcho(const std::string& address);

    bool m_isPingEnable = false;
    // Null while the test is off.
    Ref<Echo> m_pingInstance;
    // "" while the test is off.
    std::string m_hostUri, m_hostIP;
    // When the echo in flight went out, in unscaled seconds.
    float m_sentAt = 0;
};

void DescribePing(TypeRegistry& types);

}  // namespace brannock::devtools
