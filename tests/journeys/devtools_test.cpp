/*
 * Sends UDP datagrams to a running client, whose script must hear them as events, and checks in a
 * second journey that a saved preference leaves the loading screen active. The first test and its
 * client meet at a port: Bind obtains it, the scene file carries it to the client, and the test
 * sends to it. The script prints a line before the test sends, so no datagram comes too early.
 */
#include <arpa/inet.h>

#include "devtools/network/descriptor.h"
#include "support/journey.h"

namespace brannock {
namespace {

using devtools::Descriptor;
using testing::ElementsAre;
using DeveloperJourneyThread = Journey;

// To a port of the system's choice.
sockaddr_in Bind(const Descriptor& socket) {
    // The port stays 0 here, so bind picks a free one and getsockname writes it over the same
    // structure.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return address;
}

TEST_F(DeveloperJourneyThread, DatagramsBecomeEventsInOrderAndTheSenderHearsOfTheQuit) {
    const Descriptor editor(socket(AF_INET, SOCK_DGRAM, 0));
    Bind(editor);
    // Only the address outlives this statement; the temporary socket is there to find a port for
    // the scene.
    sockaddr_in listener = Bind(Descriptor(socket(AF_INET, SOCK_DGRAM, 0)));
    m_overlay.Write("Assets/Editor.scene",
                    fmt::format(R"({{"objects": [{{"components": {{"InputField": {{"text": "127.0.0.1"}},
                                   "UDPServer": {{"Text": "", "ConnectPort": {}}}}}}}]}})",
                                ntohs(listener.sin_port)));
    Script(R"(
        let heard = 0;
        client.Event.Subscribe(60012, (sender, e) => print(++heard, JSON.stringify(e.MessageContent)));
        client.Scene.LoadScene('Assets/Editor.scene');
        await until(() => client.Scene.SceneIsLoaded('Assets/Editor.scene'));
        await frames(2);
        client.Scene.UnloadScene('Assets/Editor.scene');
        await frames(3);
        print('listening');
        await until(() => heard == 3);)");
    const auto client = Start({"--real-time"});
    ASSERT_TRUE(client->WaitForLine("listening"));
    // A datagram without bytes must still become an event, and the stray byte FF must arrive as
    // U+FFFD.
    for (const std::string_view text : {"关卡 7", "", "a\xFF"})
        sendto(editor.Get(), text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&listener), sizeof listener);

    const ClientProcess::Result result = client->Wait();
    EXPECT_EQ(result.status, 0) << result.log;
    EXPECT_THAT(result.lines, ElementsAre("listening", "1 \"关卡 7\"", "2 \"\"", "3 \"a\uFFFD\""));
    char farewell[4] = "";
    // The client has ended by now, so nothing more will come; not waiting makes a missing farewell
    // fail the comparison instead of hanging the test.
    recv(editor.Get(), farewell, sizeof farewell - 1, MSG_DONTWAIT);
    EXPECT_STREQ(farewell, "1");
}

TEST_F(DeveloperJourneyThread, PlayingLevelsOnlyLeavesTheLoadingScreenToTheScripts) {
    // This run only leaves the preference in the data folder, where the next run finds it.
    Lines("native.Prefs.SetInt('Brannock_OnlyPlayLevel', 2);");
    Script("", R"(event(60020).then(() => seconds(5)).then(() => {
        print(native.UILoadingLogic.Instance.SceneObject.ActiveSelf);
        native.Application.Quit(0);
    });)");
    EXPECT_THAT(Play().lines, ElementsAre("true"));
}

}  // namespace
}  // namespace brannock
