// One websocket connection on Boost.Beast, for either end. It is slow to compile: only the client's socket and the
// development server's listener include it.
#pragma once

// The thread sanitizer does not model the fences in Asio, and says so.
#pragma GCC diagnostic ignored "-Wtsan"

#include <deque>
#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace brannock::engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;

// How long a closing connection waits for its peer.
constexpr std::chrono::seconds kClosingGrace{2};

// TCP with or without TLS as one stream type, so that the websocket above it is compiled once.
class Wire {
public:
    using executor_type = Tcp::socket::executor_type;
    using Tls = asio::ssl::stream<Tcp::socket&>;

    explicit Wire(Tcp::socket socket) : m_socket(std::move(socket)), m_teardownDeadline(m_socket.get_executor()) {}
    Wire(Wire&&) = delete;

    Tls& UseTls(asio::ssl::context& context) { return m_tls.emplace(m_socket, context); }

    executor_type get_executor() { return m_socket.get_executor(); }
    Tcp::socket& next_layer() { return m_socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        m_tls ? m_tls->async_read_some(buffers, std::forward<Handler>(handler))
              : m_socket.async_read_some(buffers, std::forward<Handler>(handler));
    }
    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        m_tls ? m_tls->async_write_some(buffers, std::forward<Handler>(handler))
              : m_socket.async_write_some(buffers, std::forward<Handler>(handler));
    }
    // The websocket's closing handshake has shown already that nothing was cut off, so TLS needs none of its own.
    // The peer then has a grace to end the connection, after a close or after a frame of ours that fails it for
    // breaking the protocol; a peer that never does is cut, and the websocket goes on to report what it had found.
    template <class Handler>
    friend void async_teardown(beast::role_type role, Wire& wire, Handler&& handler) {
        wire.m_teardownDeadline.expires_after(kClosingGrace);
        wire.m_teardownDeadline.async_wait([&wire](beast::error_code cancelled) {
            if (cancelled) return;
            wire.m_isTornDown = true;
            beast::error_code ignored;
            wire.m_socket.close(ignored);
        });
        beast::websocket::async_teardown(
            role, wire.m_socket, [&wire, handler = std::forward<Handler>(handler)](beast::error_code error) mutable {
                wire.m_teardownDeadline.cancel();
                std::move(handler)(wire.m_isTornDown ? beast::error_code() : error);
            });
    }

private:
    Tcp::socket m_socket;
    std::optional<Tls> m_tls;
    asio::steady_timer m_teardownDeadline;
    bool m_isTornDown = false;
};

// Belongs to the thread that runs its socket's context.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    struct Message {
        std::string data;
        bool isText = false;
    };

    explicit Channel(Tcp::socket socket) : m_stream(std::move(socket)), m_deadline(m_stream.get_executor()) {
        beast::websocket::permessage_deflate deflate;
        deflate.client_enable = deflate.server_enable = true;
        m_stream.set_option(deflate);
        m_stream.read_message_max(kLargestMessage);
        m_stream.auto_fragment(false);
    }

    beast::websocket::stream<Wire>& Stream() { return m_stream; }
    Tcp::socket& Socket() { return m_stream.next_layer().next_layer(); }
    bool IsClosing() const { return m_isClosing; }
    bool IsCut() const { return m_isCut; }

    // Hands over every message until the connection ends, and gives the reason.
    asio::awaitable<beast::error_code> Receive(std::function<void(Message)> deliver) {
        beast::flat_buffer buffer;
        beast::error_code error;
        Socket().set_option(Tcp::no_delay(true), error);
        for (;; buffer.clear()) {
            co_await m_stream.async_read(buffer, asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return error;
            deliver({beast::buffers_to_string(buffer.data()), m_stream.got_text()});
        }
    }

    void Send(Message message) {
        if (m_isClosing || !m_stream.is_open()) return;
        m_outbox.push_back(std::move(message));
        if (m_outbox.size() == 1) Flush();
    }

    // What was sent before still leaves, unless the peer has stopped listening.
    void Close() {
        if (std::exchange(m_isClosing, true)) return;
        if (m_isCut || !m_stream.is_open()) return Cut();
        CutAfter(kClosingGrace);
        if (m_outbox.empty()) Flush();
    }

    // Ends the connection without a word, and with it whatever waits on it.
    void Cut() {
        m_isCut = true;
        CancelCut();
        beast::error_code ignored;
        Socket().close(ignored);
    }
    void CutAfter(std::chrono::seconds delay) {
        m_deadline.expires_after(delay);
        m_deadline.async_wait([self = shared_from_this()](beast::error_code cancelled) {
            if (!cancelled) self->Cut();
        });
    }
    void CancelCut() { m_deadline.cancel(); }

private:
    static constexpr size_t kLargestMessage = 16 << 20;

    void Flush() {
        if (!m_outbox.empty()) {
            m_stream.text(m_outbox.front().isText);
            m_stream.async_write(asio::buffer(m_outbox.front().data),
                                 [self = shared_from_this()](beast::error_code error, size_t) {
                                     self->m_outbox.pop_front();
                                     error ? self->m_outbox.clear() : self->Flush();
                                 });
        } else if (m_isClosing && m_stream.is_open()) {
            m_stream.async_close(beast::websocket::close_code::normal,
                                 [self = shared_from_this()](beast::error_code) {});
        }
    }

    beast::websocket::stream<Wire> m_stream;
    asio::steady_timer m_deadline;
    std::deque<Message> m_outbox;  // The first is being written.
    bool m_isClosing = false, m_isCut = false;
};

}  // namespace brannock::engine
