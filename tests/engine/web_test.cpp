/*
 * Runs HTTP requests and web sockets against a development server started by each test and checks
 * how they end. Get and Await step the engine until an answer or enough events have come. The
 * server is told to stay silent, drop connections or present another certificate, and tests that
 * cut a connection first wait until the server has seen it.
 */
#include <thread>

#include "dev_server/dev_server.h"
#include "engine/application.h"
#include "engine/web/http.h"
#include "engine/web/web_settings.h"
#include "engine/web/web_socket.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

using dev_server::DevServer;
using dev_server::Service;
using testing::ElementsAre;
using testing::HasSubstr;

// A socket that writes down its events.
struct Probe final : WebSocket::Listener {
    explicit Probe(std::string url) : socket(std::move(url), *this) {}

    void OnOpen() override { events.push_back("open"); }
    void OnMessageReceived(const std::string& text) override { events.push_back("text " + text); }
    void OnBinaryReceived(const std::string& data) override { events.push_back("binary " + data); }
    void OnClosed(uint16_t code, const std::string& message) override {
        events.push_back(fmt::format("closed {}", code) + (message.empty() ? "" : ": " + message));
    }
    void OnError(const std::string&) override { events.push_back("error"); }

    // Declared before socket, so it exists before the socket can report and is still there while
    // the socket is destroyed.
    std::vector<std::string> events;
    WebSocket socket;
};

class WebThreadTest : public EngineTest {
protected:
    std::optional<HttpResponse> Get(const std::string& url) {
        // The outer optional says whether the request has completed, the inner one whether it got
        // a response. A request that does not complete in time fails the test and also returns
        // nullopt.
        std::optional<std::optional<HttpResponse>> result;
        MakeRef<HttpRequest>(HttpMethod::Get, url)->Send([&](const auto& response) { result.emplace(response); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(std::nullopt);
    }
    // Takes the total number of events since the probe was made, not the number of new ones.
    void Await(const Probe& probe, size_t events) {
        EXPECT_TRUE(RunUntil([&] { return probe.events.size() >= events; }));
    }

    TempFolder m_files;
};

TEST_F(WebThreadTest, GetsFilesAndNothingButHttp) {
    // The zero byte at the end would be lost if the body were handled as a C string.
    const std::string contents = std::string(300'000, 'x') + '\0';
    m_files.Write("served/a.bin", contents);
    m_files.Write("secret", "no");
    DevServer server({.files = m_files / "served"});

    EXPECT_EQ(Get(server.FilesUrl() + "a.bin").value().body, contents);
    EXPECT_EQ(Get(server.FilesUrl() + "missing").value().status, 404);
    // An absolute path behind the files URL is refused with a response, whereas a file URL gets no
    // response at all.
    EXPECT_FALSE(Get(server.FilesUrl() + (m_files / "secret").string()).value().IsSuccess());
    EXPECT_FALSE(Get("file://" + (m_files / "secret").string()));
    EXPECT_FALSE(Get(""));
    EXPECT_EQ(ErrorOf([] { HttpRequest(HttpMethod::Get, "").AddHeader("session", "a\r\nb: c"); }), ErrorKind::Argument);
}

TEST_F(WebThreadTest, ACutRequestHasNoResponseAndAnAbortedOneNoCompletion) {
    DevServer server;
    server.SetSilent(true);
    std::vector<bool> responses;
    const auto aborted = MakeRef<HttpRequest>(HttpMethod::Get, server.HttpUrl()),
               cut = MakeRef<HttpRequest>(HttpMethod::Get, server.HttpUrl());
    for (const auto& request : {aborted, cut}) request->Send([&](const auto& got) { responses.push_back(!!got); });
    // Both requests have to reach the server first, or dropping its connections would miss them.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/").size() == 2; }));

    aborted->Abort();
    server.DropConnections();
    ASSERT_TRUE(RunUntil([&] { return !responses.empty(); }));
    // Gives the aborted request time to complete, which it must not do: the single false belongs
    // to cut.
    Frames(5);
    EXPECT_THAT(responses, ElementsAre(false));
}

TEST_F(WebThreadTest, APostSentAtQuitStillLeaves) {
    DevServer server;
    const auto request = MakeRef<HttpRequest>(HttpMethod::Post, server.HttpUrl());
    request->SetBody(R"({"name":"CSStar"})");
    request->Send([](const auto&) { FAIL(); });
    // No frame has run since Send, so Shutdown itself must see the post delivered before it
    // returns, without calling the completion.
    Application::Shutdown();
    EXPECT_EQ(server.Requests("CSStar").size(), 1);
}

TEST_F(WebThreadTest, TlsNeedsATrustedCertificateForTheRightHost) {
    const struct {
        const char* certified;
        // The second case has the right address, but its certificate is not in caFile. The third
        // is trusted but certifies an address other than the one connected to.
        bool isTrusted, connects;
    } cases[] = {{"127.0.0.1", true, true}, {"127.0.0.1", false, false}, {"127.0.0.2", true, false}};
    for (const auto& [certified, isTrusted, connects] : cases) {
        DevServer server({.certifiedAddress = certified});
        server.WriteOverlay(m_files / certified);
        WebSettings::Instance().caFile = isTrusted ? m_files / certified / "Settings/DevServer.pem" : Path();

        EXPECT_EQ(Get(server.HttpUrl()).has_value(), connects) << certified;
        const Probe probe(server.SocketUrl(Service::Game));
        Await(probe, 1);
        EXPECT_THAT(probe.events, ElementsAre(connects ? "open" : "error")) << certified;
    }
}

TEST_F(WebThreadTest, ASocketCarriesMessagesFromAnyThreadAndClosesAfterThem) {
    DevServer server;
    const std::string large(200'000, 'y');
    server.AnswerWith("Large", large);
    Probe probe(server.SocketUrl(Service::Game));
    Await(probe, 1);
    probe.socket.SendText(R"({"name":"Large"})");
    Await(probe, 2);
    EXPECT_EQ(probe.events[1], "text " + large);
    EXPECT_THAT(server.Requests("Large")[0].call.Header("sec-websocket-extensions"), HasSubstr("permessage-deflate"));

    const auto send = [&] {
        for (int count = 0; count < 100; ++count) probe.socket.SendBinary(R"({"name":"Note"})");
    };
    std::thread other(send);
    send();
    other.join();
    probe.socket.Close();
    EXPECT_EQ(probe.socket.State(), WebSocketState::Closing);
    // Close does not call the listener itself; the event comes in a later step.
    EXPECT_EQ(probe.events.size(), 2);
    Await(probe, 3);
    EXPECT_EQ(probe.events[2], "closed 1000");
    // All 200 messages, 100 from each thread, went out ahead of the close.
    EXPECT_EQ(server.Requests("Note").size(), 200);
}

TEST_F(WebThreadTest, EverySocketEndsWithOneEvent) {
    DevServer server;
    Probe closed(server.SocketUrl(Service::Clan)), cut(server.SocketUrl(Service::Game));
    Probe abandoned(server.SocketUrl(Service::Game)), badUrl("http://127.0.0.1/");
    abandoned.socket.Close();
    // The wrong scheme is reported in a later step, not while the probe is still being built.
    EXPECT_TRUE(badUrl.events.empty());
    // Both sockets must be up before the server ends them, or their open events would be missing.
    ASSERT_TRUE(RunUntil([&] { return cut.socket.IsOpen() && server.OpenSockets(Service::Clan) == 1; }));

    server.Push(Service::Clan, "bye");
    server.CloseSockets(Service::Clan);
    Await(closed, 3);
    server.DropConnections();
    Await(cut, 2);
    Await(abandoned, 1);
    EXPECT_THAT(closed.events, ElementsAre("open", "binary bye", "closed 1000"));
    EXPECT_THAT(cut.events, ElementsAre("open", "error"));
    // It ended before any close frame could come.
    EXPECT_THAT(abandoned.events, ElementsAre("closed 0"));
    EXPECT_THAT(badUrl.events, ElementsAre("error"));
}

TEST_F(WebThreadTest, AHandshakeThatNeverEndsTimesOut) {
    DevServer server;
    WebSettings::Instance().connectTimeout = std::chrono::seconds(1);
    // While this holds the server's lock, its one thread is stuck on the request.
    const Probe stuck(server.SocketUrl(Service::Game));
    Await(stuck, 1);
    server.WithBackend([&](auto&) {
        // This message is what keeps the server busy, so it has to go out before the second socket
        // connects. That socket then gets no answer and fails after the one second set above.
        stuck.socket.SendText("{}");
        const Probe probe(server.SocketUrl(Service::Game));
        Await(probe, 1);
        EXPECT_THAT(probe.events, ElementsAre("error"));
    });
}

}  // namespace
}  // namespace brannock::engine
