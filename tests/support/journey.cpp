/*
 * Runs the client as a separate process on a scripted journey and hands back its exit status,
 * output lines and log. Journey writes the harness and the test's main function into the overlay
 * and completes the options, and ClientProcess spawns the program with both output streams sent to
 * files. Waiting means polling those files and waitpid. Once the exit status is stored, the pid is
 * neither waited for nor signalled again, since the system may give it to another process.
 */
#include "support/journey.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "base/collections.h"
#include "base/text.h"
#include "core/scripting/hot_fix_component.h"
#include "engine/prefs/prefs.h"

namespace brannock {
namespace {

// Each script update takes the current polls and keeps those that are not done. The list is
// emptied first, so a poll added meanwhile joins behind the survivors and is first tried at the
// next update. A condition that throws rejects its promise and is dropped. `frames(3)` counts 2,
// 1, 0 and resolves at the third update. The client quits with 0 after main() resolves, or with 1
// after an error.
constexpr const char* kHarness = R"(
const native = require('native'), client = native.BrannockGameClient, print = console.log;
let polls = [];
const until = condition => new Promise((resolve, reject) => polls.push(() => {
  try { return condition() && (resolve(), true); } catch (error) { return reject(error), true; }
}));
const frames = count => until(() => --count <= 0);
const seconds = time => { const end = native.Time.Now + time; return until(() => native.Time.Now >= end); };
const event = id => new Promise(resolve => client.Event.Subscribe(id, function heard(sender, e) {
  client.Event.Unsubscribe(id, heard);
  resolve(e.MessageContent);
}));
client.HotFix.SetScriptUpdate(() => { const due = polls; polls = []; polls = due.filter(poll => !poll()).concat(polls); });
event(60020).then(() => until(() => !native.UILoadingLogic.Instance?.SceneObject.ActiveSelf)).then(() => main()).then(
    () => { console.warn('journey done'); native.Application.Quit(0); },
    error => { console.error(`${error}\n${error.stack}`); native.Application.Quit(1); });
)";

std::vector<std::string> ReadLines(const Path& file) { return Split(ReadFile(file), '\n', EmptyPieces::Drop); }

}  // namespace

Path ClientProcess::Executable() {
    // The link leads to the running test program; the client is expected beside it in the same
    // folder.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("brannock");
}

ClientProcess::ClientProcess(std::vector<std::string> arguments, const std::string& program) {
    arguments.insert(arguments.begin(), program.empty() ? Executable().string() : program);
    std::vector<char*> argv;
    // The pointers lead into the strings of `arguments`, so that list must not change between here
    // and the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (m_output / "out").c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (m_output / "log").c_str(), O_WRONLY | O_CREAT, 0600);
    const int failure = posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Throwing here skips the destructor, so no signal is sent to a pid that was never set.
    if (failure) throw Error("Cannot start " + arguments[0]);
}

ClientProcess::~ClientProcess() {
    Signal(SIGKILL);
    // Blocks until the killed process is reaped, so that no zombie is left. It returns at once if
    // the status is already known.
    HasEnded(0);
}

bool ClientProcess::HasEnded(int waitOptions) {
    if (int status = 0; !m_status && waitpid(m_pid, &status, waitOptions) == m_pid) {
        // Death by a signal is reported as a shell does it: SIGKILL, number 9, gives 137.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return m_status.has_value();
}

bool ClientProcess::WaitForLine(const std::string& line) {
    return WaitUntil([&] { return Contains(ReadLines(m_output / "out"), line); }, "No line '" + line + "'");
}

bool ClientProcess::WaitForLog(const std::string& text) {
    return WaitUntil([&] { return Contains(ReadFile(m_output / "log"), text); }, "No '" + text + "' in the log");
}

bool ClientProcess::WaitUntil(const Delegate<bool()>& isFound, const std::string& absence) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 60s; steady_clock::now() < deadline;) {
        // Asked before the output is read: whatever the client wrote just before it ended is then
        // still found in this last round.
        const bool hasEnded = HasEnded(WNOHANG);
        if (isFound()) return true;
        if (hasEnded) break;
        std::this_thread::sleep_for(2ms);
    }
    ADD_FAILURE() << absence << ". The log:\n" << ReadFile(m_output / "log");
    return false;
}

std::optional<std::string> ClientProcess::NextLine() {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
        const bool hasEnded = HasEnded(WNOHANG);
        const std::string output = ReadFile(m_output / "out");
        if (const size_t end = output.find('\n', m_taken); end != std::string::npos) {
            // m_taken is the offset of the first character not yet handed out. With "ab\ncd" the
            // first call gives "ab" and moves it to 3; "cd" is held back until its newline
            // arrives.
            const size_t start = std::exchange(m_taken, end + 1);
            return output.substr(start, end - start);
        }
        if (hasEnded) return std::nullopt;
    }
}

void ClientProcess::Signal(int signal) const {
    if (!m_status) kill(m_pid, signal);
}

int64_t ClientProcess::PeakMemory() const {
    // The file has no size to read by.
    std::ifstream status(fmt::format("/proc/{}/status", m_pid));
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes, as in "VmHWM: 2048 kB". stoll skips the blanks and stops at
        // the unit, so this yields 2097152 bytes. A process that has ended has no such line.
        if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) * 1024;
    }
    throw Error("The peak memory of the program is unknown.");
}

ClientProcess::Result ClientProcess::Wait() {
    using namespace std::chrono;
    // A client that hangs is killed in time for the test to show its log.
    for (const auto deadline = steady_clock::now() + 150s; !HasEnded(WNOHANG);) {
        // The loop goes on after the kill until the process is reaped, so the status below is
        // always set.
        if (steady_clock::now() > deadline) Signal(SIGKILL);
        std::this_thread::sleep_for(2ms);
    }
    return {Require(m_status), ReadLines(m_output / "out"), ReadFile(m_output / "log")};
}

void Journey::Script(const std::string& main, const std::string& setup) {
    // The setup runs as soon as the script loads, but main() only after event 60020 and the end of
    // the loading screen. The harness may name main() before its definition because function
    // declarations are hoisted.
    m_overlay.Write(core::HotFixComponent::SCRIPT_ASSET_PATH,
                    kHarness + setup + "\nasync function main() {\n" + main + "\n}");
}

std::unique_ptr<ClientProcess> Journey::Start(Options options) {
    return std::make_unique<ClientProcess>(Command(std::move(options)));
}

Journey::Options Journey::Command(Options options) {
    const auto suggest = [&](const std::string& name, const std::string& value) {
        // An option that the test gave itself wins over the suggested value.
        if (!Contains(options, name)) options.insert(options.end(), {name, value});
    };
    suggest("--network", "none");
    suggest("--data", m_data.Root());
    // This switch and `--window` are meant for this method, which takes them out of the list
    // passed to the client.
    if (!RemoveFirst(options, "--real-time")) {
        suggest("--fixed-step", "0.02");
        // At 0.02 s a frame, this limits a journey to 400 s of game time.
        suggest("--frames", "20000");
    }
    if (!RemoveFirst(options, "--window")) options.push_back("--headless");
    options.insert(options.begin(), {"--overlay", m_overlay.Root()});
    return options;
}

bool Journey::Await(const Delegate<bool()>& condition) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 60s; !condition(); std::this_thread::sleep_for(2ms)) {
        if (steady_clock::now() > deadline) return false;
    }
    return true;
}

std::vector<std::string> Journey::Lines(const std::string& main, Options options) {
    Script(main);
    const ClientProcess::Result result = Play(std::move(options));
    // Status 0 alone is not enough: the log must also show that main() finished. The check is not
    // fatal, so the lines are returned either way.
    EXPECT_TRUE(result.status == 0 && Contains(result.log, "journey done")) << "Status " << result.status << ":\n"
                                                                            << result.log;
    return result.lines;
}

Store::Store(const Path& folder) { engine::Prefs::Open(folder / "prefs.db"); }

// The whole process shares one Prefs, so it is pointed at another database instead of staying on
// the one in the caller's folder.
Store::~Store() { engine::Prefs::Open(m_elsewhere / "prefs.db"); }

}  // namespace brannock
