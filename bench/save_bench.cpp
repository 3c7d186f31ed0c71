// A change to a large save module against Boost's serialiser, and the reading of a countdown.
#include <boost/json.hpp>

#include "client.h"
#include "data/storage/storage_component.h"
#include "progress/player/user_info.h"
#include "ratio.h"

namespace brannock {
namespace {

// A long-time player's module: about 100 KB of counts, counters and the scripts' own JSON texts.
data::StorageUserInfo& LargeModule() {
    bench::BootClient();
    auto& user = data::Saved<data::StorageUserInfo>();
    OrderedMap<std::string, int> record;
    for (int i = 0; i < 500; ++i) {
        // The keys and values are the same on each call, so the benchmarks that share this module
        // start from the same contents.
        user.GlobalCounter().Set(1000 + i, i * 37);
        if (i < 100) user.goodsCount().Set(1000 + i, i);
        record.Set(fmt::format("entry_{}", i), i * 101);
    }
    // Ten copies of one record make up most of the size. An entry such as "entry_499" with its
    // value 50399 takes about 18 characters, so 500 of them come to some 9 KB a copy.
    for (int i = 0; i < 10; ++i) user.ActivityTypeAndData().Set(ToText(i), ToJson(record));
    return user;
}

void SaveChange_Baseline(benchmark::State& state) {
    // Parsed once outside the loop, so that the baseline times only the writing of the whole
    // document.
    const boost::json::value document = boost::json::parse(LargeModule().SerializeStorageData());
    for (auto _ : state) benchmark::DoNotOptimize(boost::json::serialize(document));
}
BENCHMARK(SaveChange_Baseline);

void SaveChange(benchmark::State& state) {
    data::StorageUserInfo& user = LargeModule();
    int count = 0;
    // Key 1000 was already filled by LargeModule, so the map does not grow. The rising count makes
    // each value differ from the one before; a repeated value might be no change at all.
    for (auto _ : state) user.goodsCount().Set(1000, ++count);
    state.counters["bytes"] = static_cast<double>(user.SerializeStorageData().size());
}
BENCHMARK(SaveChange);

void ReadCountdown(benchmark::State& state) {
    bench::BootClient();
    progress::C_UserInfo& player = progress::Player();
    const data::StorageComponent& save = *core::BrannockGameClient::LocalStorage;
    player.ChangeGoodsCount(progress::DataConst::Ullife, 3600, 0);
    // Read after ChangeGoodsCount, so that the steps which the gift itself may cause are not
    // blamed on the reading.
    const uint64_t version = save.LocalVersion();
    for (auto _ : state)
        benchmark::DoNotOptimize(player.GetLimitedTime(progress::DataConst::Ullife) + player.LifeRecoverCD());
    state.counters["steps"] = static_cast<double>(save.LocalVersion() - version);
}
BENCHMARK(ReadCountdown);

const bench::Ratio kChange("one change to a 100 KB module / boost::json::serialize", "SaveChange",
                           "SaveChange_Baseline", 1.5);
const bench::Limit kCountdown("version steps from reading countdowns", "ReadCountdown", "steps", 0);

}  // namespace
}  // namespace brannock
