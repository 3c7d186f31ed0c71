/*
 * Drives HTTP requests through one libcurl multi handle on the frame loop, so that only shutdown
 * ever waits. Sending packs body, headers and buffers into a transfer, configures its easy handle
 * and adds it to the client, which holds a reference to the request until it is finished or
 * aborted. A poll among the frame's arrivals moves the data, during which `Receive` takes the
 * body's pieces, and then finishes each transfer that libcurl reports as done. Finishing detaches
 * the transfer first, then settles the failure text, logs it and calls the completion.
 */
#include "engine/web/http.h"

#include <array>

#include <curl/curl.h>

#include "base/collections.h"
#include "base/credentials.h"
#include "base/log.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "engine/web/web_settings.h"

namespace brannock::engine {
namespace {

constexpr size_t kLargestBody = size_t{1} << 30;
constexpr long kMostRedirects = 5;
constexpr std::chrono::seconds kShutdownGrace{2};
// The longest single wait at shutdown, so that the deadline is looked at again in between.
constexpr int kShutdownPollMilliseconds = 50;

// The deleter is a type that stands for the function `Free` and converts to it when called, so the
// pointer carries no extra state.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

}  // namespace

// Exists only while a request is in flight; a non-null `m_transfer` is what marks it as such.
struct HttpRequest::Transfer {
    // What the transfer says went wrong, with the detail that its code lacks: the reason a certificate was refused.
    std::array<char, CURL_ERROR_SIZE> error{};
    Owned<curl_slist, &curl_slist_free_all> headers;
    // Declared after the error buffer and the header list, and so destroyed before them: libcurl
    // keeps pointers to both and copies neither.
    Owned<CURL, &curl_easy_cleanup> handle{curl_easy_init()};
    // `sent` is a copy of the body, which libcurl reads in place; a `SetBody` during the transfer
    // does not disturb it.
    std::string sent, received;
    // Counts the pieces that went to a receiver too, which `received` lacks.
    size_t receivedBytes = 0;
    // Why the body was not taken.
    std::string refusal;
    Completion completion;
};

// Drives every request in flight, from the first request until shutdown.
class HttpClient {
public:
    static HttpClient& Instance() {
        static HttpClient client;
        return client;
    }

    // Only registers the handle. A later `Poll` moves the first bytes, so no completion runs from
    // inside `Send`.
    void Add(HttpRequest& request) {
        if (!m_multi) Start();
        curl_multi_add_handle(m_multi.get(), request.m_transfer->handle.get());
        m_inFlight.emplace_back(request);
    }

    // The transfer is taken out first, because dropping the entry in `m_inFlight` may release the
    // last reference to the request. The caller owns the result: `Finish` reads it out, `Abort`
    // lets it go.
    std::unique_ptr<HttpRequest::Transfer> Remove(HttpRequest& request) {
        auto transfer = std::move(request.m_transfer);
        curl_multi_remove_handle(m_multi.get(), transfer->handle.get());
        RemoveFirst(m_inFlight, &request);
        return transfer;
    }

private:
    void Start() {
        m_multi.reset(curl_multi_init());
        curl_multi_setopt(m_multi.get(), CURLMOPT_MAXCONNECTS, long{HttpRequest::kMostIdleConnections});
        OnPhase(Phase::Arrivals).Add({this, &HttpClient::Poll});
        Application::ShuttingDown().Add({this, &HttpClient::Stop});
    }

    void Poll() {
        if (m_inFlight.empty()) return;
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &count)) {
            HttpRequest* finished = nullptr;
            curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &finished);
            // `Finish` removes the reference in `m_inFlight`, so the lambda holds one of its own.
            // The result is copied because libcurl's message does not outlast the removal of its
            // handle.
            Guarded([request = Ref(finished), result = done->data.result] { request->Finish(result); });
        }
    }

    // Drives libcurl directly and not through `Poll`, so a POST that ends here never reaches
    // `Finish` and its completion does not run.
    void Stop() {
        // Loops over a copy, since `Abort` erases from `m_inFlight`.
        for (const auto& request : std::vector(m_inFlight)) {
            if (request->m_method != HttpMethod::Post) request->Abort();
        }
        const auto deadline = std::chrono::steady_clock::now() + kShutdownGrace;
        int running = 0;
        while (curl_multi_perform(m_multi.get(), &running) == CURLM_OK && running > 0 &&
               std::chrono::steady_clock::now() < deadline) {
            curl_multi_poll(m_multi.get(), nullptr, 0, kShutdownPollMilliseconds, nullptr);
        }
        // Takes out the POSTs, done or not: every easy handle has to leave the multi handle before
        // that is destroyed.
        for (const auto& request : std::vector(m_inFlight)) request->Abort();
        OnPhase(Phase::Arrivals).Remove({this, &HttpClient::Poll});
        m_multi.reset();
    }

    Owned<CURLM, &curl_multi_cleanup> m_multi;
    std::vector<Ref<HttpRequest>> m_inFlight;
};

HttpRequest::HttpRequest(HttpMethod method, std::string url)
    : m_method(method), m_url(std::move(url)), m_largestBody(kLargestBody) {}

// Defined here, where `Transfer` is complete, as the `unique_ptr` to it requires.
HttpRequest::~HttpRequest() = default;

void HttpRequest::AddHeader(std::string_view name, std::string_view value) {
    std::string line = fmt::format("{}: {}", name, value);
    // Searches the whole line, so a break in the name is caught as well; either would begin
    // another header.
    if (line.find_first_of("\r\n") != line.npos) {
        throw Error(ErrorKind::Argument, fmt::format("The HTTP header '{}' holds a line break.", name));
    }
    m_headers.push_back(std::move(line));
}

// Body, headers and receiver stay with the request, so it can be sent again once the last transfer
// is detached, even from its own completion.
void HttpRequest::Send(Completion completion) {
    if (m_transfer) throw Error(ErrorKind::InvalidOperation, "The request is in flight already.");
    m_transfer = std::make_unique<Transfer>();
    m_transfer->completion = std::move(completion);
    m_transfer->sent = m_body;
    m_failure.clear();
    Configure();
    HttpClient::Instance().Add(*this);
}

void HttpRequest::Configure() {
    // `curl_easy_setopt` is variadic and converts nothing, so each value must already have the
    // type that its option expects; hence the casts to `long` and `curl_off_t`.
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(m_transfer->handle.get(), option, value);
    };
    const WebSettings& settings = WebSettings::Instance();
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, m_url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_PROXY, "");  // The websockets know no proxy, and both must reach the same servers.
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Or an abort would wait for a name lookup.
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeout.count()));
    set(CURLOPT_MAXAGE_CONN, static_cast<long>(settings.idleTime.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_stallTimeout.count()));
    set(CURLOPT_FOLLOWLOCATION, long{m_headers.empty()});
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A request that began over TLS fails rather than follow a redirect to plain HTTP.
    if (m_url.starts_with("https:")) set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_largestBody));
    set(CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_ERRORBUFFER, m_transfer->error.data());
    // The directory is cleared as well, or its authorities would count beside those in the file.
    if (!settings.caFile.empty()) {
        set(CURLOPT_CAINFO, settings.caFile.c_str());
        set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // The explicit size lets the body hold zero bytes.
    if (m_method == HttpMethod::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_transfer->sent.size()));
        set(CURLOPT_POSTFIELDS, m_transfer->sent.data());
    }

    // A large body goes out at once, without asking first.
    m_transfer->headers.reset(curl_slist_append(nullptr, "Expect:"));
    // Appending to a list that is not empty leaves its head in place, so the returned pointer is
    // not needed.
    for (const std::string& header : m_headers) curl_slist_append(m_transfer->headers.get(), header.c_str());
    set(CURLOPT_HTTPHEADER, m_transfer->headers.get());
}

// Called from inside the transfer, where no exception may pass.
size_t HttpRequest::Receive(char* data, size_t, size_t size, void* request) {
    HttpRequest& self = *static_cast<HttpRequest*>(request);
    Transfer& transfer = *self.m_transfer;
    // With a limit of 100 and 90 bytes taken, a piece of 10 still passes and one of 11 is refused.
    if (transfer.receivedBytes + size > self.m_largestBody) {
        transfer.refusal = fmt::format("The body passes its limit of {} bytes.", self.m_largestBody);
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.receivedBytes += size;
    const std::string_view piece(data, size);
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only a status from 200 to 299 feeds the receiver. The body of a 404 is kept, so that the
    // completion can read it.
    if (!self.m_receiver || status / 100 != 2) {
        transfer.received += piece;
        return size;
    }
    try {
        self.m_receiver(piece);
        return size;
    } catch (const std::exception& error) {
        transfer.refusal = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpRequest::Finish(int result) {
    const auto transfer = HttpClient::Instance().Remove(*this);
    long status = 0;
    curl_easy_getinfo(transfer->handle.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool isTimedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (result != CURLE_OK) {
        const std::string_view detail = transfer->error.data();
        m_failure = detail.empty() ? curl_easy_strerror(static_cast<CURLcode>(result)) : detail;
    }
    // A refusal shows up in libcurl only as a general write error, so our own text replaces that.
    if (!transfer->refusal.empty()) m_failure = transfer->refusal;
    if (result == CURLE_FILESIZE_EXCEEDED) {
        m_failure = fmt::format("The server announces a body that passes the limit of {} bytes.", m_largestBody);
    }

    std::optional<HttpResponse> response;
    // A stall after status 200 gives a response with the partial body; a timeout before any status
    // gives none, and neither does any other error.
    if (result == CURLE_OK || (isTimedOut && status != 0)) {
        response = {static_cast<int>(status), std::move(transfer->received), isTimedOut};
    }
    LogFailure(response);
    transfer->completion.CallIfSet(response);
}

// Here, once for each request, so that what its caller then does follows a line that says what went wrong.
void HttpRequest::LogFailure(const std::optional<HttpResponse>& response) const {
    if (response && response->IsSuccess()) return;
    // A plain 404 logs "the server answered 404"; a stalled 200 has a failure text and logs that
    // instead.
    const std::string what =
        !response || !m_failure.empty() ? m_failure : fmt::format("the server answered {}", response->status);
    Log::Warning("The request to {} failed: {}", MaskUrl(m_url), what);
}

void HttpRequest::Abort() {
    // The returned transfer is destroyed at once, and the completion with it.
    if (m_transfer) HttpClient::Instance().Remove(*this);
}

// Falls back to 0 once the transfer has been detached.
size_t HttpRequest::ReceivedBytes() const { return m_transfer ? m_transfer->receivedBytes : 0; }

}  // namespace brannock::engine
