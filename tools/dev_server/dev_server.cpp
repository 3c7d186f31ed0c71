/*
 * Joins the listener and the backend behind one mutex. The listener calls the On methods, which
 * record what came in and find a reply: JSON requests and GETs may be answered by what Answer has
 * set, and otherwise by the backend or ServeFile, while clan frames go straight to the backend.
 * The public methods take the same mutex to read the record or to change the answers. It is not
 * recursive, so code that holds it must not call a method that locks it again.
 */
#include "dev_server/dev_server.h"

#include <fmt/format.h>

#include "base/codec.h"

namespace brannock::dev_server {
namespace {

constexpr std::string_view kFilesPath = "/files/", kMaintenancePath = "/v1/gm/getMaintain";
constexpr std::string_view kGamePath = "/websocket", kClanPath = "/clan/websocket";
constexpr std::string_view kCertificateFile = "Settings/DevServer.pem";
constexpr const char* kServerTypes[] = {"GlobalDomain", "GlobalDomain2", "GlobalDomain3", "LocalDomain",
                                        "LocalDomain2", "LocalDomain3",  "DevDomainA",    "DevDomainB"};
constexpr size_t kSigningKeyLength = 35;
constexpr int kOk = 200, kNotFound = 404;

std::optional<Certificate> CertificateFor(const OptionalText& address) {
    return address ? std::optional(Certificate::MakeFor(*address)) : std::nullopt;
}

}  // namespace

// Start comes last, so that no request meets a backend without its signing key and asset URL. The
// listener is built before this body runs, which FilesUrl needs, as it asks the listener for the
// port.
DevServer::DevServer(Options options)
    : m_options(std::move(options)),
      m_certificate(CertificateFor(m_options.certifiedAddress)),
      m_listener(m_options.port, m_certificate, *this) {
    // 35 random bytes make 70 hex digits, and substr drops the first 35 of them, which leaves a
    // key of 35 characters.
    m_backend.signingKey = ToHex(AsText(SecureRandomBytes(kSigningKeyLength))).substr(kSigningKeyLength);
    m_backend.assetUrl = FilesUrl();
    m_listener.Start();
}

// With a certificate the scheme gains an s: http turns into https, and ws into wss.
std::string DevServer::Url(std::string_view scheme, std::string_view path) const {
    return fmt::format("{}{}://127.0.0.1:{}{}", scheme, m_certificate ? "s" : "", m_listener.Port(), path);
}

std::string DevServer::SocketUrl(Service service) const {
    return Url("ws", service == Service::Game ? kGamePath : kClanPath);
}

// The key written here is the one the backend checks signatures with, and it is random for each
// server, so an overlay fits just the instance that wrote it.
void DevServer::WriteOverlay(const Path& folder) {
    JsonWriter writer;
    writer.BeginObject().Key("signingKey").Text(WithBackend([](Backend& backend) { return backend.signingKey; }));
    if (m_certificate) {
        WriteFile(folder / kCertificateFile, m_certificate->pem);
        writer.Key("caFile").Text(kCertificateFile);
    }
    writer.Key("servers").BeginObject();
    for (const char* type : kServerTypes) {
        writer.Key(type).BeginObject().Key("http").Text(HttpUrl());
        writer.Key("ws").Text(SocketUrl(Service::Game)).Key("clanServer").Text(SocketUrl(Service::Clan)).EndObject();
    }
    WriteFile(folder / "Settings/Servers.json", writer.EndObject().EndObject().Take());
}

void DevServer::Publish(UpdatePackage update) {
    // Requests are served under the same lock, so a GET finds either the old update or the new
    // one, not a mixture.
    const std::scoped_lock lock(m_mutex);
    m_update = std::move(update);
}

// Gives out copies, which the caller can read without the lock while more requests come in. A name
// that arrived three times gives three entries.
std::vector<DevServer::Request> DevServer::Requests(std::string_view name) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<Request> requests;
    for (const auto& [key, request] : m_requests) {
        if (key == name) requests.push_back(request);
    }
    return requests;
}

std::vector<std::string> DevServer::RequestNames() const {
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_requests) names.push_back(entry.first);
    return names;
}

std::vector<net::ClanFrame> DevServer::ClanFrames(int id) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<net::ClanFrame> frames;
    std::ranges::copy_if(m_clanFrames, std::back_inserter(frames), [id](const auto& frame) { return frame.id == id; });
    return frames;
}

// Returns the ids in ascending order and lets the lock go, so Push and CloseSockets call the
// listener unlocked. A socket may therefore close before its turn comes.
std::vector<int> DevServer::SocketsOf(Service service, bool mustBeLoggedIn) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<int> ids;
    for (const auto& [id, socket] : m_sockets) {
        if (socket.service == service && (socket.login || !mustBeLoggedIn)) ids.push_back(id);
    }
    return ids;
}

int DevServer::OpenSockets(Service service) const { return static_cast<int>(SocketsOf(service).size()); }

int DevServer::LoggedInSockets(Service service) const { return static_cast<int>(SocketsOf(service, true).size()); }

void DevServer::Answer(const std::string& name, Answerer answerer) {
    const std::scoped_lock lock(m_mutex);
    m_answerers[name] = std::move(answerer);
}

void DevServer::AnswerWith(const std::string& name, OptionalText reply) {
    // A nullopt reply still counts as an answer: it leaves the request unanswered and does not
    // bring back the server's own reply.
    Answer(name, [reply = std::move(reply)](const Json&) { return reply; });
}

void DevServer::AnswerForever(const std::string& target, std::string piece, std::optional<uint64_t> announcedLength) {
    const std::scoped_lock lock(m_mutex);
    if (piece.empty()) {
        m_endlessAnswers.erase(target);
    } else {
        m_endlessAnswers[target] = {kOk, std::move(piece), true, announcedLength};
    }
}

void DevServer::Push(Service service, const std::string& data) {
    for (const int socket : SocketsOf(service)) m_listener.Send(socket, data, service == Service::Game);
}

void DevServer::SetSilent(bool isSilent) {
    const std::scoped_lock lock(m_mutex);
    m_isSilent = isSilent;
}

void DevServer::CloseSockets(Service service) {
    for (const int socket : SocketsOf(service)) m_listener.Close(socket);
}

void DevServer::Derail(Service service, const std::string& bytes) {
    for (const int socket : SocketsOf(service)) {
        // Taken afresh for each socket, because SocketsOf needs the lock for itself first.
        const std::scoped_lock lock(m_mutex);
        // The slot exists before the listener gets the callback, which keeps an index and not a
        // reference, since a later emplace_back may move the strings. The callback locks the mutex
        // itself, so it has to run once this pass has released it, not from inside the call below.
        const size_t index = m_heardAfterDerailing.size();
        m_heardAfterDerailing.emplace_back();
        m_listener.Derail(socket, bytes, [this, index](std::string_view heard) {
            const std::scoped_lock lock(m_mutex);
            m_heardAfterDerailing[index] += heard;
        });
    }
}

std::vector<std::string> DevServer::HeardAfterDerailing() const {
    const std::scoped_lock lock(m_mutex);
    return m_heardAfterDerailing;
}

// The caller holds the lock. The order of the steps matters: recording stands ahead of the silence
// check, and `byDefault` runs just when no answerer takes its place, so a replaced request leaves
// the backend unchanged. What an answerer returns is final, nullopt included.
OptionalText DevServer::Respond(const std::string& name, Request request, const Json& json, auto&& byDefault) {
    if (m_options.keepsRecord) m_requests.emplace_back(name, std::move(request));
    if (m_isSilent) return std::nullopt;
    const auto replaced = m_answerers.find(name);
    if (replaced != m_answerers.end() && replaced->second) return replaced->second(json);
    return byDefault();
}

std::optional<HttpAnswer> DevServer::OnHttp(const HttpCall& call) {
    const std::scoped_lock lock(m_mutex);
    const bool isPost = call.method == "POST";
    const Json json = isPost ? Json::Parse(call.body) : Json();
    // A POST goes by the name in its body, a GET by its whole target with the query.
    const std::string name = isPost ? FromJson<std::string>(json["name"]) : call.target;
    // An endless answer wins over an answerer for the same target. It returns without passing
    // through Respond, so the request is recorded here.
    if (const auto endless = m_endlessAnswers.find(name); !isPost && endless != m_endlessAnswers.end()) {
        if (m_options.keepsRecord) m_requests.emplace_back(name, Request{call.body, call});
        return endless->second;
    }
    // Stays 200 unless ServeFile sets it. The backend's errors travel as a code inside the JSON,
    // under status 200.
    int status = kOk;
    OptionalText body = Respond(name, {call.body, call}, json, [&] {
        if (isPost) return m_backend.AnswerPost(call, json);
        if (call.target == kMaintenancePath) return m_backend.AnswerMaintenanceQuery(call);
        HttpAnswer file = ServeFile(call.target);
        status = file.status;
        return std::move(file.body);
    });
    return body ? std::optional(HttpAnswer{status, std::move(*body)}) : std::nullopt;
}

HttpAnswer DevServer::ServeFile(std::string_view target) const {
    if (!target.starts_with(kFilesPath)) return {kNotFound};
    // A target of `/files/a/b.bin?v=3` gives `a/b.bin`. The prefix holds no question mark, so it
    // is still whole after the query is cut, and the second cut stays in range.
    const std::string_view name = target.substr(0, target.find('?')).substr(kFilesPath.size());
    // A published update wins over a file of the same name in the folder.
    if (const auto packed = m_update.find(name); packed != m_update.end()) return {kOk, packed->second};
    // The name comes from the request, so it has to stay inside the folder before the disk is
    // touched. Without a folder there is nothing more to serve.
    if (m_options.files.empty() || !StaysInsideFolder(name) || !IsFile(m_options.files / name)) return {kNotFound};
    return {kOk, ReadFile(m_options.files / name)};
}

void DevServer::OnSocketOpened(int socket, const HttpCall& upgrade) {
    const std::scoped_lock lock(m_mutex);
    // A path other than the clan's counts as the game's. The socket starts without a login.
    m_sockets[socket] = {upgrade.target == kClanPath ? Service::Clan : Service::Game, upgrade};
}

void DevServer::OnSocketMessage(int id, const std::string& data, bool isText) {
    const std::scoped_lock lock(m_mutex);
    // `at` throws for a socket that has not been opened or is already closed. The reference hands
    // the backend the slot that a login sets.
    Socket& socket = m_sockets.at(id);
    if (socket.service == Service::Game) {
        const Json json = Json::Parse(data);
        const OptionalText reply = Respond(FromJson<std::string>(json["name"]), {data, socket.upgrade, isText}, json,
                                           [&] { return m_backend.AnswerGame(socket.login, json); });
        if (reply) m_listener.Send(id, *reply, true);
        return;
    }

    // Clan frames do not go through Respond, so answerers have no effect on them. Recording and
    // silence are handled here, in the same order as there.
    const auto frame = net::ClanFrame::Read(data);
    if (m_options.keepsRecord) m_clanFrames.push_back(frame);
    if (m_isSilent) return;
    if (const auto reply = m_backend.AnswerClan(socket.login, frame)) m_listener.Send(id, reply->Write(), false);
}

void DevServer::OnSocketClosed(int socket) {
    const std::scoped_lock lock(m_mutex);
    // The socket's login goes with it, but the account and its sessions stay in the backend, so a
    // new socket can log in with the same session.
    m_sockets.erase(socket);
}

}  // namespace brannock::dev_server
