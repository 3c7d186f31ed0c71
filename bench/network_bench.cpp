/*
 * Measures three costs of the network layer: parsing a burst of reply texts as JSON, turning the
 * same texts into reply objects and dispatching them through a queue, and updating a connection
 * whose two sockets are already open. The first two share the burst, so their ratio shows what
 * reply objects and dispatch add to bare parsing. The third connects to a development server
 * started in the benchmark and judges allocations, not time. The targets at the end allow three
 * times the parse, and no allocation at all.
 */
#include "allocations.h"
#include "base/reflection/convert.h"
#include "base/reflection/type_registry.h"
#include "client.h"
#include "core/config/game_config.h"
#include "dev_server/dev_server.h"
#include "engine/frame.h"
#include "engine/scene/scene_object.h"
#include "net/json/message_handler.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/web_socket_network_component.h"
#include "ratio.h"

namespace brannock::net {
namespace {

// Half with a class of their own, and half for the scripts.
std::vector<std::string> Burst() {
    std::vector<std::string> texts;
    // Two texts a pass give 10,000 in all, the two kinds alternating. An SCWsTaskOp comes first,
    // and DispatchReplies relies on that when it probes `texts.front()`.
    for (int index = 0; index < 5'000; ++index) {
        texts.push_back(
            fmt::format(R"({{"name":"SCWsTaskOp","code":0,"taskId":{},"status":1,"timeStamp":1700000000}})", index));
        texts.push_back(
            fmt::format(R"({{"name":"SCMail","code":0,"mails":[{{"id":{},"title":"A gift","read":false}}]}})", index));
    }
    return texts;
}

void ParseReplies(benchmark::State& state) {
    const auto texts = Burst();
    for (auto _ : state) {
        for (const std::string& text : texts) benchmark::DoNotOptimize(Json::Parse(text));
    }
}
BENCHMARK(ParseReplies);

// Without the trace, whose cost is that of the log's device. The reply classes are described first, or the parser
// would find none and every reply would take the path of those for the scripts.
void DispatchReplies(benchmark::State& state) {
    DescribeMessages(TypeRegistry::Instance());
    MessageParser::InitializeMessageParser();
    const auto texts = Burst();
    if (!MessageParser::ParseMessage(texts.front()).As<SCWsTaskOp>()) return state.SkipWithError("No reply classes.");
    const ReplyHandler handler = [](S2CMessageBase& reply) { benchmark::DoNotOptimize(reply.ResponseCode()); };
    for (const char* name : {"SCWsTaskOp", "S2CUniversal"}) MessageHandler::RegisterMessageHandler(name, handler);
    ReplyQueue queue;
    for (auto _ : state) {
        // One iteration takes the same 10,000 texts as one of ParseReplies, which is what makes
        // the two times comparable.
        for (const std::string& text : texts) queue.Push(MessageParser::ParseMessage(text));
        queue.Dispatch();
    }
}
BENCHMARK(DispatchReplies);

// With both sockets open.
void IdleNetworkStep(benchmark::State& state) {
    bench::BootClient();
    const dev_server::DevServer server;
    // The addresses are entered under the configured server type before the component exists and
    // `Init` starts its sockets.
    core::Servers::Instance().servers.Set(
        ToText(core::GameConfig::Instance().serverType()),
        {server.HttpUrl(), server.SocketUrl(dev_server::Service::Game), server.SocketUrl(dev_server::Service::Clan)});
    const auto host = engine::SceneObject::Create("Network");
    const auto network = host->AddComponent<NetworkConnectionComponent>();
    WebSocketNetworkComponent& sockets = network->WebSocketComponent();
    const auto reachability = engine::Application::Reachability();
    engine::Application::SetReachability(engine::NetworkReachability::ViaLocalNetwork);
    sockets.Init();
    engine::Application::SetReachability(reachability);
    // Connecting takes several frames; waiting here keeps that work out of the counted updates.
    while (!sockets.CheckSocketIsActive(ConnectID::Game) || !sockets.CheckSocketIsActive(ConnectID::Clan)) {
        engine::RunFrame(0.0);
    }

    size_t allocations = 0;
    for (auto _ : state) {
        // Only the difference around `Update` is added, so allocations elsewhere in the loop do
        // not count. The sum is over all iterations and not an average: a single allocation in one
        // of them already exceeds the limit of 0.
        const size_t before = bench::Allocations();
        network->Update();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);

    DestroyImmediate(host);
}
BENCHMARK(IdleNetworkStep);

const bench::Ratio kBurst("10,000 replies dispatched / parsed", "DispatchReplies", "ParseReplies", 3);
const bench::Limit kIdle("allocations in idle network steps", "IdleNetworkStep", "allocations", 0);

}  // namespace
}  // namespace brannock::net
