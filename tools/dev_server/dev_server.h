// The game server and the clan server that the client needs, on one port of 127.0.0.1. Tests embed it, and
// `./run --online` starts it beside the client.
#pragma once

#include <functional>
#include <mutex>

#include "base/file.h"
#include "dev_server/backend.h"
#include "dev_server/update_package.h"

namespace brannock::dev_server {

struct Options {
    int port = 0;
    // Served by GET under `FilesUrl`, which the version check names as the place of resource updates.
    Path files;
    // With an address, everything goes over TLS under a fresh certificate for it.
    OptionalText certifiedAddress;
    // Whether to remember what arrives, which a server left running has no use for.
    bool keepsRecord = true;
};

enum class Service { Game, Clan };

// Every method may be called from any thread. Callbacks run with the server locked, and must not call it.
class DevServer final : Listener::Handler {
public:
    // A JSON request, from either transport.
    struct Request {
        std::string text;
        HttpCall call;  // The POST that carried it, or the one that opened its websocket.
        bool isTextFrame = false;

        Json operator[](std::string_view key) const { return Json::Parse(text)[key]; }
    };
    // Gives the reply's text, or nothing to leave the request unanswered.
    using Answerer = std::function<OptionalText(const Json& request)>;

    explicit DevServer(Options options = {});

    std::string HttpUrl() const { return Url("http", "/"); }
    std::string FilesUrl() const { return Url("http", "/files/"); }
    std::string SocketUrl(Service service) const;
    // Makes the folder an overlay that points every server type at this server.
    void WriteOverlay(const Path& folder);

    // Serves the folder's files, as they are now, as that version of the resources, in place of any earlier update.
    void PublishUpdate(const Path& folder, int version) { Publish(PackUpdate(folder, version)); }
    void Publish(UpdatePackage update);

    // Reads or changes the accounts, sessions and constants.
    auto WithBackend(auto&& action) {
        const std::scoped_lock lock(m_mutex);
        return action(m_backend);
    }

    // Oldest first. A GET goes by its target.
    std::vector<Request> Requests(std::string_view name) const;
    std::vector<std::string> RequestNames() const;
    std::vector<net::ClanFrame> ClanFrames(int id) const;
    int OpenSockets(Service service) const;
    int LoggedInSockets(Service service) const;

    // Replaces the answer to the requests of a name; an empty answerer brings the server's own back.
    void Answer(const std::string& name, Answerer answerer);
    void AnswerWith(const std::string& name, OptionalText reply);
    // A GET of the target is answered with the piece over and over, without end, under that Content-Length or none.
    // An empty piece brings the answer of before back.
    void AnswerForever(const std::string& target, std::string piece, std::optional<uint64_t> announcedLength = {});
    // To every open socket of the service: text to the game's, binary to the clan's.
    void Push(Service service, const std::string& data);
    // A silent server still records, but answers nothing.
    void SetSilent(bool isSilent);
    void CloseSockets(Service service);
    // Writes the bytes to every open socket of the service past the websocket, and then answers them no more.
    void Derail(Service service, const std::string& bytes);
    // What each derailed socket has heard since, as it came over the wire, the oldest socket first.
    std::vector<std::string> HeardAfterDerailing() const;
    // Cuts every connection as a failing network would. The server goes on listening.
    void DropConnections() { m_listener.CutAll(); }

private:
    struct Socket {
        Service service;
        HttpCall upgrade;
        SocketLogin login = nullptr;
    };

    std::optional<HttpAnswer> OnHttp(const HttpCall& call) override;
    void OnSocketOpened(int socket, const HttpCall& upgrade) override;
    void OnSocketMessage(int socket, const std::string& data, bool isText) override;
    void OnSocketClosed(int socket) override;

    std::string Url(std::string_view scheme, std::string_view path) const;
    OptionalText Respond(const std::string& name, Request request, const Json& json, auto&& byDefault);
    HttpAnswer ServeFile(std::string_view target) const;
    std::vector<int> SocketsOf(Service service, bool mustBeLoggedIn = false) const;

    const Options m_options;
    const std::optional<Certificate> m_certificate;
    mutable std::mutex m_mutex;
    Backend m_backend;
    UpdatePackage m_update;
    std::map<int, Socket> m_sockets;
    std::map<std::string, Answerer> m_answerers;
    std::map<std::string, HttpAnswer> m_endlessAnswers;
    std::vector<std::pair<std::string, Request>> m_requests;
    std::vector<net::ClanFrame> m_clanFrames;
    std::vector<std::string> m_heardAfterDerailing;
    bool m_isSilent = false;
    Listener m_listener;  // Last, so that its thread ends first.
};

}  // namespace brannock::dev_server
