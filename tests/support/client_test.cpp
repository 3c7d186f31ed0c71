/*
 * Boots the whole client in the test's process, then lets the test run scripts against it and
 * collect the script events it raises. The constructor fills in the options, which a test may
 * still change until Boot launches the client and runs frames up to the main scene. Eval works in
 * an environment of its own, made at the first call and kept for the later ones.
 */
#include "support/client_test.h"

#include "app/launch.h"
#include "app/types.h"
#include "core/game_client.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "core/scripting/script_loaders.h"
#include "core/startup/screens/loading_screen.h"

namespace brannock {

ClientTest::ClientTest() : EngineTest(app::DescribeEverything) {
    m_options.resources = app::BuiltSample();
    m_options.overlays = {m_resources.Root()};
    m_options.data = m_data.Root();
    m_options.network = engine::NetworkReachability::NotReachable;
    m_options.headless = true;
    m_options.fixedStep = kStep;
    m_resources.Write(core::HotFixComponent::SCRIPT_ASSET_PATH, "");
}

// Defined here because the header only declares script::Environment, and unique_ptr needs the
// whole type to delete it.
ClientTest::~ClientTest() = default;

void ClientTest::Boot() {
    app::Launch(m_options);
    Frames();
    const std::vector<std::string>& entered = Listen(core::HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT);
    const auto& screen = core::UILoadingLogic::Instance();
    if (!RunUntil([&] { return !entered.empty() && !(screen && screen->IsActiveAndEnabled()); }))
        throw Error("The client did not reach the main scene.");
}

std::string ClientTest::Eval(const std::string& text) {
    if (!m_environment) {
        m_environment = std::make_unique<script::Environment>(std::make_shared<core::HotFixScriptLoader>());
        m_environment->Eval("var native = require('native'), client = native.BrannockGameClient;");
    }
    return m_environment->Eval(text);
}

const std::vector<std::string>& ClientTest::Listen(int scriptEventId) {
    // A deque does not move its elements when it grows at the end, so the references held by
    // handlers and callers stay valid. Being static, the lists also outlive the fixture whose
    // handlers write to them.
    static std::deque<std::vector<std::string>> lists;
    std::vector<std::string>& texts = lists.emplace_back();
    core::BrannockGameClient::Event->Subscribe(
        scriptEventId, [&texts](const Ref<Object>&, framework::GameEventArgs& record) {
            texts.push_back(dynamic_cast<core::TSEventArgs&>(record).MessageContent().value_or("null"));
        });
    return texts;
}

}  // namespace brannock
