/*
 * Boots one headless client for the whole process and steps its frames by hand, with no network.
 * The first boot writes an empty script into a temporary overlay folder, launches the sample, and
 * runs frames until an event handler reports the main scene. Later calls return at once, so
 * benchmarks share that client and whatever state earlier ones left in it.
 */
#include "client.h"

#include <unistd.h>

#include "app/launch.h"
#include "app/types.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "engine/frame.h"

namespace brannock::bench {
namespace {

// Exact in binary, so 64 steps add up to exactly one second.
constexpr double kStep = 1.0 / 64;

}  // namespace

const Path& Overlay() {
    static const Path folder = std::filesystem::temp_directory_path() / ("brannock-bench-" + std::to_string(getpid()));
    return folder;
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(kStep);
}

void BootClient() {
    static bool isBooted = false;
    if (std::exchange(isBooted, true)) return;

    WriteFile(Overlay() / core::HotFixComponent::SCRIPT_ASSET_PATH, "");
    app::DescribeEverything(TypeRegistry::Instance());
    app::Launch({.resources = app::BuiltSample(),
                 .overlays = {Overlay()},
                 .data = Overlay() / "data",
                 .network = engine::NetworkReachability::NotReachable,
                 .headless = true,
                 .fixedStep = kStep});
    engine::Application::ShuttingDown().Add([] { remove_all(Overlay()); });
    Frames(1);

    // Static, because the handler stays subscribed after this function has returned and still
    // writes to it.
    static bool hasEntered = false;
    core::BrannockGameClient::Event->Subscribe(
        core::HotFixBridgeEvents::ENTER_MAIN_SCENE_EVENT,
        [](const Ref<Object>&, framework::GameEventArgs&) { hasEntered = true; });
    while (!hasEntered) Frames(1);
    // Until the loading screen has closed.
    Frames(64);
}

}  // namespace brannock::bench
