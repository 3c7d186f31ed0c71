// Logs the round trip to the game server's host, one echo after another.
#pragma once

#include "core/utils/singleton.h"

namespace brannock::devtools {

// An echo in flight.
class Echo : public Object {
public:
    // The round trip in milliseconds once it is done, and -1 for an echo that was lost.
    virtual std::optional<int> Poll() = 0;
};

// To an IPv4 address. Where the system lets the user send no echo, that is an I/O error.
Ref<Echo> SendIcmpEcho(const std::string& address);

class PingBehaviour : public core::MonoSingleton<PingBehaviour> {
public:
    // Switches the test on, or off.
    void EnablePing();
    static void LogPingInfo(const std::string& hostName, const std::string& hostIP, int time);

    Delegate<Ref<Echo>(const std::string&)> sendEcho = &SendIcmpEcho;

private:
    void Update() override;
    void StopPing();

    bool m_isPingEnable = false;
    // Null while the test is off.
    Ref<Echo> m_pingInstance;
    // "" while the test is off.
    std::string m_hostUri, m_hostIP;
};

void DescribePing(TypeRegistry& types);

}  // namespace brannock::devtools
