// An unchanged frame rasterises no glyph again, and what is off the screen is not drawn.
#include "client.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "ratio.h"

namespace brannock {
namespace {

void UnchangedFrame(benchmark::State& state) {
    bench::BootClient();
    engine::DrawList list;
    const auto draw = [&] {
        list.Capture();
        // Sums the revisions over the batches, with 0 for a batch that has no texture. A texture
        // used by two batches counts twice, so only the difference between two equal drawings
        // means anything.
        int revisions = 0;
        for (const auto& batch : list.batches) revisions += batch.texture ? batch.texture->Revision() : 0;
        return revisions;
    };
    const auto load = [](const std::string& name, const std::string& text, int x) {
        WriteFile(bench::Overlay() / name,
                  R"({"objects": [{"components": {"RectTransform": {}, "Canvas": {}}, "children": [
            {"components": {"RectTransform": {"anchoredPosition": [)" +
                      std::to_string(x) + R"(, 0]}, "Text": {"text": ")" + text + R"("}}}]}]})");
        return engine::Scenes::Load(name);
    };
    const auto seen = load("Assets/Seen.scene", "Good morning, 早上好", 0);
    const int revisions = draw();
    const size_t vertices = list.vertices.size();
    // Loaded after both baselines were taken. Its letters all occur in "Good morning", so it needs
    // no new glyph that would show up as an edit.
    const auto unseen = load("Assets/Unseen.scene", "Good", 9000);

    for (auto _ : state) state.counters["edits"] = draw() - revisions;
    // The list still holds the last capture, made with both scenes loaded, so any surplus over the
    // first scene's vertices comes from the second.
    state.counters["unseen"] = static_cast<double>(list.vertices.size() - vertices);
    seen->Unload();
    unseen->Unload();
}
BENCHMARK(UnchangedFrame);
const bench::Limit kEdits("texture edits in unchanged frames", "UnchangedFrame", "edits", 0);
const bench::Limit kUnseen("vertices drawn off the screen", "UnchangedFrame", "unseen", 0);

}  // namespace
}  // namespace brannock
