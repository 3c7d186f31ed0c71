// What a screen of laid-out texts costs a frame, at rest and with one text changing.
#include "engine/frame.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "ratio.h"

namespace brannock::engine {
namespace {

constexpr double kStep = 1.0 / 60;

// Counts how often the layout asks for its size.
struct CountingText : Text {
    // Counts, then measures as the base does, so the layout comes out the same. The count is
    // shared by all rows, and a text asked about both axes counts twice.
    LayoutSize Measure(int axis) override {
        ++measurements;
        return Text::Measure(axis);
    }

    static inline int measurements = 0;
};

// Lays out a column of counting texts and runs frames over it. After the loop that builds the
// rows, `text` is the last row, the only one that changes.
void RunColumn(benchmark::State& state, bool changes) {
    const Ref<SceneObject> canvas = SceneObject::CreateRect("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<VerticalLayoutGroup>()->SetChildControlHeight(true);
    Ref<Text> text;
    for (int row = 0; row < state.range(0); ++row) {
        text = SceneObject::CreateRect("Row", canvas->GetTransform())->AddComponent<CountingText>();
        text->SetText("Row " + ToText(row));
    }
    RunFrame(kStep);

    // The frame above lays out the new column, which measures its texts; resetting afterwards
    // leaves only the frames of the loop.
    CountingText::measurements = 0;
    for (auto _ : state) {
        if (changes) text->SetText(ToText(Time::FrameCount()));
        RunFrame(kStep);
    }
    // The total of all timed frames, so the resting column's limit of 0 allows not one measurement
    // in any of them.
    state.counters["measurements"] = CountingText::measurements;
    DestroyImmediate(canvas);
}

void RestingColumn(benchmark::State& state) { RunColumn(state, false); }
BENCHMARK(RestingColumn)->Arg(500);

void ChangingColumn(benchmark::State& state) { RunColumn(state, true); }
BENCHMARK(ChangingColumn)->Arg(500);

const bench::Limit kRest("layout in frames in which nothing changed", "RestingColumn/500", "measurements", 0);

}  // namespace
}  // namespace brannock::engine
