// What the client keeps of memory over a long run of the sample, and of the row views that a script makes in a loop.
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file.h"
#include "client.h"
#include "ratio.h"
#include "script/environment.h"

extern char** environ;

namespace brannock {
namespace {

// The most memory that the process has held, in megabytes; 0 once it has ended.
double HighWaterMegabytes(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    status >> kilobytes;
    return kilobytes / 1024;
}

// The most memory that a headless offline run of the sample held over its frames, in megabytes, or a negative number
// when the run failed. The peak of a run whose memory only grows is its memory at the end. The child's own account of
// its peak is read while it runs, since the one that `wait4` gives starts from this process's memory.
double PeakMegabytes(int frames) {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brannock");
    const Path data = std::filesystem::temp_directory_path() / fmt::format("brannock-long-run-{}", getpid());
    remove_all(data);
    const std::string frameCount = std::to_string(frames);
    std::vector<std::string> arguments = {program.string(), "--headless",   "--network", "none",     "--data",
                                          data.string(),    "--fixed-step", "0.02",      "--frames", frameCount};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) return -1;

    int status = 0;
    double peak = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        peak = std::max(peak, HighWaterMegabytes(pid));
        usleep(1000);
    }
    remove_all(data);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? peak : -1;
}

// The sample's script asks for a task's row in every frame.
void LongRun(benchmark::State& state) {
    for (auto _ : state) {
        const double early = PeakMegabytes(3'000), late = PeakMegabytes(30'000);
        if (early < 0 || late < 0) return state.SkipWithError("The sample did not run to its last frame.");
        state.counters["gained"] = late - early;
    }
}
BENCHMARK(LongRun)->Iterations(1)->Unit(benchmark::kMillisecond);
const bench::Limit kLongRun("resident megabytes gained from frame 3,000 to 30,000 of the sample's main scene, offline",
                            "LongRun", "gained", 8);

// As the sample's bubble reads a task's cost.
void RowViews(benchmark::State& state) {
    bench::BootClient();
    script::Environment environment(nullptr);
    environment.Eval(R"(const tables = require('native').TSConfigExtension;
        function views(n) {
            let cost = 0;
            for (let i = 0; i < n; ++i) cost += tables.GetDataRowByUniqueID('ConfTask', 101).RowDatas[7];
            return cost;
        })");
    environment.Eval("views(1000)");
    const double before = bench::ResidentMegabytes();
    for (auto _ : state) environment.Eval("views(100000)");
    state.counters["kept"] = bench::ResidentMegabytes() - before;
}
BENCHMARK(RowViews)->Iterations(1)->Unit(benchmark::kMillisecond);
const bench::Limit kRowViews("megabytes kept of a script that makes 100,000 row views in a loop", "RowViews", "kept",
                             8);

}  // namespace
}  // namespace brannock
