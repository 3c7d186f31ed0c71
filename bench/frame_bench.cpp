// What a frame costs when nothing happens, and what the handle bridge keeps.
#include "allocations.h"
#include "client.h"
#include "core/scripting/engine_bridge.h"
#include "engine/frame.h"
#include "ratio.h"

namespace brannock {
namespace {

// Adds nothing to its base, so a frame's cost for it is the engine's own.
struct Inert : engine::Behaviour {};

void IdleFrame(benchmark::State& state) {
    bench::BootClient();
    const Ref<engine::SceneObject> root = engine::SceneObject::Create("Inert");
    for (int i = 0; i < state.range(0); ++i)
        engine::SceneObject::Create("", root->GetTransform())->AddComponent<Inert>();
    bench::Frames(3);

    const size_t before = bench::Allocations();
    // So short a step that a million iterations pass only one second of game time, which keeps
    // timed work of the game out of the measurement.
    for (auto _ : state) engine::RunFrame(1e-6);
    state.counters["allocations"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    DestroyImmediate(root);
}
BENCHMARK(IdleFrame)->Arg(100)->Arg(10'000);
// A hundred times the objects may add at most a fifth to the frame's time.
const bench::Ratio kIdle("idle frame, 10,000 inert objects / 100", "IdleFrame/10000", "IdleFrame/100", 1.2);
const bench::Limit kIdleGarbage("allocations in an idle frame", "IdleFrame/100", "allocations", 0);

void HandleChurn(benchmark::State& state) {
    bench::BootClient();
    const double before = bench::ResidentMegabytes();
    for (auto _ : state) {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create("Passing");
        // The id is freed as soon as it is registered, so no two handles of this loop are alive
        // together and any growth is what freed ones leave behind.
        core::TSEngineBridge::FreeTSSceneObjectById(core::TSEngineBridge::TSRegisterSceneObjectAndTransform(object));
        DestroyImmediate(object);
    }
    state.counters["growth"] = bench::ResidentMegabytes() - before;
}
BENCHMARK(HandleChurn)->Iterations(1'000'000);
// One megabyte over a million handles allows about one byte for each.
const bench::Limit kHandles("megabytes kept of a million handles", "HandleChurn", "growth", 1);

}  // namespace
}  // namespace brannock
