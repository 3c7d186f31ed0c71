// What a character's idle cycle leaves behind: nothing, however long the game stays open.
#include "allocations.h"
#include "client.h"
#include "engine/frame.h"
#include "map/characters/map_actor.h"
#include "map/cutscene/cutscene.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
#include "ratio.h"

namespace brannock {
namespace {

// So short that the game's own timers stay out of it.
constexpr double kStep = 1e-6;
constexpr int kFewCycles = 100;

// Ends the idle cut-scene, and runs until the next one plays.
bool RunCycle(map::MapViewActor& actor) {
    constexpr int kMostFrames = 1000;
    if (const Ref<map::Cutscene> playing = actor.CurrentCutscene()) playing->Skip();
    for (int frame = 0; frame < kMostFrames; ++frame) {
        engine::RunFrame(kStep);
        if (actor.hasCutscene() && actor.CurrentCutscene()->State() == map::CutsceneState::Playing) return true;
    }
    return false;
}

// Each pass counts its cycles from where the last one stopped, and its growth from its own first run.
void FrameAfterIdleCycles(benchmark::State& state) {
    static int cycles = 0, passStart = 0;
    static std::optional<ptrdiff_t> firstLiveCount;
    bench::BootClient();
    const Ref<map::MapViewActor> heroine = map::MapManager::ViewRoot()->GetActor("1");
    if (cycles == 0) {
        bench::Frames(200);
        heroine->PlaceAtIdleSpot();
    }
    if (state.range() == kFewCycles) {
        passStart = cycles;
        firstLiveCount.reset();
    }
    for (; cycles < passStart + state.range(); ++cycles) {
        if (!RunCycle(*heroine)) return state.SkipWithError("The idle cycle has stopped.");
    }
    // The list for the fixed step lets go of destroyed behaviours only when there is such a step.
    bench::Frames(2);
    const ptrdiff_t live = bench::LiveAllocations();
    state.counters["growth"] = static_cast<double>(live - firstLiveCount.value_or(live));
    if (!firstLiveCount) firstLiveCount = live;
    for (auto _ : state) engine::RunFrame(kStep);
}
BENCHMARK(FrameAfterIdleCycles)->Arg(kFewCycles)->Arg(10'000)->Iterations(100'000);
const bench::Ratio kCost("a frame after 10,000 idle cycles / 100", "FrameAfterIdleCycles/10000",
                         "FrameAfterIdleCycles/100", 1.2);
// The benchmark library keeps a few blocks of its own for the first result.
const bench::Limit kLive("heap blocks gained over 9,900 idle cycles", "FrameAfterIdleCycles/10000", "growth", 50);

}  // namespace
}  // namespace brannock
