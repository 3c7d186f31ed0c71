/*
 * Checks the client's sockets and HTTP requests against a development server: reconnecting after a
 * drop, refusing broken WebSocket frames, naming failed requests in the log, and starting without
 * an update. Where timing matters, the test waits for a printed or logged line before it drops,
 * derails or signals, which keeps the two processes in step. Results come from printed lines, the
 * log and what the server recorded.
 */
#include <csignal>
#include <thread>

#include "base/text.h"
#include "dev_server/dev_server.h"
#include "support/journey.h"
#include "support/one_answer.h"

namespace brannock {
namespace {

using dev_server::Service;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using NetworkThread = Journey;

// The status codes of the close frames among what a client sent, which is masked.
std::vector<int> CloseCodes(std::string_view sent) {
    std::vector<int> codes;
    // Two header bytes and a four-byte mask are the least a masked frame can take.
    while (sent.size() >= 6) {
        const auto byte = [&](size_t at) { return static_cast<uint8_t>(sent[at]); };
        // A length below 126 sits in the second byte, under the mask bit. Otherwise it is read
        // from the next two bytes, high byte first, so 01 00 means 256, and the mask then starts
        // at byte 4.
        const bool isShort = (byte(1) & 0x7f) < 126;
        const size_t start = isShort ? 2 : 4;
        const size_t length = isShort ? byte(1) & 0x7f : byte(2) << 8 | byte(3);
        // Opcode 8 is a close frame; one with an empty payload carries no code and is passed over.
        if ((byte(0) & 0x0f) == 8 && length >= 2) {
            // The payload follows the four mask bytes and begins with the status code. With the
            // mask 11 22 33 44, the bytes 12 C8 unmask to 03 EA, which is 1002.
            codes.push_back((byte(start + 4) ^ byte(start)) << 8 | (byte(start + 5) ^ byte(start + 1)));
        }
        // A last frame cut short claims more bytes than are left; the minimum then empties the
        // view and ends the loop.
        sent.remove_prefix(std::min(sent.size(), start + 4 + length));
    }
    return codes;
}

TEST_F(NetworkThread, ScriptsTalkOverTlsSurviveADropAndTheirLastRequestLeaves) {
    dev_server::DevServer server({.certifiedAddress = "127.0.0.1"});
    server.WriteOverlay(m_overlay.Root());
    // The code -3 must come out as the reply's ResponseCode, and the session value must stay out
    // of the log.
    server.AnswerWith("CSMail", R"({"name":"SCMail","code":-3,"session":"hush"})");
    Script(R"(
        const net = native.TSNetworkExtension;
        const isUp = () => net.CheckConnectionStatus(0) && net.CheckConnectionStatus(1);
        net.Init();
        await until(isUp);
        net.SendMessage(new native.CSWsUniversalMessage('{"name":"CSMail"}'));
        const reply = await new Promise(done => net.SetTSMessageHandler(done));
        print(reply.name, reply.ResponseCode, JSON.parse(reply.MessageContent).name);
        try { net.SendPBMessage(5001, new ArrayBuffer(61433)); } catch { print('too large'); }

        const dropped = new Promise(done => net.RegisterSigninCallback(native.NetCallBackType.OnError, done));
        print('ready');
        await dropped;
        await until(isUp);
        const chat = new Promise(done => net.SetTSPBMessageHandler((id, bytes) => id == 5002 && done(bytes)));
        print('back', net.CheckConnectionStatus(7));
        print(new Uint8Array(await chat).join());
        net.SendRateMessage(1, 2, 'fine');)");

    const auto client = Start({"--real-time", "--network", "lan"});
    ASSERT_TRUE(client->WaitForLine("ready"));
    // The script prints 'ready' after registering for OnError, so the drop cannot come before
    // something listens for it.
    server.DropConnections();
    ASSERT_TRUE(client->WaitForLine("back false"));
    // Repeated, since the clan socket may be replaced just then.
    for (int tries = 0; tries < 3000 && server.Requests("CSStar").empty(); ++tries) {
        server.Push(Service::Clan, net::ClanFrame{5002, "\x01\x02"}.Write());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto result = client->Wait();

    EXPECT_THAT(result.lines, ElementsAre("S2CUniversal -3 SCMail", "too large", "ready", "back false", "1,2"))
        << result.log;
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(Contains(result.log, "hush"));
    // The script ends right after SendRateMessage, so the request must still leave while the
    // client is finishing.
    EXPECT_EQ(server.Requests("CSStar").at(0)["content"].AsText(), "fine");
}

TEST_F(NetworkThread, AFrameThatBreaksTheProtocolFailsTheGameSocketWhichThenLogsInAgain) {
    using namespace std::literals;
    // The sv suffix keeps the zero bytes: a view made from a plain pointer would end before the
    // first one and hold a single byte of the first frame.
    const struct {
        std::string_view frame, error;
    } cases[] = {
        {"\x83\x00"sv, "frame contained an illegal opcode"},      // opcode 3, reserved
        {"\xa1\x00"sv, "frame contained illegal reserved bits"},  // a text frame with a bit of no extension
        {"\x09\x00"sv, "control frame was fragmented"},           // a ping without its final bit
        {"\x82\x80\x01\x02\x03\x04"sv, "frame was masked"},       // as only a client's may be
    };
    dev_server::DevServer server;
    server.WriteOverlay(m_overlay.Root());
    // Five logins for four bad frames, so the last frame too must be followed by a new login.
    Script(R"(
        const loggedIn = n => until(() => client.User.LoginTimes >= n && native.TSNetworkExtension.CheckConnectionStatus(0));
        for (let n = 1; n <= 5; ++n) await loggedIn(n), print(`login ${n}`);)");

    const auto client = Start({"--real-time", "--network", "lan"});
    for (int login = 1; const auto& [frame, error] : cases) {
        ASSERT_TRUE(client->WaitForLine(fmt::format("login {}", login++)));
        server.Derail(Service::Game, std::string(frame));
    }
    const auto result = client->Wait();

    EXPECT_EQ(result.status, 0) << result.log;
    const std::vector<std::string> heard = server.HeardAfterDerailing();
    ASSERT_EQ(heard.size(), std::size(cases));
    for (size_t index = 0; index < heard.size(); ++index) {
        EXPECT_THAT(result.log,
                    HasSubstr(fmt::format("The Game connection failed: The WebSocket {}", cases[index].error)));
        // 1002 is the WebSocket status for a protocol error, and the client must send it once for
        // each bad frame.
        EXPECT_THAT(CloseCodes(heard[index]), ElementsAre(1002)) << cases[index].error;
    }
}

// Once, a refused certificate was never named, and a proxy's page of an HTTP 503 was logged only as a malformed reply.
TEST_F(NetworkThread, EachFailedRequestIsLoggedOnceWithItsUrlAndWhatFailed) {
    const struct {
        const char* name;
        // The address that the server's certificate is for, if it speaks TLS, and whether the client trusts it.
        OptionalText certifiedAddress;
        bool isTrusted;
        int status;
        std::string failure;
    } cases[] = {
        {"a status that is not a success", std::nullopt, false, 503, "the server answered 503"},
        {"a certificate that is not trusted", "127.0.0.1", false, 200,
         "SSL certificate problem: self-signed certificate"},
        {"a certificate for another host", "127.0.0.2", true, 200,
         "SSL: no alternative certificate subject name matches target host name '127.0.0.1'"},
    };
    for (const auto& [name, certifiedAddress, isTrusted, status, failure] : cases) {
        SCOPED_TRACE(name);
        // The development server writes the settings, and then the failing server takes its place in them.
        dev_server::DevServer settings(
            {.certifiedAddress = certifiedAddress ? OptionalText("127.0.0.1") : std::nullopt});
        settings.WriteOverlay(m_overlay.Root());
        std::optional<dev_server::Certificate> certificate;
        if (certifiedAddress) certificate = dev_server::Certificate::MakeFor(*certifiedAddress);
        OneAnswer answer({status, kUnavailable.body});
        dev_server::Listener server(0, certificate, answer);
        server.Start();
        const std::string dev = settings.HttpUrl(), address = "127.0.0.1:" + std::to_string(server.Port());
        const std::string devAddress = dev.substr(dev.find("127.0.0.1:"), dev.size() - dev.find("127.0.0.1:") - 1);
        const std::string url = ReplaceAll(dev, devAddress, address);
        const Path servers = m_overlay / "Settings/Servers.json";
        // A deployment may put a credential in the address, which the log masks.
        const std::string settingsText = ReplaceAll(ReadFile(servers), devAddress, address);
        // The quotes limit the change to a setting that is this URL from end to end; a longer URL
        // that starts with it stays as it was.
        m_overlay.Write("Settings/Servers.json",
                        ReplaceAll(settingsText, '"' + url + '"', '"' + url + "?token=hush\""));
        // With the listener's own certificate trusted, the host name is what remains to fail on,
        // as the third case expects.
        if (isTrusted) m_overlay.Write("Settings/DevServer.pem", certificate->pem);

        Script("await until(() => false);");
        const std::string line = "[warning] The request to " + url + "?token=*** failed: " + failure;
        const auto client = Start({"--real-time", "--network", "lan"});
        ASSERT_TRUE(client->WaitForLog(line));
        client->Signal(SIGTERM);
        const auto result = client->Wait();

        std::vector<std::string> failures;
        for (const std::string& logged : Split(result.log, '\n')) {
            if (Contains(logged, "The request to ")) failures.push_back(logged);
        }
        // This matcher accepts an empty list too, but WaitForLog has already seen one such line.
        EXPECT_THAT(failures, testing::Each(line));
        // In the TLS cases the certificate is refused before a request is sent, so the count of
        // answers is of use for plain HTTP alone. The client may be stopped between an answer and
        // its log line, hence at most and not equal.
        if (!certifiedAddress) {
            EXPECT_LE(failures.size(), static_cast<size_t>(answer.calls));
        }
        // The page is still read, as a reply would be, and is no reply.
        EXPECT_EQ(Contains(result.log, "Malformed JSON"), !certifiedAddress) << result.log;
        EXPECT_FALSE(Contains(result.log, "hush"));
    }
}

// The development server as `./run --online` starts it, without an update to serve: the client finds its resources
// current, and has nothing to warn of.
TEST_F(NetworkThread, TheDevelopmentServerWithoutAnUpdateLeavesTheResourcesCurrent) {
    // ClientProcess is given another program's path here, that of the server beside the client's
    // executable. Its first line is read before the client starts, so the server is listening by
    // then.
    ClientProcess server({"--overlay", m_overlay.Root().string()},
                         (ClientProcess::Executable().parent_path() / "brannock_dev_server").string());
    ASSERT_THAT(server.NextLine().value_or(""), HasSubstr("Listening at"));
    Script("");
    const auto result = Play({"--real-time", "--network", "lan"});

    EXPECT_EQ(result.status, 0) << result.log;
    // Shows that the version check really ran; without it, the absent lines below could also come
    // from a client that skipped the check.
    EXPECT_THAT(result.log, HasSubstr(R"("progress":"3.2","state":"CheckVersion")"));
    EXPECT_THAT(result.log, Not(HasSubstr("ProcedureOfflineResourceIniter")));
    EXPECT_THAT(result.log, Not(HasSubstr("[warning] The request to")));
    server.Signal(SIGTERM);
    server.Wait();
}

}  // namespace
}  // namespace brannock
