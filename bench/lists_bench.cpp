/*
 * Scrolls a looping list to and fro and checks that a step costs about the same however long the
 * list is, with no new cells. The view is twelve cells high, and the benchmark moves its content
 * itself and then calls the scroll handler, with no input or frame in between.
 */
#include "client.h"
#include "ratio.h"
#include "ui/lists/loop_scroll_view.h"

namespace brannock {
namespace {

using engine::SceneObject;

// Back and forth in the middle of the list, by a third of a cell.
void ScrollStep(benchmark::State& state) {
    constexpr float kCell = 100, kStep = 33;
    constexpr int kStepsOneWay = 300;
    bench::BootClient();
    const auto view = SceneObject::CreateRect("List");
    view->GetRectTransform().SetSizeDelta({kCell, 12 * kCell});
    engine::RectTransform& content = SceneObject::CreateRect("Cells", view->GetTransform())->GetRectTransform();
    SceneObject::CreateRect("Cell", content);
    const auto scrollRect = view->AddComponent<engine::ScrollRect>();
    scrollRect->content = content;
    const auto list = view->AddComponent<ui::UILoopScrollView>();
    list->m_Direction = ui::Scroll_Direction::Vertical;
    list->Init([](SceneObject&, int index) { benchmark::DoNotOptimize(index); });
    list->ShowList(static_cast<int>(state.range(0)));

    int step = 0;
    const auto scroll = [&] {
        // Falls from 300 to 0 and climbs back: step 0 gives 300, step 300 gives 0, step 600 gives
        // 300 again.
        const int offset = std::abs(step++ % (2 * kStepsOneWay) - kStepsOneWay);
        // With 1,000 entries this runs between 50,000 and 59,900, far from both ends of the list.
        content.SetAnchoredPosition({0, state.range(0) * kCell / 2 + offset * kStep});
        scrollRect->onValueChanged({});
    };
    scroll();
    // Counted after one scroll, when the cells for the middle of the list exist.
    const int screenful = content.ChildCount();
    for (auto _ : state) scroll();
    state.counters["instantiations"] = content.ChildCount() - screenful;
    DestroyImmediate(view);
}
BENCHMARK(ScrollStep)->Arg(1000)->Arg(100000);

const bench::Ratio kScroll("A scroll step, 100,000 entries against 1,000", "ScrollStep/100000", "ScrollStep/1000", 2);
const bench::Limit kCopies("Cells made after the first screenful", "ScrollStep/100000", "instantiations", 0);

}  // namespace
}  // namespace brannock
