// Lets a level editor hand the running client a level: the text of each datagram becomes script event 60012.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace brannock::engine {
class InputField;
}

namespace brannock::devtools {

// For development scenes only: it asks nothing of the sender. It outlives its scene.
class UDPServer : public engine::Behaviour {
public:
    UDPServer();
    ~UDPServer() override;

    // The text of `Text`, or 127.0.0.1 without one.
    std::string ipAddress() const;
    // Ends the listening, and tells the last sender so with "1".
    void SocketQuit();

    void OnApplicationQuit() override { SocketQuit(); }

    Ref<engine::InputField> Text;
    // With 0 the system chooses, and this then holds its choice.
    int ConnectPort = 16666;

private:
    class Receiver;

    void Start() override;
    void OnDestroy() override { SocketQuit(); }
    void InitSocket();

    std::unique_ptr<Receiver> m_receiver;
};

void DescribeUdpServer(TypeRegistry& types);

}  // namespace brannock::devtools
