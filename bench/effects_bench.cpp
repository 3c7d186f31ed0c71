// What 500 effects in flight allocate.
#include "../tests/support/effect_templates.h"
#include "allocations.h"
#include "client.h"
#include "core/game_client.h"
#include "engine/frame.h"
#include "framework/entity_component.h"
#include "ratio.h"
#include "script/environment.h"

namespace brannock {
namespace {

// Fires five kinds of effect 100 times each, twice over: the first round fills the pools, the
// second shows what they fail to reuse. Only then are the frames counted, with all 500 effects in
// flight.
void EffectsInFlight(benchmark::State& state) {
    bench::BootClient();
    WriteFile(bench::Overlay() / "Assets/Fx.prefab", kEffectTemplate);
    script::Environment scripts(nullptr);
    scripts.Eval(R"(
        const native = require('native'), fx = native.EntityExtension, path = 'Assets/Fx.prefab';
        const far = {x: 1e6, y: 0, z: 0}, origin = {x: 0, y: 0, z: 0}, target = native.SceneObject.Create('Target').Transform;
        target.Position = far;
        function fire() {
            fx.HideEffect('LevelEffect');
            for (let i = 0; i < 100; ++i) {
                fx.ShowEffect(path, 0, 0, 0, 1e4);
                fx.ShowBottleEffect(path, 0, 0, 0, 1e4);
                fx.ShowTrailEffect(path, 0, 0, 0, 1e4, 9, 9, 0, 1e4);
                fx.ShowLockOnEffect(path, 0, 0, 0, target, 1e4, 0, null);
                fx.FlyEntityCommon(path, origin, far, 10, 0, null, null, null, 0);
            }
        })");
    // Each round hides the last one's effects first, then gives the client three frames before it
    // counts the instances.
    const auto fire = [&] {
        scripts.Eval("fire()");
        bench::Frames(3);
        return core::BrannockGameClient::Entity->GetTransform().GetChild(0).ChildCount();
    };
    const int warmInstances = fire();
    // If the first round left 500 instances and the second 520, the growth would be 20.
    state.counters["growth"] = fire() - warmInstances;

    const size_t before = bench::Allocations();
    for (auto _ : state) engine::RunFrame(1e-4);
    // A total over all the frames, not a mean, so one allocation in any of them misses the limit
    // of 0.
    state.counters["allocations"] = static_cast<double>(bench::Allocations() - before);
    scripts.Eval("fx.HideEffect('LevelEffect'); fx.ReleaseAllUnused()");
    // About 11 seconds of game time, so that the released effects are gone before another
    // benchmark uses the shared client.
    bench::Frames(700);
}
BENCHMARK(EffectsInFlight)->Iterations(1000);
const bench::Limit kGarbage("allocations in 1,000 frames of 500 effects", "EffectsInFlight", "allocations", 0);
const bench::Limit kPools("effect instances made after warm-up", "EffectsInFlight", "growth", 0);

}  // namespace
}  // namespace brannock
