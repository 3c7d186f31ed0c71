// Runs the benchmarks, then prints each target whose benchmarks ran. The status is 1 when one is missed.
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/application.h"
#include "ratio.h"

namespace brannock::bench {
namespace {

// Has either a baseline or a counter.
struct Target {
    std::string title, benchmark, baseline, counter;
    double most;
};

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto& name = run.run_name;
            m_runs[name.function_name + (name.args.empty() ? "" : "/" + name.args)] = run;
        }
    }

    bool PrintTargets() const {
        bool areMet = true;
        fmt::print("\n");
        for (const Target& target : Targets()) {
            const std::optional<double> figure = Measure(target);
            if (!figure) {
                fmt::print("{:<8}{}\n", "not run", target.title);
                continue;
            }
            const bool isMet = *figure <= target.most;
            fmt::print("{:<8}{}: {:.2f} (at most {})\n", isMet ? "met" : "MISSED", target.title, *figure, target.most);
            areMet &= isMet;
        }
        return areMet;
    }

private:
    static double Seconds(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    std::optional<double> Measure(const Target& target) const {
        if (!m_runs.contains(target.benchmark)) return std::nullopt;
        const Run& run = m_runs.at(target.benchmark);
        if (run.counters.contains(target.counter)) return run.counters.at(target.counter).value;
        if (m_runs.contains(target.baseline)) return Seconds(run) / Seconds(m_runs.at(target.baseline));
        return std::nullopt;
    }

    std::map<std::string, Run> m_runs;
};

}  // namespace

Ratio::Ratio(std::string title, std::string measured, std::string baseline, double most) {
    Targets().push_back({std::move(title), std::move(measured), std::move(baseline), "", most});
}

Limit::Limit(std::string title, std::string benchmark, std::string counter, double most) {
    Targets().push_back({std::move(title), std::move(benchmark), "", std::move(counter), most});
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace brannock::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    brannock::bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    brannock::engine::Application::Shutdown();
    return reporter.PrintTargets() ? 0 : 1;
}
