/*
 * Runs websocket connections on one worker thread and brings their events to the main thread. Each
 * socket shares a link with the worker: closing and sending are posted to the worker's context and
 * act on the link's channel, while events travel the other way through `Report` and reach the
 * listener if it is still set. For each socket the worker runs a coroutine that connects, hands on
 * messages until the connection ends, and reports that end. The state is written by `Close` and by
 * the reported events, not directly by the worker.
 */
#include "engine/web/web_socket.h"

#include <future>
#include <map>

#include <curl/curl.h>

#include "engine/application.h"
#include "engine/frame.h"
#include "engine/web/channel.h"
#include "engine/web/web_settings.h"

namespace brannock::engine {
namespace {

constexpr std::chrono::milliseconds kShutdownGrace{500};

struct Address {
    bool isSecure = false;
    std::string host, port, target;
    std::string authority;  // As the Host header has it.
};

// For host "play", path "/room" and query "id=7" without a port, the target is "/room?id=7", the
// port 443 or 80 by scheme, and the authority "play"; with port 8080 it is "play:8080". An IPv6
// host loses its brackets for the lookup but keeps them in the authority.
Address ParseAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, 0);
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
        return std::string(text ? text : "");
    };
    // The flag admits ws and wss even where libcurl itself does not speak them. A URL that cannot
    // be parsed leaves the parts empty, so the test below catches it.
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME);
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST), port = part(CURLUPART_PORT),
                      query = part(CURLUPART_QUERY);
    if ((scheme != "ws" && scheme != "wss") || host.empty()) throw std::runtime_error("Not a websocket URL: " + url);

    const bool isSecure = scheme == "wss";
    return {.isSecure = isSecure,
            .host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host,
            .port = port.empty() ? (isSecure ? "443" : "80") : port,
            .target = part(CURLUPART_PATH) + (query.empty() ? "" : "?" + query),
            .authority = port.empty() ? host : host + ":" + port};
}

// Must run before the TLS handshake. The first call succeeds only if the host is an IP address,
// which the certificate must then name; such a host sends no server name. Any other host is set
// both as the name to verify and as the one announced to the server.
void ExpectHost(Wire::Tls& tls, const std::string& host) {
    tls.set_verify_mode(asio::ssl::verify_peer);
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls.native_handle()), host.c_str())) return;
    if (!SSL_set1_host(tls.native_handle(), host.c_str()) ||
        !SSL_set_tlsext_host_name(tls.native_handle(), host.c_str())) {
        throw std::runtime_error("Not a host name: " + host);
    }
}

}  // namespace

// What a socket shares with the worker; it outlives whichever of the two lets go first.
struct WebSocket::Link : std::enable_shared_from_this<Link> {
    // From the worker to the main thread.
    void Report(auto event) {
        // The listener is tested when the event runs, not when it is posted, so events still
        // queued when the socket is destroyed are dropped. `self` keeps the link alive even if the
        // listener destroys its socket meanwhile.
        Post([self = shared_from_this(), event = std::move(event)] {
            if (self->listener) event(*self);
        });
    }

    // Atomic, because any thread may ask for the state.
    std::atomic<WebSocketState> state = WebSocketState::Connecting;
    Listener* listener = nullptr;    // The main thread's.
    // Weak, so that the link does not keep a finished channel alive; `WithChannel` then finds
    // nothing and drops its action.
    std::weak_ptr<Channel> channel;  // The worker's.
};

class WebSocket::Worker {
public:
    static std::shared_ptr<Worker> Shared() {
        static std::shared_ptr<Worker> worker;
        if (!worker) {
            worker = std::make_shared<Worker>();
            Application::ShuttingDown().Add([] { std::exchange(worker, nullptr)->Stop(); });
        }
        return worker;
    }

    ~Worker() { Stop(); }

    void Open(std::shared_ptr<Link> link, std::string url) {
        // The settings are copied on the caller's thread, so the worker never reads the shared
        // instance. The channel is made on the worker, ahead of any action that the socket posts
        // later.
        asio::post(m_context, [this, link, url = std::move(url), settings = WebSettings::Instance()] {
            const auto channel = std::make_shared<Channel>(Tcp::socket(m_context));
            link->channel = channel;
            asio::co_spawn(m_context, Converse(link, channel, url, settings), asio::detached);
        });
    }

    void WithChannel(std::shared_ptr<Link> link, auto action) {
        asio::post(m_context, [link = std::move(link), action = std::move(action)]() mutable {
            if (const auto channel = link->channel.lock()) action(*channel);
        });
    }

private:
    // Closing sockets get a moment to say goodbye.
    void Stop() {
        // Runs at shutdown and again from the destructor; `get` below leaves the future invalid,
        // which makes the second run do nothing.
        if (!m_thread.valid()) return;
        // Without the guard, the thread ends by itself once no connection has work left. Whatever
        // still runs after the grace is stopped, and `get` waits for the thread.
        m_keepRunning.reset();
        m_thread.wait_for(kShutdownGrace);
        m_context.stop();
        m_thread.get();
    }

    // The parameters are taken by value, since the coroutine outlives the call that started it.
    asio::awaitable<void> Converse(std::shared_ptr<Link> link, std::shared_ptr<Channel> channel, std::string url,
                                   WebSettings settings) {
        const std::function deliver = [&link](Channel::Message message) {
            link->Report([message = std::move(message)](Link& self) {
                message.isText ? self.listener->OnMessageReceived(message.data)
                               : self.listener->OnBinaryReceived(message.data);
            });
        };
        std::optional<std::string> failure;
        beast::websocket::close_reason reason;
        try {
            // Parsed inside the `try`, so a bad URL reaches the listener as `OnError` and does not
            // throw from the socket's constructor.
            const Address address = ParseAddress(url);
            co_await Connect(*channel, address, settings);
            link->Report([](Link& self) {
                // `Close` may have been called while the handshake was finishing; the state then
                // stays at Closing and `OnOpen` is left out.
                if (self.state != WebSocketState::Connecting) return;
                self.state = WebSocketState::Open;
                self.listener->OnOpen();
            });
            const beast::error_code end = co_await channel->Receive(deliver);
            reason = channel->Stream().reason();
            // `closed` means that the closing handshake was completed, by whichever side it was
            // begun; any other end is a failure.
            if (end != beast::websocket::error::closed) failure = end.message();
        } catch (const boost::system::system_error& error) {
            // A cut comes from the deadline or from `Close`. After a `Close` the text is not
            // shown, as the report below then picks `OnClosed`.
            failure = channel->IsCut() ? "The connection timed out." : error.code().message();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // Also cancels the connect deadline, whose pending wait would otherwise hold the channel
        // and keep the context busy after an early failure.
        channel->Cut();
        link->Report([failure, code = static_cast<uint16_t>(reason.code),
                      message = std::string(reason.reason.data(), reason.reason.size())](Link& self) {
            // A `Close` during connecting makes the pending step fail, yet the listener gets
            // `OnClosed` with 0 and "", because the state was Closing. The same failure without a
            // `Close` gives `OnError`.
            const bool wasAskedFor = self.state.exchange(WebSocketState::Closed) == WebSocketState::Closing;
            failure && !wasAskedFor ? self.listener->OnError(*failure) : self.listener->OnClosed(code, message);
        });
    }

    asio::awaitable<void> Connect(Channel& channel, const Address& address, const WebSettings& settings) {
        if (!channel.IsCut()) channel.CutAfter(settings.connectTimeout);
        // A cut closes the socket but does not reach the resolver, so the lookup runs to its end
        // and the channel is tested afterwards.
        Tcp::resolver resolver(m_context);
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, asio::use_awaitable);
        // Connecting would open the socket again.
        if (channel.IsCut()) throw boost::system::system_error(asio::error::operation_aborted);
        co_await asio::async_connect(channel.Socket(), endpoints, asio::use_awaitable);
        if (address.isSecure) {
            Wire::Tls& tls = channel.Stream().next_layer().UseTls(Trusting(settings.caFile));
            ExpectHost(tls, address.host);
            co_await tls.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        }
        co_await channel.Stream().async_handshake(address.authority, address.target, asio::use_awaitable);
        // Left running, the deadline would cut the open connection.
        channel.CancelCut();
    }

    // Reading the authorities is slow, so it is done once.
    asio::ssl::context& Trusting(const Path& caFile) {
        // Only the worker's thread comes here, so there is no lock. References into a map stay
        // valid as it grows. A file that fails to load throws before anything is stored, so the
        // next connection tries again.
        if (const auto found = m_trust.find(caFile); found != m_trust.end()) return found->second;
        asio::ssl::context context(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        caFile.empty() ? context.set_default_verify_paths() : context.load_verify_file(caFile);
        return m_trust.emplace(caFile, std::move(context)).first->second;
    }

    std::map<Path, asio::ssl::context> m_trust;
    asio::io_context m_context;
    asio::executor_work_guard<asio::io_context::executor_type> m_keepRunning{m_context.get_executor()};
    // Declared last: the thread starts at once and needs the context and its guard to exist, or
    // `run` could return for lack of work.
    std::future<void> m_thread = std::async(std::launch::async, [this] { m_context.run(); });
};

WebSocket::WebSocket(std::string url, Listener& listener)
    : m_worker(Worker::Shared()), m_link(std::make_shared<Link>()) {
    // Set before `Open`, so that no event can find it missing.
    m_link->listener = &listener;
    m_worker->Open(m_link, std::move(url));
}

WebSocket::~WebSocket() {
    Close();
    // The end that `Close` brings about is therefore not heard. The link lives on until the worker
    // has let go of it.
    m_link->listener = nullptr;
}

void WebSocket::Close() {
    if (State() != WebSocketState::Connecting && !IsOpen()) return;
    // Set before posting, so that a later `Send` is dropped at once. Earlier messages were posted
    // first and are in the channel's outbox when it closes.
    m_link->state = WebSocketState::Closing;
    m_worker->WithChannel(m_link, [](Channel& channel) { channel.Close(); });
}

WebSocketState WebSocket::State() const { return m_link->state; }

void WebSocket::Send(std::string data, bool isText) const {
    // An early test only: the connection may end before the action runs, and `Channel::Send` tests
    // again on the worker.
    if (!IsOpen()) return;
    m_worker->WithChannel(m_link, [message = Channel::Message{std::move(data), isText}](Channel& channel) mutable {
        channel.Send(std::move(message));
    });
}

}  // namespace brannock::engine
