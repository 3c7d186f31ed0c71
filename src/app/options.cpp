/*
 * Turns the command line into an `Options` value, filling in default folders that depend on the
 * machine. The resources default is set before parsing, so that `--resources` replaces it, while
 * the data folder is worked out afterwards and only if none was given. Bad values leave as
 * exceptions for the caller to print; a request for help or the version ends in an empty result
 * instead.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include "base/number.h"
#include "base/text.h"

namespace brannock::app {
namespace {

constexpr int kLargestScreenSide = 8192;
constexpr int64_t kLatestClock = 99'999'999'999;
constexpr size_t kAccountBufferSize = 4096;

// An unset variable and an empty one look the same to the callers, which test only for an empty
// path.
Path Variable(const char* name) { return std::getenv(name) ? std::getenv(name) : ""; }

// A service or a job of the system's may start us without HOME; the account database still knows the home folder.
Path HomeFolder() {
    if (Path home = Variable("HOME"); !home.empty()) return home;
    passwd account{};
    passwd* found = nullptr;
    std::vector<char> buffer(kAccountBufferSize);
    // `ERANGE` means that the entry did not fit, so the buffer doubles, 4096 to 8192 and so on,
    // until it does.
    while (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // A user without an entry is no failure of the call: it leaves `found` null.
    if (!found || !found->pw_dir || !*found->pw_dir) {
        throw Error(ErrorKind::Io,
                    fmt::format("There is no home folder for the data folder: HOME and XDG_DATA_HOME are "
                                "unset, and user {} has no home in the account database. Give the "
                                "data folder with --data.",
                                getuid()));
    }
    // The text lies in `buffer`, so it must be copied into the returned path before the buffer
    // goes.
    return found->pw_dir;
}

Path UsualDataFolder() {
    const Path dataHome = Variable("XDG_DATA_HOME");
    // `/srv/data` in XDG_DATA_HOME gives `/srv/data/brannock`. `HomeFolder` runs only without that
    // variable, so a missing home is no error when it is set.
    return (dataHome.empty() ? HomeFolder() / ".local/share" : dataHome) / "brannock";
}

void ReadScreenSize(const std::string& text, Options& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](size_t index) {
        // Anything but two parts, such as `1080` or `1x2x3`, counts as 0 pixels, as does a part
        // that is no number, so the one range check below refuses them all.
        const int pixels = sides.size() == 2 ? TryParse<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLargestScreenSide)
            throw CLI::ValidationError("--screen", "expected WxH, such as 1080x1920");
        return pixels;
    };
    options.screenWidth = side(0);
    options.screenHeight = side(1);
}

}  // namespace

// The first parent drops the executable's name and the second its folder: `/build/bin/brannock`
// leads to `/build/sample`.
Path BuiltSample() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sample"; }

std::optional<Options> ParseOptions(int argc, char** argv) {
    using enum engine::NetworkReachability;
    // Serves both the check and the lookup, so `at` in the callback meets only names that are in
    // the map.
    const std::map<std::string, engine::NetworkReachability> networks{
        {"none", NotReachable}, {"carrier", ViaCarrier}, {"lan", ViaLocalNetwork}};
    Options options{.resources = BuiltSample()};

    CLI::App cli("The native client of the Brannock game.", "brannock");
    cli.add_option("--resources", options.resources, "The game's built-in resources")->check(CLI::ExistingDirectory);
    cli.add_option("--overlay", options.overlays, "Files that add to or replace them")->check(CLI::ExistingDirectory);
    cli.add_option("--data", options.data, "The persistent data folder");
    cli.add_option_function<std::string>(
           "--network", [&](const std::string& name) { options.network = networks.at(name); },
           "The reachability that the device reports")
        ->check(CLI::IsMember(networks));
    cli.add_flag("--headless", options.headless, "No window and no sound");
    cli.add_option_function<std::string>(
        "--screen", [&](const std::string& size) { ReadScreenSize(size, options); }, "The screen size, WxH");
    cli.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::Range(1, INT32_MAX));
    cli.add_option("--fixed-step", options.fixedStep, "Advance all clocks by this much each frame, without waiting")
        ->check(CLI::Range(1e-6, 1e6));
    cli.add_option("--clock", options.clock, "The device clock at start, in Unix seconds")
        ->check(CLI::Range(int64_t{0}, kLatestClock));
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG");
    cli.add_option("--journal", options.journal, "Write one JSON line for each device-service call");
    cli.add_flag("--print-api", options.printApi, "Print the scripts' API as TypeScript declarations");
    cli.set_version_flag("--version", "brannock " + engine::Application::Version(), "Print the version");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        cli.exit(helpOrVersion);
        return std::nullopt;
    }
    // Looked for only when it is needed: a start that names its folder runs without a home.
    if (options.data.empty() && !options.printApi) options.data = UsualDataFolder();
    return options;
}

}  // namespace brannock::app
