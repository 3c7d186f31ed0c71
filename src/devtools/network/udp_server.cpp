#include "devtools/network/udp_server.h"

#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "base/reflection/type_registry.h"
#include "core/scripting/script_events.h"
#include "devtools/network/descriptor.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"

namespace brannock::devtools {
namespace {

// No datagram is longer.
constexpr size_t kBufferSize = 65536;

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

// The bound socket, and the thread that reads it.
class UDPServer::Receiver {
public:
    Receiver(sockaddr_in& address, UDPServer& owner) {
        socklen_t size = sizeof address;
        if (m_wakeUp.Get() < 0 || bind(m_socket.Get(), Generic(address), size) != 0)
            throw Error(ErrorKind::Io, "The level listener cannot bind: " + std::system_category().message(errno));
        getsockname(m_socket.Get(), Generic(address), &size);
        m_thread = std::thread([this, &owner] { SocketReceive(owner); });
    }

    ~Receiver() {
        eventfd_write(m_wakeUp.Get(), 1);
        m_thread.join();
        if (m_clientEnd.sin_port != 0) sendto(m_socket.Get(), "1", 1, 0, Generic(m_clientEnd), sizeof m_clientEnd);
    }

private:
    void SocketReceive(UDPServer& owner) {
        std::vector<char> buffer(kBufferSize);
        pollfd watched[] = {{m_socket.Get(), POLLIN}, {m_wakeUp.Get(), POLLIN}};
        while (poll(watched, std::size(watched), -1) < 0 || !watched[1].revents) {
            socklen_t size = sizeof m_clientEnd;
            const ssize_t length =
                recvfrom(m_socket.Get(), buffer.data(), buffer.size(), MSG_DONTWAIT, Generic(m_clientEnd), &size);
            if (length < 0) continue;
            const std::string text = ToUtf8(ToUtf32(std::string_view(buffer.data(), length)));
            core::FireScriptEvent(core::HotFixBridgeEvents::EDITORLEVELGAME_EVENT, text, owner);
        }
    }

    Descriptor m_socket{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)}, m_wakeUp{eventfd(0, EFD_CLOEXEC)};
    // The thread's, until it has been joined.
    sockaddr_in m_clientEnd{};
    std::thread m_thread;
};

UDPServer::UDPServer() = default;

UDPServer::~UDPServer() = default;

std::string UDPServer::ipAddress() const { return Text && !Text->GetText().empty() ? Text->GetText() : "127.0.0.1"; }

void UDPServer::Start() {
    InitSocket();
    DontDestroyOnLoad(GetSceneObject());
}

void UDPServer::InitSocket() {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(ConnectPort))};
    if (inet_pton(AF_INET, ipAddress().c_str(), &address.sin_addr) != 1 || !std::in_range<uint16_t>(ConnectPort))
        throw Error(ErrorKind::Format, fmt::format("'{}:{}' is no address to listen on.", ipAddress(), ConnectPort));
    m_receiver = std::make_unique<Receiver>(address, *this);
    ConnectPort = ntohs(address.sin_port);
}

void UDPServer::SocketQuit() { m_receiver.reset(); }

void DescribeUdpServer(TypeRegistry& types) {
    types.NativeClass<UDPServer, engine::Behaviour>("UDPServer")
        .Field("Text", &UDPServer::Text)
        .Field("ConnectPort", &UDPServer::ConnectPort);
}

}  // namespace brannock::devtools
