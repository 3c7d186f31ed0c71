#include "devtools/network/udp_server.h"

#include <thread>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>

#include "base/reflection/type_registry.h"
#include "core/scripting/script_events.h"
#include "devtools/network/descriptor.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"

namespace brannock::devtools {
namespace {

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

}  // namespace

// The bound socket, and the thread that reads it.
class UDPServer::Receiver {
public:
    Receiver(sockaddr_in& address, UDPServer& owner) : ipEnd(address) {
        socklen_t size = sizeof ipEnd;
        if (m_wakeUp.Get() < 0 || bind(socket.Get(), Generic(ipEnd), size) != 0)
            throw Error(ErrorKind::Io, "The level listener cannot bind: " + std::system_category().message(errno));
        getsockname(socket.Get(), Generic(ipEnd), &size);
        address = ipEnd;
        connectThread = std::thread([this, &owner] { SocketReceive(owner); });
    }

    ~Receiver() { Stop(); }

    // Once the thread is gone, `clientEnd` is ours to read.
    void Stop() {
        if (!connectThread.joinable()) return;
        eventfd_write(m_wakeUp.Get(), 1);
        connectThread.join();
    }

    void SocketSend(const std::string& text) {
        sendData.assign(text.begin(), text.end());
        if (clientEnd.sin_port == 0) return;  // No one has spoken yet.
        sendto(socket.Get(), sendData.data(), sendData.size(), 0, Generic(clientEnd), sizeof clientEnd);
    }

private:
    void SocketReceive(UDPServer& owner) {
        pollfd watched[] = {{socket.Get(), POLLIN}, {m_wakeUp.Get(), POLLIN}};
        while (poll(watched, std::size(watched), -1) < 0 || !watched[1].revents) {
            socklen_t size = sizeof clientEnd;
            recvData = std::vector<char>(ByteSize);
            const ssize_t length =
                recvfrom(socket.Get(), recvData.data(), recvData.size(), MSG_DONTWAIT, Generic(clientEnd), &size);
            if (length < 0) continue;
            recvLen = static_cast<int>(length);
            owner.SetData(ToUtf8(ToUtf32(std::string_view(recvData.data(), recvLen))));
            if (owner.recvMsg) owner.RunLevel(*owner.recvMsg);
        }
    }

    Descriptor socket{::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)}, m_wakeUp{eventfd(0, EFD_CLOEXEC)};
    sockaddr_in ipEnd;
    // The thread's, until it has been joined.
    sockaddr_in clientEnd{};
    // New for every datagram.
    std::vector<char> recvData;
    int recvLen = 0;
    std::vector<char> sendData;
    std::thread connectThread;
};

UDPServer::UDPServer() = default;

UDPServer::~UDPServer() = default;

std::string UDPServer::ipAddress() const { return Text->GetText(); }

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

// The application keeps the first status that it was given.
void UDPServer::OnApplicationQuit() {
    SocketQuit();
    engine::Application::Quit();
}

void UDPServer::RunLevel(const SendMessage& message) {
    core::FireScriptEvent(core::HotFixBridgeEvents::EDITORLEVELGAME_EVENT, message.MsgStr, *this);
}

void UDPServer::SocketSend(const std::string& text) {
    if (m_receiver) m_receiver->SocketSend(text);
}

void UDPServer::SocketQuit() {
    if (!m_receiver) return;
    m_receiver->Stop();
    SocketSend("1");
    m_receiver.reset();
}

void DescribeUdpServer(TypeRegistry& types) {
    types.NativeClass<UDPServer, engine::Behaviour>("UDPServer")
        .Field("Text", &UDPServer::Text)
        .Field("ConnectPort", &UDPServer::ConnectPort);
}

}  // namespace brannock::devtools
