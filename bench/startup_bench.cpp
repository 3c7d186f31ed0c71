// How an update grows with its number of resources, and what a start costs beside the script engine's own.
#include <csignal>
#include <fstream>

#include "base/codec.h"
#include "base/log.h"
#include "client.h"
#include "core/scripting/hot_fix_component.h"
#include "core/startup/version_info.h"
#include "dev_server/dev_server.h"
#include "framework/updates/resource_updater.h"
#include "ratio.h"

namespace brannock {
namespace {

// `start` is handed a callback and may call it at once, in which case no frame is run. The
// callback refers to locals of this function, which is sound because the loop does not return
// before it was called. A failure is logged and ends the wait as well.
void Await(auto&& start) {
    bool isDone = false;
    start([&](const OptionalText& failure) {
        isDone = true;
        if (failure) Log::Error(*failure);
    });
    while (!isDone) bench::Frames(1);
}

void UpdateResources(benchmark::State& state) {
    bench::BootClient();
    dev_server::Files files;
    // Hashing the index gives each file its own content at equal length, so the files differ while
    // the bytes grow in step with their number.
    for (int i = 0; i < state.range(0); ++i) files[fmt::format("Assets/Bench/{}.txt", i)] = Sha256(ToText(i));
    const dev_server::UpdatePackage package = dev_server::PackUpdate(files, 1);
    const auto record = FromJson<core::VersionInfo>(Json::Parse(package.at(core::VersionRecordUrl(""))));
    dev_server::DevServer server({.keepsRecord = false});
    server.Publish(package);

    // Each pass downloads into an empty folder.
    const Path folder = bench::Overlay() / ToText(files.size());
    // The folder is named after the number of files, so the runs of 500 and 5,000 do not share
    // one. It is emptied once, before the loop, which is enough only because the benchmark is
    // registered with one iteration.
    remove_all(folder);
    for (auto _ : state) {
        const auto updater = MakeRef<framework::ResourceUpdater>(folder, 0);
        updater->updatePrefixUri = core::UpdatePrefix(server.FilesUrl());
        Await([&](auto done) { updater->UpdateVersionList(record.list, done); });
        updater->CheckResources();
        Await([&](auto done) { updater->UpdateResources(done); });
    }
}
BENCHMARK(UpdateResources)->Arg(500)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);
// Ten times the resources should take about ten times as long; 13 leaves some room, while
// quadratic growth would come near 100.
const bench::Ratio kLinear("update of 5,000 resources / of 500", "UpdateResources/5000", "UpdateResources/500", 13);

// Times a program that was built beside this one until it prints a line, and notes the most memory that it held.
void TimeUntilReady(benchmark::State& state, const char* program, const std::string& arguments) {
    using Clock = std::chrono::steady_clock;
    // Resolves the link to the running executable, so the neighbour is found from any working
    // directory.
    const Path executable = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    // The shell prints its own process id and then `exec` puts the program in its place under the
    // same id. That makes the first line the id of the program itself, and the next line the
    // program's own first output.
    const std::string command = fmt::format("echo $$; exec '{}' {} 2>/dev/null", executable.string(), arguments);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    char line[64];
    const auto readLine = [&] { return fgets(line, sizeof line, output.get()) != nullptr; };
    if (!readLine()) return state.SkipWithError("The shell did not start.");
    const int pid = Parse<int>(line);
    // Taken after the shell's line has arrived, so the start of the shell is not counted.
    const auto start = Clock::now();
    if (!readLine()) return state.SkipWithError("The program ended before it was ready.");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

    std::ifstream status(fmt::format("/proc/{}/status", pid));
    double kilobytes = 0;
    // Skips word by word to the peak resident size, given in kB: 51200 becomes 50 megabytes.
    // Without that label the loop runs to the end of the file, the next read fails and no counter
    // is set. This must come before the kill, since a dead process no longer lists its memory.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    if (status >> kilobytes) state.counters["megabytes"] = kilobytes / 1024;
    // `pclose` runs when `output` goes out of scope and waits for the program to end, so one that
    // keeps running must be stopped first.
    kill(pid, SIGKILL);
}

void BareStart(benchmark::State& state) {
    bench::BootClient();
    for (auto _ : state) TimeUntilReady(state, "bare_script_engine", "");
}
BENCHMARK(BareStart)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void ClientStart(benchmark::State& state) {
    bench::BootClient();
    const Path folder = bench::Overlay() / "start";
    // The line that this script prints on the event is the one that TimeUntilReady waits for.
    WriteFile(folder / core::HotFixComponent::SCRIPT_ASSET_PATH,
              "require('native').BrannockGameClient.Event.Subscribe(60020, () => console.log('ready'));");
    const std::string arguments =
        fmt::format("--headless --network none --fixed-step 0.02 --overlay '{0}' --data '{0}/data'", folder.string());
    for (auto _ : state) TimeUntilReady(state, "brannock", arguments);
}
BENCHMARK(ClientStart)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
const bench::Ratio kStart("offline start to the main scene / bare script engine", "ClientStart", "BareStart", 6);
const bench::Limit kMemory("megabytes resident at the main scene", "ClientStart", "megabytes", 100);

}  // namespace
}  // namespace brannock
