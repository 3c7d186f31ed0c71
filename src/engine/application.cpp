#include "engine/application.h"

#include <unistd.h>

#include "base/codec.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"

namespace brannock::engine {
namespace {

Path g_dataFolder;
// One client at a time uses a data folder, for its whole run: two would each overwrite the other's save.
std::optional<FileLock> g_dataFolderLock;
constexpr const char* kLockFile = "client.lock";
NetworkReachability g_reachability = NetworkReachability::ViaLocalNetwork;
int g_targetFrameRate = 60;
std::optional<int> g_quitStatus;
int g_screenWidth = 1080, g_screenHeight = 1920;

void TellEveryBehaviour(auto&& tell) {
    std::vector<Ref<Behaviour>> behaviours;
    for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
        std::ranges::move(root->GetComponentsInChildren<Behaviour>(true), std::back_inserter(behaviours));
    }
    std::ranges::stable_sort(behaviours, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->UpdateOrder(); });
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour && behaviour->IsAwake()) Guarded([&] { tell(*behaviour); });
    }
}

}  // namespace

std::string Application::Version() { return BRANNOCK_VERSION; }

std::string Application::DeviceIdentifier() {
    const Path machineId = "/etc/machine-id";
    return Md5(fmt::format("{} {} {}", kIdentifier, getuid(), IsFile(machineId) ? ReadFile(machineId) : ""));
}

const Path& Application::DataFolder() { return g_dataFolder; }

void Application::SetDataFolder(const Path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) throw Error(ErrorKind::Io, fmt::format("Cannot make '{}': {}", folder.string(), error.message()));
    const Path absoluteFolder = absolute(folder);
    g_dataFolderLock.reset();
    g_dataFolderLock = FileLock::TryLock(absoluteFolder / kLockFile);
    if (!g_dataFolderLock) {
        throw Error(ErrorKind::Io, fmt::format("Another client uses the data folder '{}'.",
                                               absoluteFolder.lexically_normal().string()));
    }
    g_dataFolder = absoluteFolder;
    // What killed clients were writing.
    RemoveDraftsOfEndedWriters(g_dataFolder);
    Prefs::Open(g_dataFolder / "prefs.db");
}

NetworkReachability Application::Reachability() { return g_reachability; }

void Application::SetReachability(NetworkReachability reachability) { g_reachability = reachability; }

int Application::TargetFrameRate() { return g_targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }

void Application::SetPaused(bool isPaused) {
    TellEveryBehaviour([&](Behaviour& behaviour) { behaviour.OnApplicationPause(isPaused); });
    if (isPaused) Prefs::Save();
}

void Application::SetFocused(bool hasFocus) {
    TellEveryBehaviour([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
}

Event<void()>& Application::LowMemory() {
    static Event<void()> event;
    return event;
}

void Application::Quit(int status) { g_quitStatus = g_quitStatus.value_or(status); }

std::optional<int> Application::QuitStatus() { return g_quitStatus; }

void Application::Shutdown() {
    TellEveryBehaviour([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    Prefs::Save();
    Scenes::DestroyEverything();
    Assets::UnloadAll();
    RaiseGuarded(std::exchange(ShuttingDown(), {}));
    Prefs::Save();
}

Event<void()>& Application::ShuttingDown() {
    static Event<void()> event;
    return event;
}

int Screen::Width() { return g_screenWidth; }

int Screen::Height() { return g_screenHeight; }

void Screen::SetSize(int width, int height) {
    g_screenWidth = std::max(1, width);
    g_screenHeight = std::max(1, height);
}

void DescribeApplication(TypeRegistry& types) {
    using enum NetworkReachability;
    types.Enum<NetworkReachability>(
        "NetworkReachability",
        {{"NotReachable", NotReachable}, {"ViaCarrier", ViaCarrier}, {"ViaLocalNetwork", ViaLocalNetwork}});
    types.Facade("Application")
        .StaticProperty("Version", &Application::Version)
        .StaticProperty("Reachability", &Application::Reachability)
        .Static("Quit", &Application::Quit, {"status"}, {0});
    types.Facade("Screen").StaticProperty("Width", &Screen::Width).StaticProperty("Height", &Screen::Height);
}

}  // namespace brannock::engine
