// Lets a level editor hand the running client a level: the text of each datagram becomes script event 60012.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace brannock::engine {
class InputField;
}

namespace brannock::devtools {

// A received message.
struct SendMessage {
    std::string MsgStr;
    static void Fields(auto& self, auto&& field) { field("MsgStr", self.MsgStr); }
};

// For development scenes only: it asks nothing of the sender. It outlives its scene.
class UDPServer : public engine::Behaviour {
public:
    UDPServer();
    ~UDPServer() override;

    // The text of `Text`. Without a field, or with a text that is no address, nothing listens.
    std::string ipAddress() const;
    // Ends the listening, and tells the last sender so with "1".
    void SocketQuit();
    // To the sender of the last datagram, if there is one, once the listening has ended. A failure is of no interest.
    void SocketSend(const std::string& text);

    // The receive thread calls these two for each datagram.
    void SetData(std::string text) { recvMsg = SendMessage{std::move(text)}; }
    void RunLevel(const SendMessage& message);

    void OnApplicationQuit() override;

    Ref<engine::InputField> Text;
    // With 0 the system chooses, and this then holds its choice.
    int ConnectPort = 16666;
    static constexpr size_t ByteSize = 1048576;
    // Nothing reads these two.
    static inline std::string _mainTheadRecv;
    std::string sendStr;

private:
    class Receiver;

    void Start() override;
    // The receive thread holds the listener, so it must be gone before the listener can be let go.
    void OnDestroy() override { SocketQuit(); }
    void InitSocket();

    std::unique_ptr<Receiver> m_receiver;
    // Only the receive thread touches it.
    std::optional<SendMessage> recvMsg;
};

void DescribeUdpServer(TypeRegistry& types);

}  // namespace brannock::devtools
