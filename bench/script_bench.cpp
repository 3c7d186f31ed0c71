// What the binding adds to a call, and what it keeps of the objects that cross it.
#include "base/reflection/type_registry.h"
#include "client.h"
#include "ratio.h"
#include "script/runtime/realm.h"

namespace brannock {
namespace {

// Each timed `Eval` runs a script loop of this many calls, which spreads the cost of entering the
// script until it hardly shows in the figure for one call.
constexpr int kCallsPerIteration = 100'000;

// Has no content, so that ScriptChurn measures the wrapper and not the object behind it.
struct Token : Object {};

// The yardstick for the binding: it takes the arguments of SetLocalPosition and converts them by
// hand. A missing argument reads as undefined, which ToNumber turns into NaN. When a conversion
// fails it has already left an exception on the context, and returning false passes that on to the
// script.
bool BarePlace(JSContext* cx, unsigned count, JS::Value* values) {
    const JS::CallArgs args = JS::CallArgsFromVp(count, values);
    int id = 0;
    double x = 0, y = 0, z = 0;
    if (!JS::ToInt32(cx, args.get(0), &id) || !JS::ToNumber(cx, args.get(1), &x) ||
        !JS::ToNumber(cx, args.get(2), &y) || !JS::ToNumber(cx, args.get(3), &z)) {
        return false;
    }
    benchmark::DoNotOptimize(id + x + y + z);
    // The slot of the return value holds the called function until it is written, so it must be
    // set before returning true.
    args.rval().setUndefined();
    return true;
}

// Gives the calling script a global `BarePlace`, which bypasses the binding.
void DefineBarePlace() {
    // The current global is that of the script which is calling, so this has to be called from a
    // script, and once in each new environment.
    JSContext* cx = script::Runtime::Instance().Context();
    const JS::RootedObject global(cx, JS::CurrentGlobalOrNull(cx));
    script::Check(cx, JS_DefineFunction(cx, global, "BarePlace", BarePlace, 4, 0));
}

void Prepare(script::Environment& environment) {
    bench::BootClient();
    TypeRegistry& types = TypeRegistry::Instance();
    // The registry outlives the environments and every benchmark here calls Prepare, so the types
    // are described only the first time.
    if (!types.Find("Bench")) {
        types.Class<Token>("BenchToken").Constructor<>();
        types.Facade("Bench")
            .Static("DefineBarePlace", DefineBarePlace)
            .Static("Call", [](const Action& action) { action(); }, {"action"});
    }
    // Later `Eval` calls in the same environment use these names: the timed texts refer to `id`
    // and `rectId`, and each benchmark ends with `release()`. Renaming one here means changing
    // those strings too.
    environment.Eval(R"(
        const {Bench, BenchToken, EngineObject, SceneObject, TSEngineBridge, TSUIComponentExtension: ui} = require('native');
        const placed = SceneObject.Create('Placed'), anchored = SceneObject.Create('Anchored');
        const objectId = TSEngineBridge.TSRegisterSceneObjectAndTransform(placed);
        const id = TSEngineBridge.GetTransformIdBySceneObjectId(objectId);
        const uiId = ui.Make(anchored, ui.GAME_UIROOT, '');
        const rectId = ui.GetGameUIComponentTransformId(uiId);
        // Each benchmark makes its own objects: those of the one before would cost every later frame.
        function release() {
            ui.Destroy(uiId);
            TSEngineBridge.FreeTSSceneObjectById(objectId);
            EngineObject.Destroy(placed);
            EngineObject.Destroy(anchored);
        }
        Bench.DefineBarePlace();)");
}

void ScriptCall(benchmark::State& state, const char* call) {
    script::Environment environment(nullptr);
    Prepare(environment);
    // The call is pasted in as text, and its `i` is the loop's own variable. For `bare` the result
    // is "function run() { for (let i = 0; i < 100000; ++i) BarePlace(id, i + 0.5, 2, 3.25); }",
    // so x differs at each call.
    environment.Eval(fmt::format("function run() {{ for (let i = 0; i < {}; ++i) {}; }}", kCallsPerIteration, call));
    for (auto _ : state) environment.Eval("run()");
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
    environment.Eval("release()");
}
BENCHMARK_CAPTURE(ScriptCall, bound, "TSEngineBridge.SetLocalPosition(id, i + 0.5, 2, 3.25)");
BENCHMARK_CAPTURE(ScriptCall, bare, "BarePlace(id, i + 0.5, 2, 3.25)");
BENCHMARK_CAPTURE(ScriptCall, anchored, "ui.SetAnchoredPosition(rectId, i + 0.5, 2)");
const bench::Ratio kCall("SetLocalPosition from a script / bare engine call", "ScriptCall/bound", "ScriptCall/bare", 3);
const bench::Ratio kAnchored("SetAnchoredPosition from a script / bare engine call", "ScriptCall/anchored",
                             "ScriptCall/bare", 3);

void ScriptChurn(benchmark::State& state) {
    script::Environment environment(nullptr);
    Prepare(environment);
    environment.Eval("function churn(n) { for (let i = 0; i < n; ++i) { new BenchToken(); Bench.Call(() => i); } }");
    // Lets the script heap reach its working size before the first reading, so that `growth` shows
    // what is kept and not the first filling.
    environment.Eval("churn(300000)");
    const double before = bench::ResidentMegabytes();
    for (auto _ : state) environment.Eval("churn(1000000)");
    state.counters["growth"] = bench::ResidentMegabytes() - before;
    environment.Eval("release()");
}
// A single iteration ties `growth` to exactly one million passes, the number that the limit's
// title names.
BENCHMARK(ScriptChurn)->Iterations(1)->Unit(benchmark::kMillisecond);
const bench::Limit kChurn("megabytes kept of a million wrappers and callbacks", "ScriptChurn", "growth", 8);

}  // namespace
}  // namespace brannock
