// Serves HTTP and websockets on one port of 127.0.0.1, from a thread of its own. It knows nothing of the game.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dev_server/certificate.h"

namespace brannock::dev_server {

struct HttpCall {
    // "" when there is none.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }

    std::string method, target, body;
    std::map<std::string, std::string> headers;  // The names are in lower case.
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    // The body is sent again and again until the peer goes: under that length when there is one, else in chunks.
    bool isEndless = false;
    std::optional<uint64_t> announcedLength;
};

class Listener {
public:
    // Called on the listener's thread. A websocket goes by a number that is never used again.
    class Handler {
    public:
        // Without an answer the caller is left waiting.
        virtual std::optional<HttpAnswer> OnHttp(const HttpCall& call) = 0;
        virtual void OnSocketOpened(int socket, const HttpCall& upgrade) = 0;
        virtual void OnSocketMessage(int socket, const std::string& data, bool isText) = 0;
        virtual void OnSocketClosed(int socket) = 0;

    protected:
        ~Handler() = default;
    };

    // With port 0 the system chooses one. A certificate turns TLS on.
    Listener(int port, const std::optional<Certificate>& certificate, Handler& handler);
    ~Listener();

    int Port() const;
    void Start();

    // From any thread.
    void Send(int socket, std::string data, bool isText);
    void Close(int socket);
    // Writes the bytes past the websocket, as they stand, and from then on neither answers the connection nor ends it,
    // as a server that has lost its way would; what still arrives goes to `hear`, on the listener's thread. Without
    // TLS only.
    void Derail(int socket, std::string bytes, std::function<void(std::string_view)> hear);
    // Ends every connection, HTTP ones too, without a word.
    void CutAll();

private:
    class Loop;
    std::unique_ptr<Loop> m_loop;
};

}  // namespace brannock::dev_server
