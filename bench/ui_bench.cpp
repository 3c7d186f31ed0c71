// What making and destroying screens leaves behind.
#include "client.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "ratio.h"
#include "script/environment.h"

namespace brannock::engine {
namespace {

constexpr int kButtons = 500;

void ScreenChurn(benchmark::State& state) {
    bench::BootClient();
    const Ref<SceneObject> screen = SceneObject::CreateRect("ChurnedScreen");
    for (int i = 0; i < kButtons; ++i) {
        // The buttons are named "0" to "499", and the script finds them again by `String(i)`.
        const Ref<SceneObject> button = SceneObject::CreateRect(ToText(i), screen->GetTransform());
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    }
    script::Environment environment(nullptr);
    // Each churn clones the template, makes a handle for the root and for each button, and gives
    // each button a listener with a closure of its own. Only the root is destroyed, so the handles
    // and closures of the buttons must go with it. `highestId` follows the largest number given
    // out for a button or its transform.
    environment.Eval(R"(
        const {SceneObject, TSUIComponentExtension: ui} = require('native');
        const original = SceneObject.Find('ChurnedScreen');
        let highestId = 0;
        function churn() {
            const root = ui.Make(SceneObject.Instantiate(original), ui.GAME_UIROOT, '');
            for (let i = ui.ChildCount(root); i-- > 0;) {
                const button = ui.Make(root, ui.GAME_BUTTON, String(i));
                ui.AddOnClickListener(button, () => i);
                highestId = Math.max(highestId, button, ui.GetGameUIComponentTransformId(button));
            }
            ui.Destroy(root);
        })");
    const auto churn = [&] {
        environment.Eval("churn()");
        // A frame after each churn keeps destroyed screens from piling up within a single frame.
        bench::Frames(1);
    };
    const auto highestId = [&] { return Parse<int>(environment.Eval("highestId")); };

    // With 1,000 iterations this is 200 screens of warm-up, so that memory and handle numbers have
    // settled before the first readings.
    for (int i = 0; i < state.max_iterations / 5; ++i) churn();
    const double megabytes = bench::ResidentMegabytes();
    const int ids = highestId();
    for (auto _ : state) churn();
    state.counters["growth"] = bench::ResidentMegabytes() - megabytes;
    // The maximum never falls, so 0 means that the timed screens made do with numbers already used
    // in the warm-up.
    state.counters["handles"] = highestId() - ids;
    DestroyImmediate(screen);
}
BENCHMARK(ScreenChurn)->Iterations(1000)->Unit(benchmark::kMillisecond);
const bench::Limit kMemory("megabytes kept of 1,000 screens of 500 components", "ScreenChurn", "growth", 8);
const bench::Limit kHandles("handles kept of those screens", "ScreenChurn", "handles", 0);

}  // namespace
}  // namespace brannock::engine
