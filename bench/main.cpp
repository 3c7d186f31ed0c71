// Runs every benchmark once in each of several passes, then prints each target whose benchmarks ran, as the median of
// its passes beside their spread. The status is 1 when one is missed.
//
// A pass runs the benchmarks in their order, so the two sides of a ratio run one after the other in each pass, and a
// busy moment of the machine falls on one pass instead of on one side.
#include <algorithm>
#include <charconv>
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

// The median of the passes, and the lowest and highest of them.
struct Figure {
    double median, lowest, highest;
    size_t passes;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class TargetReporter : public benchmark::ConsoleReporter {
public:
    TargetReporter() : ConsoleReporter(OO_None) {}

    // The library's context and table heading are printed once; later passes get a line of their own.
    bool ReportContext(const Context& context) override {
        if (++m_pass == 1) return ConsoleReporter::ReportContext(context);
        fmt::print("\npass {}\n", m_pass);
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto& name = run.run_name;
            m_runs[name.function_name + (name.args.empty() ? "" : "/" + name.args)].push_back(run);
        }
    }

    bool PrintTargets() const {
        bool areMet = true;
        fmt::print("\n");
        for (const Target& target : Targets()) {
            const std::optional<Figure> figure = Measure(target);
            if (!figure) {
                fmt::print("{:<8}{}\n", "not run", target.title);
                continue;
            }
            const bool isMet = figure->median <= target.most;
            fmt::print("{:<8}{}: {:.2f} (at most {}); {} passes, {:.2f} to {:.2f}\n", isMet ? "met" : "MISSED",
                       target.title, figure->median, target.most, figure->passes, figure->lowest, figure->highest);
            areMet &= isMet;
        }
        return areMet;
    }

private:
    static double Seconds(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    // A ratio is the median of the passes' ratios, each of two sides that ran one after the other, and its spread is
    // theirs: a ratio of the sides' medians would set a side's fast pass against the other's slow one.
    std::optional<Figure> Measure(const Target& target) const {
        if (!m_runs.contains(target.benchmark)) return std::nullopt;
        const std::vector<Run>& runs = m_runs.at(target.benchmark);
        std::vector<double> figures, measured, baseline;
        if (runs.front().counters.contains(target.counter)) {
            for (const Run& run : runs) figures.push_back(run.counters.at(target.counter).value);
            return Spread(figures, Median(figures));
        }
        if (!m_runs.contains(target.baseline)) return std::nullopt;
        const std::vector<Run>& baselines = m_runs.at(target.baseline);
        for (const Run& run : runs) measured.push_back(Seconds(run));
        for (const Run& run : baselines) baseline.push_back(Seconds(run));
        for (size_t pass = 0; pass < std::min(measured.size(), baseline.size()); ++pass) {
            figures.push_back(measured[pass] / baseline[pass]);
        }
        return Spread(figures, Median(figures));
    }

    static Figure Spread(const std::vector<double>& figures, double median) {
        const auto [lowest, highest] = std::ranges::minmax(figures);
        return {median, lowest, highest, figures.size()};
    }

    int m_pass = 0;
    std::map<std::string, std::vector<Run>> m_runs;
};

constexpr std::string_view kPassesOption = "--passes=";

// Takes `--passes=N` out of the arguments, which then go to the library. Five unless given.
int TakePasses(int& argc, char** argv) {
    int passes = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(kPassesOption)) continue;
        const std::string_view number = argument.substr(kPassesOption.size());
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), passes);
        if (error != std::errc() || end != number.data() + number.size() || passes < 1) {
            fmt::print(stderr, "{} needs a whole number of at least 1.\n", kPassesOption);
            return 0;
        }
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        --i;
    }
    return passes;
}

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
    const int passes = brannock::bench::TakePasses(argc, argv);
    if (passes == 0) return 2;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    brannock::bench::TargetReporter reporter;
    for (int pass = 0; pass < passes; ++pass) benchmark::RunSpecifiedBenchmarks(&reporter);
    brannock::engine::Application::Shutdown();
    return reporter.PrintTargets() ? 0 : 1;
}
