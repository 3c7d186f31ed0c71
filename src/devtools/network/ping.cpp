#include "devtools/network/ping.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "devtools/network/descriptor.h"

namespace brannock::devtools {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

constexpr auto kEchoTimeout = 3s;

// On a ping socket the kernel fills in the id and the checksum, and lets only this echo's reply through.
class IcmpEcho final : public Echo {
public:
    explicit IcmpEcho(const std::string& address) {
        ArrivalTime();  // The first use has the kernel stamp what arrives.
        sockaddr_in target{.sin_family = AF_INET};
        inet_pton(AF_INET, address.c_str(), &target.sin_addr);
        const icmphdr request{.type = ICMP_ECHO};
        if (sendto(m_socket.Get(), &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&target), sizeof target) <
            0)
            throw Error(ErrorKind::Io, "No echo can be sent: the network is down, or this user may not ping.");
    }

    std::optional<int> Poll() override {
        if (icmphdr reply{}; recv(m_socket.Get(), &reply, sizeof reply, MSG_DONTWAIT) > 0)
            return static_cast<int>((ArrivalTime() - m_sentAt) / 1ms);
        return Clock::now() - m_sentAt > kEchoTimeout ? std::optional(-1) : std::nullopt;
    }

private:
    // The kernel's stamp, so that the wait for the next frame does not count.
    Clock::time_point ArrivalTime() const {
        timeval stamp{};
        if (ioctl(m_socket.Get(), SIOCGSTAMP, &stamp) != 0) return Clock::now();
        return Clock::time_point(stamp.tv_sec * 1s + stamp.tv_usec * 1us);
    }

    Descriptor m_socket{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP)};
    Clock::time_point m_sentAt = Clock::now();
};

std::string HostOf(std::string_view url) {
    const size_t scheme = url.find("://");
    if (scheme == url.npos) return "";
    url.remove_prefix(scheme + 3);
    return std::string(url.substr(0, url.find_first_of(":/?#")));
}

// Blocks until the name server answers.
OptionalText FirstAddressOf(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    char text[INET_ADDRSTRLEN] = "";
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
    m_pingInstance = sendEcho(*address);
    m_isPingEnable = true;
    m_hostUri = host;
    m_hostIP = *address;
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
    const std::optional<int> time = m_pingInstance ? m_pingInstance->Poll() : std::nullopt;
    if (!time) return;
    LogPingInfo(m_hostUri, m_hostIP, *time);
    m_pingInstance = nullptr;
    // A send that fails ends the test, so that the next press starts it again.
    if (!Guarded([&] { m_pingInstance = sendEcho(m_hostIP); })) StopPing();
}

void DescribePing(TypeRegistry& types) { types.NativeClass<PingBehaviour, engine::Behaviour>("PingBehaviour"); }

}  // namespace brannock::devtools
