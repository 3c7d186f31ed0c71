// A websocket client for ws and wss, with permessage-deflate. Certificates and host names are verified.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace brannock::engine {

enum class WebSocketState { Connecting, Open, Closing, Closed, Unknown };

// The work is done on one thread that all sockets share. Events come among a frame's arrivals, never from inside a
// call, and the state changes with them. Every socket ends with one `OnClosed` or one `OnError`.
class WebSocket {
public:
    class Listener {
    public:
        virtual void OnOpen() = 0;
        virtual void OnMessageReceived(const std::string& text) = 0;
        virtual void OnBinaryReceived(const std::string& data) = 0;
        // The close frame's code and reason; 0 and "" when the connection ended without one.
        virtual void OnClosed(uint16_t code, const std::string& message) = 0;
        virtual void OnError(const std::string& error) = 0;

    protected:
        ~Listener() = default;
    };

    // Starts to open it.
    WebSocket(std::string url, Listener& listener);
    WebSocket(const WebSocket&) = delete;
    // Closes it, and the listener hears no more. A listener may destroy its socket inside an event.
    ~WebSocket();

    // Messages that were sent before still leave.
    void Close();

    // These may be called from any thread. What is sent while the socket is not open is dropped.
    WebSocketState State() const;
    bool IsOpen() const { return State() == WebSocketState::Open; }
    void SendBinary(std::string data) const { Send(std::move(data), false); }
    void SendText(std::string text) const { Send(std::move(text), true); }

private:
    class Worker;
    struct Link;

    void Send(std::string data, bool isText) const;

    std::shared_ptr<Worker> m_worker;
    std::shared_ptr<Link> m_link;
};

}  // namespace brannock::engine
