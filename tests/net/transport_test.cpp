#include <malloc.h>

#include "base/codec.h"
#include "base/date_time.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/resources/resource_extensions.h"
#include "core/utils/device_helper.h"
#include "dev_server/dev_server.h"
#include "engine/render/texture.h"
#include "net/account/login_events.h"
#include "net/account/login_state.h"
#include "net/account/user_component.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/clan/pb_message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/http_senders.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_events.h"
#include "net/transport/web_socket_network_component.h"
#include "support/client_test.h"
#include "support/one_answer.h"
#include "support/tables.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;
using dev_server::Service;
using engine::NetworkReachability;
using testing::ElementsAre;
constexpr auto Closed = engine::WebSocketState::Closed;

constexpr int kPing = 1, kClanLogin = 1001, kChat = 5001;

int CountEntries(const Path& folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }

// What the main thread's heap holds, where the client keeps what arrives.
size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// One unmasked websocket frame of less than 64 KiB, as a server writes it.
std::string WireFrame(uint8_t opcode, const std::string& payload) {
    std::string frame{static_cast<char>(0x80 | opcode)};
    if (payload.size() < 126) {
        frame += static_cast<char>(payload.size());
    } else {
        frame += static_cast<char>(126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    return frame + payload;
}

class TransportThreadTest : public ClientTest {
protected:
    void SetUp() override {
        m_server.WriteOverlay(m_resources.Root());
        Boot();
        // Each test connects when it is ready.
        Sockets().Destroy();
        Frames(2);
        SetNetwork(NetworkReachability::ViaLocalNetwork);
        Client::Event->Subscribe(ClansServerConnectEventArgs::EventId(), [this](auto&, auto&) { m_clanEvents += '+'; });
        Client::Event->Subscribe(ClansServerDisconnectEventArgs::EventId(),
                                 [this](auto&, auto&) { m_clanEvents += '-'; });
    }

    static NetworkConnectionComponent& Network() { return *Client::NetworkConnection; }
    static WebSocketNetworkComponent& Sockets() { return Network().WebSocketComponent(); }
    static LoginState& Login() { return LoginState::Instance(); }
    static bool IsOnline() { return Login().IsLoggedIn() && Sockets().CheckConnectionIsValid(ConnectID::Clan); }

    // Game time stands still, so that no countdown runs out on a busy machine.
    bool Until(const Delegate<bool()>& condition) { return RunUntil(condition, 0); }
    void SetNetwork(NetworkReachability reachability) {
        engine::Application::SetReachability(reachability);
        Frames(2);
    }

    void Connect() {
        Sockets().Init();
        Client::User->StartHttpLogin(false);
    }
    void GoOnline() {
        Connect();
        AwaitTheClan();
        Frames();
    }
    // After a game login the clan socket is reset, and again by the late close of the socket it replaced; the
    // countdown then brings it back.
    void AwaitTheClan() {
        ASSERT_TRUE(Until([] { return Login().IsLoggedIn() && Sockets().GetSocketState(ConnectID::Clan) == Closed; }));
        Seconds(5.1);
        ASSERT_TRUE(Until(&IsOnline));
    }
    // The server's last words reach the client before the next frame.
    void AwaitServerClosing(Service service) {
        m_server.CloseSockets(service);
        while (m_server.OpenSockets(service) > 0) std::this_thread::yield();
    }
    size_t Count(std::string_view request) const { return m_server.Requests(request).size(); }
    // The clan's events from its first connection on. A socket that a reset closes while it is still opening may
    // report before that, or not, as the threads run.
    std::string ClanEventsOnceConnected() const {
        const size_t first = m_clanEvents.find('+');
        return first == std::string::npos ? "" : m_clanEvents.substr(first);
    }

    TempFolder m_files;
    dev_server::DevServer m_server{{.files = m_files.Root()}};
    std::string m_clanEvents;
};

TEST_F(TransportThreadTest, LogsInOnAllThreeChannelsAndKeepsCredentialsOutOfTheLog) {
    m_server.WithBackend([](auto& backend) {
        auto& account = backend.AddAccount();
        account.deviceId = core::DeviceHelper::GetDeviceId();
        account.playdata = R"(StorageAccountInfo:{"m_fcmToken":"push-secret"};)";
    });
    GoOnline();
    Network().SendMessage(MakeRef<CSStar>());
    ASSERT_TRUE(Until([&] { return Count("CSStar") && !m_server.ClanFrames(kPing).empty(); }));

    const std::string session = Login().GetSessionKey(), key = core::Servers::Instance().signingKey;
    const auto first = m_server.Requests("CSLogin").at(0).call, later = m_server.Requests("CSStar").at(0).call;
    EXPECT_FALSE(first.headers.contains("session"));
    EXPECT_EQ(later.Header("session"), session);
    EXPECT_EQ(later.Header("sign"), Md5("com.brannock.client" + ToText(DeviceClock::UnixSeconds()) + key));
    EXPECT_FALSE(m_server.Requests("CSWsLogin").at(0).isTextFrame);
    EXPECT_EQ(m_server.Requests("CSWsHeartBeat").at(0).text, R"({"name":"CSWsHeartBeat"})");
    EXPECT_EQ(Login().archiveId, "human-10001");
    EXPECT_THAT(ClanEventsOnceConnected(), testing::EndsWith("+"));
    EXPECT_GE(m_log.Count("m_fcmToken"), 1);
    for (const std::string& secret : {session, key, std::string("push-secret")}) EXPECT_EQ(m_log.Count(secret), 0);
}

TEST_F(TransportThreadTest, HeldMessagesLeaveOnlyWhenAskedWithGoodsChangesMergedLast) {
    for (const int version : {7, 5}) {
        const auto change = MakeRef<CSWsChangeItem>();
        change->addItems = {{version, 1, 0}};
        change->version = version;
        Network().SendMessage(change);
    }
    Network().SendMessage(MakeRef<CSWsGM>());
    Network().SendMessage(kChat, "held");
    Sockets().SendNotSendYetMessages();
    // A script may write the status before any connection is made: what is held waits for the connections.
    Login().status = LoginStatus::LOGINSUCESS;
    Sockets().SendNotSendYetMessages();
    Login().status = LoginStatus::LOGOUT;
    GoOnline();
    EXPECT_EQ(Count("CSWsGM") + m_server.ClanFrames(kChat).size(), 0);

    Sockets().SendNotSendYetMessages();
    ASSERT_TRUE(Until([&] { return Count("CSWsChangeItem") && !m_server.ClanFrames(kChat).empty(); }));
    const auto names = m_server.RequestNames();
    EXPECT_LT(IndexOf(names, "CSWsGM"), IndexOf(names, "CSWsChangeItem"));
    EXPECT_EQ(m_server.Requests("CSWsChangeItem")[0].text,
              R"({"addItems":[{"id":7,"num":1,"subId":0},{"id":5,"num":1,"subId":0}],"subItems":[],"opType":0,)"
              R"("version":7,"name":"CSWsChangeItem"})");
}

TEST_F(TransportThreadTest, ADropIsReconnectedAndCallbacksRunOnceNewestFirst) {
    Connect();
    std::string calls;
    Sockets().SignInCallBack(NetCallBackType::OnOpen, [&] { calls += 'o'; });
    Sockets().SignInCallBack(NetCallBackType::OnError, [&] {
        calls += 'E';
        throw Error("broken callback");
    });
    AwaitTheClan();
    // The resets of the clan socket have run the callbacks of its opens.
    calls.clear();

    m_server.DropConnections();
    ASSERT_TRUE(Until([&] { return Count("CSWsLogin") == 2; }));
    AwaitTheClan();
    Frames(3);
    EXPECT_THAT(calls, testing::MatchesRegex("E+o+[oE]*"));
    EXPECT_EQ(m_log.Count("broken callback"), 2);
    EXPECT_THAT(ClanEventsOnceConnected(), testing::HasSubstr("+-+"));
}

TEST_F(TransportThreadTest, AReplacedGameSocketLogsOutAtOnceAndTheClanWaitsForItsCountdown) {
    GoOnline();
    SetNetwork(NetworkReachability::NotReachable);
    EXPECT_TRUE(IsOnline());
    // The change is handled before any socket can report.
    engine::Application::SetReachability(NetworkReachability::ViaCarrier);
    Client::Event->FireNow(
        nullptr, OnNetworkStatusChangedEventArgs::Create(static_cast<int>(NetworkReachability::ViaCarrier),
                                                         static_cast<int>(NetworkReachability::NotReachable)));
    EXPECT_EQ(Login().status, LoginStatus::LOGOUT);

    ASSERT_TRUE(Until([&] { return Count("CSWsLogin") >= 2 && Login().IsLoggedIn(); }));
    AwaitTheClan();
    Frames(10);
    EXPECT_TRUE(Login().IsLoggedIn());
    EXPECT_EQ(m_server.OpenSockets(Service::Game) + m_server.OpenSockets(Service::Clan), 2);
    // The replaced socket's close resets the clan and closes the socket opened in its place. When that one's open
    // still comes through first, it too had opened, so its close is a second disconnect.
    EXPECT_THAT(ClanEventsOnceConnected(), testing::MatchesRegex(R"(.*\+--?\+)"));
}

TEST_F(TransportThreadTest, AGameLoginReplyThatArrivesWithItsSocketsCloseIsForgotten) {
    m_server.AnswerWith("CSWsLogin", std::nullopt);
    Connect();
    ASSERT_TRUE(Until([&] { return Count("CSWsLogin") == 1; }));
    m_server.Push(Service::Game, R"({"name":"SCWsLogin","code":0,"playdata":""})");
    AwaitServerClosing(Service::Game);
    m_server.Answer("CSWsLogin", {});
    EXPECT_TRUE(Until([&] { return m_server.LoggedInSockets(Service::Game) == 1 && Login().IsLoggedIn(); }));
}

TEST_F(TransportThreadTest, AnAttemptIsRepeatedEveryFiveSecondsUnlessTheCloseWasFinal) {
    GoOnline();
    // The monitor never sees this outage, so only the countdown can end it.
    engine::Application::SetReachability(NetworkReachability::NotReachable);
    Sockets().Init();
    engine::Application::SetReachability(NetworkReachability::ViaLocalNetwork);
    Seconds(4.9);
    EXPECT_EQ(Sockets().GetSocketState(ConnectID::Game), engine::WebSocketState::Unknown);
    Seconds(0.2);
    AwaitTheClan();

    Sockets().CloseService(ConnectID::Game, false);
    ASSERT_TRUE(Until([] { return !Login().IsLoggedIn(); }));
    SetNetwork(NetworkReachability::NotReachable);
    SetNetwork(NetworkReachability::ViaCarrier);
    Seconds(6);
    EXPECT_EQ(Sockets().GetSocketState(ConnectID::Game), engine::WebSocketState::Closed);
}

TEST_F(TransportThreadTest, AConnectTimeOutUnderASecondIsRefused) {
    Sockets().SetTimeOut(0);
    GoOnline();
    EXPECT_EQ(m_log.Count("A connect time-out of 0 s is unusable."), 1);
}

TEST_F(TransportThreadTest, RefusedLoginsLeaveTheClanClosedToTraffic) {
    std::vector<int> codes, forwarded;
    Client::Event->Subscribe(UserGameWebsocketLoginFailEventArgs::EventId(), [&](auto&, auto& record) {
        codes.push_back(dynamic_cast<UserGameWebsocketLoginFailEventArgs&>(record).responseCode);
    });
    PBMessageHandler::SetTSMessageHandler([&](int id, const Bytes&) { forwarded.push_back(id); });
    m_server.AnswerWith("CSWsLogin", R"({"name":"SCWsLogin","code":-4})");
    Connect();
    ASSERT_TRUE(Until([&] { return !codes.empty() && Sockets().GetSocketState(ConnectID::Clan) == Closed; }));
    Seconds(5.1);
    ASSERT_TRUE(Until(
        [&] { return m_server.OpenSockets(Service::Clan) == 1 && Sockets().CheckSocketIsActive(ConnectID::Clan); }));
    EXPECT_THAT(codes, ElementsAre(-4));
    EXPECT_EQ(Login().status, LoginStatus::LOGINFAIL);

    SCLoginV2 refusal;
    refusal.set_code(-102);
    refusal.set_humanid("nobody");
    Network().SendMessage(kChat, "waiting");
    ASSERT_TRUE(Until([&] {
        m_server.Push(Service::Clan, PBMessageHandler::SerializePbMessage(refusal));
        return !forwarded.empty();
    }));
    Frames(2);
    EXPECT_EQ(forwarded[0], MsgId::SCLOGINV2);
    EXPECT_FALSE(Sockets().CheckConnectionIsValid(ConnectID::Clan));
    EXPECT_EQ(Login().archiveId + ClanEventsOnceConnected(), "");
    for (const int id : {kPing, kClanLogin, kChat}) EXPECT_TRUE(m_server.ClanFrames(id).empty()) << id;
}

// Each clan login reply starts the heartbeat; the one that it replaces stops.
TEST_F(TransportThreadTest, AClanLoginReplyThatComesTwiceKeepsOneHeartbeat) {
    GoOnline();
    std::vector<int> forwarded;
    PBMessageHandler::SetTSMessageHandler([&](int id, const Bytes&) { forwarded.push_back(id); });
    Frames(3);
    const int threads = CountEntries("/proc/self/task");
    m_server.Push(Service::Clan, PBMessageHandler::SerializePbMessage(SCLoginV2()));
    ASSERT_TRUE(Until([&] { return !forwarded.empty(); }));
    Frames(3);
    EXPECT_TRUE(Until([&] { return CountEntries("/proc/self/task") <= threads; }));
    EXPECT_TRUE(IsOnline());
}

// The old thread would read the socket that is being replaced, and beat on the new one.
TEST_F(TransportThreadTest, ConnectEndsTheHeartbeatOfTheSocketItReplaces) {
    GoOnline();
    Frames(3);
    const int threads = CountEntries("/proc/self/task");
    // Both connections connect anew at once, inside this call; no frame runs until the check is done.
    Client::Event->FireNow(
        nullptr, OnNetworkStatusChangedEventArgs::Create(static_cast<int>(NetworkReachability::ViaCarrier),
                                                         static_cast<int>(NetworkReachability::NotReachable)));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (CountEntries("/proc/self/task") > threads - 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_LE(CountEntries("/proc/self/task"), threads - 2);
}

// A handler that sends and then re-enters the login does so within one frame, before the pump.
TEST_F(TransportThreadTest, WhatWasHandedToAnOpenSocketLeavesBeforeInitRetiresIt) {
    GoOnline();
    Network().SendMessage(MakeRef<CSWsGM>());
    Network().SendMessage(kChat, "last words");
    Sockets().Init();
    EXPECT_TRUE(Until([&] { return Count("CSWsGM") == 1 && m_server.ClanFrames(kChat).size() == 1; }));
}

TEST_F(TransportThreadTest, BadInputIsLoggedAndWhatFollowsStillArrives) {
    GoOnline();
    const TestTables tables(
        R"({"ConfStr": [{"id": 1, "strContent": "{0} left"}, {"id": 2, "strContent": "{1} too far"}]})");
    std::vector<int> frames;
    int replies = 0;
    PBMessageHandler::SetTSMessageHandler([&](int id, const Bytes&) { frames.push_back(id); });
    MessageHandler::RegisterMessageHandler("S2CUniversal", [&](S2CMessageBase&) { ++replies; });

    for (const char* text : {"{", R"({"name":"SCWsLogin","code":0,"playdata":[]})", R"({"name":"New","code":0})"}) {
        m_server.Push(Service::Game, text);
    }
    m_server.Push(Service::Clan, "short");
    // A bad hint, good ones with one, two and no parameters, one without a text, and one whose text asks for more.
    for (const char* hint :
         {"\xff", "\x08\x01\x12\x01x", "\x08\x01\x12\x01x\x12\x01y", "\x08\x01", "\x08\x05", "\x08\x02\x12\x01x"}) {
        m_server.Push(Service::Clan, PBMessageHandler::SerializePbMessage(MsgId::SCHINT, hint));
    }
    ASSERT_TRUE(Until([&] { return replies == 1 && frames.size() == 5; }));
    EXPECT_TRUE(IsOnline());
    for (const char* line :
         {"Malformed JSON", "within its header", "valid SCHint", "收到服务器状态码：1，内容为：x left",
          "收到服务器状态码：1，内容为：x, y left", "收到服务器状态码：1，内容为： left", "找不到服务器GameCode码：5",
          "not in the expected format"}) {
        EXPECT_EQ(m_log.Count(line), 1) << line;
    }
    EXPECT_EQ(m_log.Count("too far"), 0);
}

TEST_F(TransportThreadTest, TextOnTheClanSocketReachesNoReplyHandlerAndIsNotKept) {
    GoOnline();
    std::string heard;
    std::vector<int> forwarded;
    for (const char* name : {"SCWsKickOffClient", "S2CUniversal"}) {
        MessageHandler::RegisterMessageHandler(name, [&](S2CMessageBase& reply) { heard += *reply.name + ' '; });
    }
    PBMessageHandler::SetTSMessageHandler([&](int id, const Bytes&) { forwarded.push_back(id); });
    // A reply of no known name keeps its whole text.
    constexpr int kTexts = 1000;
    const std::string unknown = R"({"name":"New","code":0,"why":")" + std::string(4000, 'x') + R"("})";
    std::string wire = WireFrame(1, R"({"name":"SCWsKickOffClient","code":0})");
    for (int i = 0; i < kTexts; ++i) wire += WireFrame(1, unknown);
    // A hint after them tells when they have all arrived.
    wire += WireFrame(2, PBMessageHandler::SerializePbMessage(MsgId::SCHINT, "\x08\x05"));
    // The trace would keep what arrives too.
    Log::SetEnabled(false);
    const size_t heap = HeapInUse();

    m_server.Derail(Service::Clan, wire);
    ASSERT_TRUE(Until([&] { return !forwarded.empty(); }));
    Frames(3);
    EXPECT_EQ(heard, "");
    EXPECT_LT(HeapInUse(), heap + kTexts * unknown.size() / 4);
}

TEST_F(TransportThreadTest, SendersTimeOutOnTheirOwnersFramesAndTakeOneReplyEvenLate) {
    std::string calls;
    const ReplyHandler onReply = [&](S2CMessageBase& reply) { calls += *reply.name + ToText(reply.ResponseCode()); };
    const Action onTimeout = [&] { calls += "late "; };
    const Ref<IHttpSender> senders[] = {
        MakeRef<HttpPostSender>(MakeRef<CSGetConst>(), onReply, onTimeout, 5),
        MakeRef<HttpGetSender>(m_server.HttpUrl() + "v1/gm/getMaintain", onReply, onTimeout, 5)};
    for (const auto& sender : senders) {
        engine::Application::SetReachability(NetworkReachability::NotReachable);
        sender->Send();
        engine::Application::SetReachability(NetworkReachability::ViaLocalNetwork);
        sender->Send();
        sender->Send();
        for (int second = 0; second < 7; ++second) sender->OnUpdate(1);
        ASSERT_TRUE(Until([&] { return calls.ends_with('0'); }));
        Frames(5);
        sender->Destroy();
    }
    EXPECT_EQ(calls, "late late SCGetConst0late late SCGetMaintain0");
}

// The body is read whatever the status: a refusal that the server sends as a reply reaches its handler, and a page
// that is no reply is one parse error. Each failure is one line.
TEST_F(TransportThreadTest, AGetSenderReadsTheBodyOfAnAnswerWhateverItsStatus) {
    const struct {
        dev_server::HttpAnswer answer;
        OptionalText reply;
        int parseErrors;
    } cases[] = {
        {kUnavailable, std::nullopt, 1},
        {{503, R"({"name":"SCGetMaintain","code":-4})"}, "SCGetMaintain-4", 0},
        {{200, R"({"name":"SCGetMaintain","code":0})"}, "SCGetMaintain0", 0},
    };
    for (const auto& [answered, reply, parseErrors] : cases) {
        SCOPED_TRACE(answered.body);
        const LogCapture log;
        OneAnswer answer(answered);
        dev_server::Listener server(0, std::nullopt, answer);
        server.Start();
        OptionalText heard;
        const std::string url = fmt::format("http://127.0.0.1:{}/v1/gm/getMaintain", server.Port());
        const auto sender = MakeRef<HttpGetSender>(
            url, [&](S2CMessageBase& got) { heard = *got.name + ToText(got.ResponseCode()); }, nullptr, 5);
        sender->Send();
        ASSERT_TRUE(Until([&] { return answer.calls > 0 && (heard || log.Count("Malformed JSON") > 0); }));
        Frames(2);
        EXPECT_EQ(heard, reply);
        const int failures = answered.status == 200 ? 0 : 1;
        EXPECT_EQ(log.Count("The request to " + url + " failed: the server answered 503"), failures);
        EXPECT_EQ(log.Count("Malformed JSON"), parseErrors);
        sender->Destroy();
    }
}

TEST_F(TransportThreadTest, ATextureComesFromAUrlOrNullDoes) {
    m_files.Write("face.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"></svg>)");
    m_files.Write("text", "no picture");
    std::map<std::string, int> widths;
    for (const std::string name : {"face.svg", "text", "missing"}) {
        core::ResourceExtensions::LoadTexture2DFromUrl(m_server.FilesUrl() + name, [&, name](const auto& texture) {
            widths[name] = texture ? texture->Width() : 0;
        });
    }
    ASSERT_TRUE(Until([&] { return widths.size() == 3; }));
    EXPECT_EQ(widths["face.svg"], 8);
    EXPECT_EQ(m_log.Count("Can't download texture :"), 2);
    EXPECT_EQ(m_log.Count("Not a picture"), 0);
}

TEST_F(TransportThreadTest, TwoHundredReconnectsAndReloginsLeaveThreadsAndDescriptorsFlat) {
    GoOnline();
    // Both ends of the idle HTTP connections are in this process.
    constexpr int kPooled = 2 * engine::HttpRequest::kMostIdleConnections;
    const int threads = CountEntries("/proc/self/task"), descriptors = CountEntries("/proc/self/fd") + kPooled;
    Log::SetEnabled(false);
    for (size_t round = 1; round <= 200; ++round) {
        if (round % 3 == 0) m_server.DropConnections();
        if (round % 3 == 1) Sockets().Init();
        if (round % 3 == 2) Sockets().CloseService(ConnectID::Game, true);
        // An attempt that the drop catches half open waits for its countdown, so time must pass.
        ASSERT_TRUE(RunUntil([&] { return Count("CSWsLogin") > round && IsOnline(); })) << round;
        Frames();
        ASSERT_TRUE(RunUntil(&IsOnline)) << round;
    }
    EXPECT_TRUE(Until(
        [&] { return CountEntries("/proc/self/task") <= threads && CountEntries("/proc/self/fd") <= descriptors; }));
}

}  // namespace
}  // namespace brannock::net
