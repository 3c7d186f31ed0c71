// Speed targets. A benchmark file declares them beside its benchmarks, and each is printed after the run:
//
//     const bench::Ratio kIdle("idle frame, 10,000 objects / 100", "IdleFrame/10000", "IdleFrame/100", 1.2);
//     const bench::Limit kGarbage("allocations in an idle frame", "IdleFrame/100", "allocations", 0);
#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace brannock::bench {

// One iteration of `measured` takes at most `most` times as long as one of `baseline`.
struct Ratio {
    Ratio(std::string title, std::string measured, std::string baseline, double most);
};

// What the benchmark leaves in `state.counters[counter]` is at most `most`.
struct Limit {
    Limit(std::string title, std::string benchmark, std::string counter, double most);
};

// The memory that the process occupies now.
double ResidentMegabytes();

}  // namespace brannock::bench
