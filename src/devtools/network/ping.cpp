#include "devtools/network/ping.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "devtools/network/descriptor.h"
#include "engine/frame.h"

namespace brannock::devtools {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// An echo that has not come back by then was lost: it is logged with -1 and the next one goes out.
constexpr float kEchoTimeout = 3;

// On a ping socket the kernel fills in the id and the checksum, and lets only this echo's reply through.
class IcmpEcho final : public Echo {
public:
    explicit IcmpEcho(const std::string& address) : m_family(address.find(':') != address.npos ? AF_INET6 : AF_INET) {
        ArrivalTime();  // The first use has the kernel stamp what arrives.
        sockaddr_storage target{.ss_family = static_cast<sa_family_t>(m_family)};
        socklen_t length = sizeof(sockaddr_in6);
        if (m_family == AF_INET6) {
            inet_pton(AF_INET6, address.c_str(), &reinterpret_cast<sockaddr_in6&>(target).sin6_addr);
        } else {
            inet_pton(AF_INET, address.c_str(), &reinterpret_cast<sockaddr_in&>(target).sin_addr);
            length = sizeof(sockaddr_in);
        }
        const icmphdr request{.type = m_family == AF_INET6 ? uint8_t{ICMP6_ECHO_REQUEST} : uint8_t{ICMP_ECHO}};
        if (sendto(m_socket.Get(), &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&target), length) < 0)
            throw Error(ErrorKind::Io, "No echo can be sent: the network is down, or this user may not ping.");
    }

    std::optional<int> Poll() override {
        if (icmphdr reply{}; recv(m_socket.Get(), &reply, sizeof reply, MSG_DONTWAIT) > 0)
            return static_cast<int>((ArrivalTime() - m_sentAt) / 1ms);
        return std::nullopt;
    }

private:
    // The kernel's stamp, so that the wait for the next frame does not count.
    Clock::time_point ArrivalTime() const {
        timeval stamp{};
        if (ioctl(m_socket.Get(), SIOCGSTAMP, &stamp) != 0) return Clock::now();
        return Clock::time_point(stamp.tv_sec * 1s + stamp.tv_usec * 1us);
    }

    const int m_family;
    Descriptor m_socket{
        socket(m_family, SOCK_DGRAM | SOCK_CLOEXEC, m_family == AF_INET6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP})};
    Clock::time_point m_sentAt = Clock::now();
};

// The host of a URI's authority, without the user's part, the port or the brackets of an IPv6 literal.
std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == url.npos) return "";
    url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find_first_of("/?#"));
    if (const size_t user = url.rfind('@'); user != url.npos) url.remove_prefix(user + 1);
    if (url.starts_with('[')) return std::string(url.substr(1, url.find(']') - 1));
    return std::string(url.substr(0, url.find(':')));
}

// Blocks until the name server answers.
OptionalText FirstAddressOf(const std::string& host) {
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) return std::nullopt;
    char text[INET6_ADDRSTRLEN] = "";
    if (found->ai_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_addr, text, sizeof text);
    else
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return text;
}

}  // namespace

Ref<Echo> SendIcmpEcho(const std::string& address) { return MakeRef<IcmpEcho>(address); }

void PingBehaviour::EnablePing() {
    if (m_isPingEnable) return StopPing();
    const std::string host = HostOf(core::GameConfig::Instance().GetServerWSUrl());
    const OptionalText address = FirstAddressOf(host);
    if (!address) return Log::Error("无法解析域名IP:" + host);
    // Sent before the test counts as running: a send that fails leaves it off, so that the next press starts it.
    SendEcho(*address);
    m_isPingEnable = true;
    m_hostUri = host;
    m_hostIP = *address;
}

void PingBehaviour::SendEcho(const std::string& address) {
    m_pingInstance = sendEcho(address);
    m_sentAt = engine::Time::UnscaledNow();
}

void PingBehaviour::StopPing() {
    m_pingInstance = nullptr;
    m_isPingEnable = false;
    m_hostUri.clear();
}

void PingBehaviour::LogPingInfo(const std::string& hostName, const std::string& hostIP, int time) {
    Log::Info("Ping hostName:{}, hostIP:{}, Delay:{}", hostName, hostIP, time);
}

void PingBehaviour::Update() {
    if (!m_pingInstance) return;
    std::optional<int> time = m_pingInstance->Poll();
    if (!time && engine::Time::UnscaledNow() - m_sentAt >= kEchoTimeout) time = -1;
    if (!time) return;
    LogPingInfo(m_hostUri, m_hostIP, *time);
    m_pingInstance = nullptr;
    // A send that fails ends the test, so that the next press starts it again.
    if (!Guarded([&] { SendEcho(m_hostIP); })) StopPing();
}

void DescribePing(TypeRegistry& types) { types.NativeClass<PingBehaviour, engine::Behaviour>("PingBehaviour"); }

}  // namespace brannock::devtools
