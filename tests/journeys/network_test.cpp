#include <thread>

#include "dev_server/dev_server.h"
#include "support/journey.h"

namespace brannock {
namespace {

using dev_server::Service;
using testing::ElementsAre;
using NetworkThread = Journey;

TEST_F(NetworkThread, ScriptsTalkOverTlsSurviveADropAndTheirLastRequestLeaves) {
    dev_server::DevServer server({.certifiedAddress = "127.0.0.1"});
    server.WriteOverlay(m_overlay.Root());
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
    EXPECT_EQ(server.Requests("CSStar").at(0)["content"].AsText(), "fine");
}

}  // namespace
}  // namespace brannock
