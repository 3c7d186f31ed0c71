// HTTP and HTTPS requests that never block the frame. Certificates and host names are verified.
#pragma once

#include <chrono>
#include <optional>

#include "base/delegate.h"

namespace brannock::engine {

enum class HttpMethod { Get, Post };

struct HttpResponse {
    bool IsSuccess() const { return status / 100 == 2 && !isTimedOut; }

    int status = 0;
    std::string body;
    // The server began to answer and then stalled; the body is what had come by then.
    bool isTimedOut = false;
};

// Main thread only. A request in flight keeps itself alive. At shutdown, POSTs get two seconds to finish, unheard.
// A request that fails, or whose answer is not a success, is logged once, with its URL masked and what went wrong.
class HttpRequest : public Object {
public:
    // How many connections stay open for later requests.
    static constexpr int kMostIdleConnections = 4;

    // There is no response when the request failed; `Failure` then says why.
    using Completion = Delegate<void(const std::optional<HttpResponse>&)>;

    HttpRequest(HttpMethod method, std::string url);
    ~HttpRequest() override;

    // Redirects are followed only without headers, which may hold credentials meant for this host alone.
    void AddHeader(std::string_view name, std::string_view value);
    void SetBody(std::string body) { m_body = std::move(body); }
    // How long the transfer may stand still. A slow download is not cut short.
    void SetStallTimeout(std::chrono::seconds timeout) { m_stallTimeout = timeout; }
    // A body that passes this, or that the server announces as longer, fails the request as soon as that is known.
    void SetLargestBody(size_t bytes) { m_largestBody = bytes; }
    // The body of a successful answer goes to the receiver as it arrives, piece by piece, and is not kept. An error
    // that the receiver throws ends the request as a failure with its text.
    using Receiver = Delegate<void(std::string_view piece)>;
    void ReceiveInto(Receiver receiver) { m_receiver = std::move(receiver); }

    // The completion runs among a later frame's arrivals.
    void Send(Completion completion);
    // The completion will not run.
    void Abort();

    size_t ReceivedBytes() const;
    const std::string& Failure() const { return m_failure; }

private:
    friend class HttpClient;
    struct Transfer;

    static size_t Receive(char* data, size_t, size_t size, void* request);
    void Configure();
    void Finish(int result);
    void LogFailure(const std::optional<HttpResponse>& response) const;

    HttpMethod m_method;
    std::string m_url, m_body, m_failure;
    std::vector<std::string> m_headers;
    std::chrono::seconds m_stallTimeout{60};
    size_t m_largestBody;
    Receiver m_receiver;
    std::unique_ptr<Transfer> m_transfer;
};

}  // namespace brannock::engine
