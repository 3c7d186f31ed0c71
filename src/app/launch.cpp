#include "app/launch.h"

#include <csignal>
#include <thread>

#include "app/sandbox/sandbox.h"
#include "base/date_time.h"
#include "core/config/game_config.h"
#include "devtools/options/debug_options.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"

namespace brannock::app {
namespace {

namespace Application = engine::Application;

constexpr const char* kLaunchScene = "Assets/Brannock/Scenes/Launch.scene";

std::atomic<bool> g_isInterrupted = false;

}  // namespace

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_isInterrupted = true; });
    // A closed pipe or a full quota is an error of the write, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

void Launch(const Options& options) {
    if (options.clock) DeviceClock::SetUnixSeconds(*options.clock);
    if (options.fixedStep) DeviceClock::Step(0);
    engine::Screen::SetSize(options.screenWidth, options.screenHeight);
    Application::SetReachability(options.network);
    Application::SetDataFolder(options.data);

    engine::Assets::AddFolder(options.resources);
    for (const Path& overlay : options.overlays) engine::Assets::AddFolder(overlay);
    // Read now, so that a bad settings file stops the start and not some later frame.
    core::GameConfig::Instance();
    core::Servers::Instance();
    InstallSandbox(options.journal);

    {
        // The launch scene and its templates are what shows that the game is starting.
        const engine::WholeOrNothing whole;
        engine::Scenes::Load(kLaunchScene);
    }
    devtools::DebugOptions::OnStartup();
    if (!options.headless) engine::OpenWindow("Brannock");
    Log::Info("The save is in {}", Application::DataFolder().string());
}

int RunUntilQuit(const Options& options) {
    using namespace std::chrono;
    while (!Application::QuitStatus()) {
        const auto frameStart = steady_clock::now();
        engine::RunFrame(options.fixedStep);
        if (g_isInterrupted || engine::Time::FrameCount() == options.frames) Application::Quit();
        const auto period = 1'000'000us / std::clamp(Application::TargetFrameRate(), 10, 240);
        if (!options.fixedStep) std::this_thread::sleep_until(frameStart + period);
    }
    if (!options.screenshot.empty()) engine::SaveScreenshot(options.screenshot);
    return *Application::QuitStatus();
}

}  // namespace brannock::app
