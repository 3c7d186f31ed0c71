/*
 * Runs an accept loop and one coroutine per connection on a single io_context, driven by one
 * thread. An accepted connection gets a number and a channel in a map, has its requests answered
 * in turn until it fails or becomes a websocket, and leaves the map when its coroutine ends. Calls
 * from other threads are posted to the context, so the map needs no lock. The port is bound at
 * construction, but nothing is served before Start.
 */
#include "dev_server/listener.h"

#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/web/channel.h"

namespace brannock::dev_server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using engine::Channel;
using engine::Tcp;
using Request = http::request<http::string_body>;

// 64 MiB, or 67,108,864 bytes. A longer body makes the read fail, which ends the connection
// without an answer.
constexpr size_t kLargestBody = 64 << 20;
constexpr int kHttp11 = 11;

HttpCall ToCall(const Request& request) {
    HttpCall call{std::string(request.method_string()), std::string(request.target()), request.body()};
    // Lookups must use lower case. When a header is repeated, the last value replaces the earlier
    // ones.
    for (const auto& header : request) call.headers[ToLower(header.name_string())] = header.value();
    return call;
}

}  // namespace

class Listener::Loop {
public:
    // The acceptor binds and listens in the initializer list, so a port already in use throws
    // here. The port must lie in 0 to 65535, since the cast would wrap 65536 to 0.
    Loop(int port, const std::optional<Certificate>& certificate, Handler& handler)
        : m_handler(handler), m_acceptor(m_context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}) {
        if (!certificate) return;
        m_tls.emplace(asio::ssl::context::tls_server);
        m_tls->use_certificate_chain(asio::buffer(certificate->pem));
        m_tls->use_private_key(asio::buffer(certificate->keyPem), asio::ssl::context::pem);
    }
    // The pending accept keeps run() busy for good, so without this stop the join in m_thread's
    // destructor would never return.
    ~Loop() { m_context.stop(); }

    int Port() const { return m_port; }

    void Start() {
        // Spawned before the thread starts: run() returns at once when the context has no work.
        asio::co_spawn(m_context, Accept(), asio::detached);
        m_thread = std::jthread([this] { m_context.run(); });
    }

    // The connection stays open until the listener ends.
    void Derail(int id, std::string bytes, std::function<void(std::string_view)> hear) {
        asio::post(m_context, [this, id, bytes = std::move(bytes), hear = std::move(hear)] {
            const auto found = m_channels.find(id);
            if (found == m_channels.end()) return;
            // The kernel ends a connection only with its last descriptor, so the duplicate has to
            // be taken before the channel is cut.
            auto kept =
                std::make_shared<Tcp::socket>(m_context, Tcp::v4(), dup(found->second->Socket().native_handle()));
            found->second->Cut();
            m_derailed.push_back(kept);
            beast::error_code ignored;
            // Goes straight to the TCP socket, without websocket framing. The write is synchronous
            // and holds up the other connections until the bytes are handed over.
            asio::write(*kept, asio::buffer(bytes), ignored);
            asio::co_spawn(m_context, Overhear(kept, hear), asio::detached);
        });
    }

    // With no number, for every connection.    // With no number, for every connection.
    void WithChannel(std::optional<int> id, std::function<void(Channel&)> action) {
        // An action for a number that has already left the map is dropped silently.
        asio::post(m_context, [this, id, action = std::move(action)] {
            for (const auto& [key, channel] : m_channels) {
                if (!id || key == *id) action(*channel);
            }
        });
    }

private:
    asio::awaitable<void> Accept() {
        for (int id = 1;; ++id) {
            Tcp::socket socket(m_context);
            beast::error_code error;
            // The error is redirected because a thrown one would end this coroutine, and with it
            // all accepting. A failed accept still uses up its number.
            co_await m_acceptor.async_accept(socket, asio::redirect_error(asio::use_awaitable, error));
            if (error) continue;
            // The map owns the channel. Its entry is removed in the completion handler below,
            // after Serve has ended, so the reference stays valid while Serve runs.
            Channel& channel = *(m_channels[id] = std::make_shared<Channel>(std::move(socket)));
            // A connection ends in an error whenever its peer goes away.
            asio::co_spawn(m_context, Serve(id, channel),
                           [this, id](const std::exception_ptr&) { m_channels.extract(id).mapped()->Cut(); });
        }
    }

    asio::awaitable<void> Serve(int id, Channel& channel) {
        engine::Wire& wire = channel.Stream().next_layer();
        if (m_tls) co_await wire.UseTls(*m_tls).async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
        // Lives outside the loop because a read may already take in the start of the next request.
        // The parser, by contrast, serves for one message and is made anew each time.
        beast::flat_buffer buffer;
        for (;;) {
            http::request_parser<http::string_body> parser;
            parser.body_limit(kLargestBody);
            co_await http::async_read(wire, buffer, parser, asio::use_awaitable);
            if (beast::websocket::is_upgrade(parser.get())) {
                co_await ServeSocket(id, channel, parser.get());
                co_return;
            }

            // Stays in place as a 400 if the handler fails before it gives an answer. An empty
            // optional from the handler is different: nothing is written, and the loop waits for
            // the next request.
            std::optional<HttpAnswer> answer = HttpAnswer{static_cast<int>(http::status::bad_request)};
            Guarded([&] { answer = m_handler.OnHttp(ToCall(parser.get())); });
            if (!answer) continue;
            if (answer->isEndless) {
                co_await SendForever(wire, *answer);
                co_return;
            }
            http::response<http::string_body> response(http::int_to_status(answer->status), kHttp11,
                                                       std::move(answer->body));
            // Sets Content-Length from the body, by which the client knows where the answer ends
            // on a connection that stays open.
            response.prepare_payload();
            co_await http::async_write(wire, response, asio::use_awaitable);
        }
    }

    // Takes the socket by shared pointer, so it outlives the reads. The view passed to `hear` is
    // good only during the call, as the next read overwrites the buffer. A read error or the
    // peer's end leaves the loop as an exception, which the detached spawn discards.
    static asio::awaitable<void> Overhear(std::shared_ptr<Tcp::socket> socket,
                                          std::function<void(std::string_view)> hear) {
        for (char piece[4096];;)
            hear({piece, co_await socket->async_read_some(asio::buffer(piece), asio::use_awaitable)});
    }

    // Until the write fails.
    static asio::awaitable<void> SendForever(engine::Wire& wire, const HttpAnswer& answer) {
        const auto& length = answer.announcedLength;
        const std::string head = fmt::format(
            "HTTP/1.1 {} {}\r\n{}\r\n\r\n", answer.status, http::obsolete_reason(http::int_to_status(answer.status)),
            length ? fmt::format("Content-Length: {}", *length) : "Transfer-Encoding: chunked");
        // A chunk is its size in hexadecimal, then the data: a body of 26 bytes starts with "1a".
        // The body must not be empty, since a chunk of size 0 marks the end of the answer.
        const std::string piece = length ? answer.body : fmt::format("{:x}\r\n{}\r\n", answer.body.size(), answer.body);
        co_await asio::async_write(wire, asio::buffer(head), asio::use_awaitable);
        for (;;) co_await asio::async_write(wire, asio::buffer(piece), asio::use_awaitable);
    }

    asio::awaitable<void> ServeSocket(int id, Channel& channel, const Request& upgrade) {
        const std::function deliver = [this, id](Channel::Message message) {
            Guarded([&] { m_handler.OnSocketMessage(id, message.data, message.isText); });
        };
        // A failed handshake throws here, before the handler has heard of the socket. Otherwise it
        // sees the opening first, then the messages.
        co_await channel.Stream().async_accept(upgrade, asio::use_awaitable);
        m_handler.OnSocketOpened(id, ToCall(upgrade));
        co_await channel.Receive(deliver);
        m_handler.OnSocketClosed(id);
    }

    Handler& m_handler;
    std::optional<asio::ssl::context> m_tls;
    asio::io_context m_context;
    Tcp::acceptor m_acceptor;
    // Asks the bound socket, so it holds the real port even when 0 was requested. It must be
    // declared after m_acceptor.
    const int m_port = m_acceptor.local_endpoint().port();
    std::map<int, std::shared_ptr<Channel>> m_channels;
    // Holds the duplicates so that these connections stay open even after Overhear has stopped
    // reading.
    std::vector<std::shared_ptr<Tcp::socket>> m_derailed;
    // Declared last so that it is destroyed, and thereby joined, before the members its thread
    // uses.
    std::jthread m_thread;
};

Listener::Listener(int port, const std::optional<Certificate>& certificate, Handler& handler)
    : m_loop(std::make_unique<Loop>(port, certificate, handler)) {}

Listener::~Listener() = default;

int Listener::Port() const { return m_loop->Port(); }

void Listener::Start() { m_loop->Start(); }

void Listener::Send(int socket, std::string data, bool isText) {
    // Moving the message out is possible because numbers are unique, so the action runs at most
    // once.
    m_loop->WithChannel(socket, [message = Channel::Message{std::move(data), isText}](Channel& channel) mutable {
        channel.Send(std::move(message));
    });
}

void Listener::Close(int socket) { m_loop->WithChannel(socket, &Channel::Close); }

void Listener::Derail(int socket, std::string bytes, std::function<void(std::string_view)> hear) {
    m_loop->Derail(socket, std::move(bytes), std::move(hear));
}

void Listener::CutAll() { m_loop->WithChannel(std::nullopt, &Channel::Cut); }

}  // namespace brannock::dev_server
