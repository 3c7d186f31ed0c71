// An analytics event against one serialisation of its parameters, and the memory of the error reporter's comparison.
#include <sys/resource.h>

#include "app/sandbox/sandbox.h"
#include "core/utils/string_utils.h"
#include "platform/analytics/bi_component.h"
#include "platform/datasdk/data_sdk.h"
#include "ratio.h"

namespace brannock {
namespace {

namespace VekDSdk = platform::VekDSdk;

// Texts that must be escaped, so that serialising them outweighs copying them.
platform::EventParams HeavyParams() {
    platform::EventParams params;
    for (int i = 0; i < 20; ++i) params.Add(fmt::format("key{}", i), ToUtf8(std::u16string(200, u'家')));
    return params;
}

void SerialiseParams(benchmark::State& state) {
    const std::optional params = HeavyParams();
    for (auto _ : state) benchmark::DoNotOptimize(VekDSdk::dic2json(params));
}
BENCHMARK(SerialiseParams);

// The log line is built, but not written.
void LogCustomEvent(benchmark::State& state) {
    const bool wasLogging = Log::IsEnabled();
    Log::SetEnabled(false);
    app::InstallSandbox();
    VekDSdk::init("id", "key", "way");
    const platform::EventParams params = HeavyParams();
    for (auto _ : state) platform::BIComponent::LogCustomEvent("Goods", "Goods", params);
    Log::SetEnabled(wasLogging);
}
BENCHMARK(LogCustomEvent);

const bench::Ratio kOnce("LogCustomEvent / serialising its parameters", "LogCustomEvent", "SerialiseParams", 1.6);

double TouchedMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt) * 4096 / (1 << 20);
}

// A full table of distances would take 244 MB.
void SimilarErrors(benchmark::State& state) {
    const std::string first(8000, 'a'), second(8000, 'b');
    const double before = TouchedMegabytes();
    for (auto _ : state) benchmark::DoNotOptimize(core::StringUtils::GetSimilarityRatio(first, second));
    state.counters["megabytes"] = TouchedMegabytes() - before;
}
BENCHMARK(SimilarErrors)->Iterations(1);

const bench::Limit kLinear("megabytes to compare two errors of 8,000 letters", "SimilarErrors", "megabytes", 1);

}  // namespace
}  // namespace brannock
