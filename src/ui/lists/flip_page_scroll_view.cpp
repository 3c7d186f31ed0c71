/*
 * Turns a recycling list into one that rests on pages. Each show works out the normalised position
 * of every page, and a show, a page request or a drag's end picks one of them as the target.
 * Update then glides towards that target in every frame without a drag. The icons and the page
 * callback follow m_NowIndex, which must stay a valid index into the page positions.
 */
#include "ui/lists/flip_page_scroll_view.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::ui {

void FlipPageLoopScrollView::ShowList(int num, bool bResetPos) {
    UILoopScrollView::ShowList(num, bResetPos);
    m_NavigationList.clear();
    // The index of the last page, counted from 0. Five entries with m_OnePageCount 3 give 2, and
    // so pages at 0, 0.5 and 1; a list no longer than one page has just the page at 0.
    m_AllPageCount = num - m_OnePageCount;
    m_ListPageValue = {0};
    if (num != 0) {
        for (int k = 1; k <= m_AllPageCount; ++k) m_ListPageValue.push_back(static_cast<float>(k) / m_AllPageCount);
    }
    // A list of one entry gets no icons, yet the call is still needed to put away those of an
    // earlier list.
    if (m_IsOpenNavIcon) MakeIcons(num > 1 ? num : 0);
    KeepPage();
    m_FuncOnClickCallBack.CallIfSet(m_NowIndex + 1);
}

// Icons are found again by name and reused. The loop ends at the first missing name from `count`
// on: after a list of 5, one of 3 switches off icon3 and icon4 and stops at icon5.
void FlipPageLoopScrollView::MakeIcons(int count) {
    if (!m_ObjNavigation) m_ObjNavigation = GetTransform().Find("m_ObjNavigation");
    for (int i = 0;; ++i) {
        const std::string name = fmt::format("icon{}", i);
        const Ref<engine::Transform> present = m_ObjNavigation->Find(name);
        if (!present && i >= count) return;
        const Ref<engine::SceneObject> icon =
            present ? Ref(&present->GetSceneObject()) : engine::SceneObject::CreateRect(name, m_ObjNavigation);
        // Those of a longer list shown before are put away.
        icon->SetActive(i < count);
        if (i >= count) continue;
        const Ref<engine::Image> image = icon->GetOrAddComponent<engine::Image>();
        image->SetSprite(i == 0 ? m_SelectIcon : m_NormalIcon);
        engine::RectTransform& rect = icon->EnsureRectTransform();
        rect.SetSizeDelta(Vector2(m_IconSize));
        rect.SetLocalScale(Vector3(1));
        // The half is a whole number: with a spacing of 5, five icons stand from -10 to 10, and
        // four from -10 to 5.
        rect.SetLocalPosition({m_IconSpacing * static_cast<float>(-count / 2) + m_IconSpacing * i, 0, 0});
        m_NavigationList.push_back(image);
    }
}

// Else a later drag end would index past the pages, the list would rest between two of them, and the icons would
// mark the first page.
void FlipPageLoopScrollView::KeepPage() {
    // The positions are never empty, so the upper bound is at least 0. From page index 4, a new
    // list of three pages leads to index 2.
    m_NowIndex = Clamp(m_NowIndex, 0, static_cast<int>(m_ListPageValue.size()) - 1);
    m_TargetPos = m_ListPageValue[m_NowIndex];
    MarkIcons();
}

void FlipPageLoopScrollView::MarkIcons() {
    if (!m_IsOpenNavIcon) return;
    for (int i = 0; i < std::ssize(m_NavigationList); ++i)
        m_NavigationList[i]->SetSprite(i == m_NowIndex ? m_SelectIcon : m_NormalIcon);
}

void FlipPageLoopScrollView::SetToPageIndex(int index) {
    // Refuses a bad page before anything has changed.
    CheckIndex(index - 1LL, m_ListPageValue.size());
    // Otherwise Update would wait for the drag to end before it glides.
    m_IsDrag = false;
    m_NowIndex = index - 1;
    m_TargetPos = m_ListPageValue[m_NowIndex];
    MarkIcons();
    m_FuncOnClickCallBack.CallIfSet(m_NowIndex + 1);
}

void FlipPageLoopScrollView::OnEndDrag(const engine::PointerEvent&) {
    m_IsDrag = false;
    if (m_ListPageValue.size() == 1) return;
    const float position = ScrollPosition();
    const int last = static_cast<int>(m_ListPageValue.size()) - 1;
    if (m_IsMaxRange) {
        // Of two as near, the lower wins.
        const auto distance = [&](int page) { return std::abs(m_ListPageValue[page] - position); };
        m_NowIndex = 0;
        for (int page = 1; page <= last; ++page) {
            if (distance(page) < distance(m_NowIndex)) m_NowIndex = page;
        }
    } else {
        const float current = m_ListPageValue[m_NowIndex];
        // The comparisons count as 0 or 1, so the step is one page towards the drag, however far
        // it went, and none when the list did not move.
        m_NowIndex = Clamp(m_NowIndex + (position > current) - (position < current), 0, last);
    }
    m_TargetPos = m_ListPageValue[m_NowIndex];
    // Compared with the page on which the previous drag ended; the first drag is always reported,
    // since m_LastIndex starts at -1.
    if (m_NowIndex != m_LastIndex) m_FuncOnClickCallBack.CallIfSet(m_NowIndex + 1);
    m_LastIndex = m_NowIndex;
    MarkIcons();
}

// Before the list is set up there is no scroll rect to move, and every frame would fail.
void FlipPageLoopScrollView::Update() {
    if (m_IsDrag || !m_ScrollRect) return;
    // Covers a share of what is left: at speed 5 and a frame of 0.02 seconds, a tenth. It runs on
    // after arrival too, so a position set by other means is drawn back to the page.
    MoveToPosition(Lerp(ScrollPosition(), m_TargetPos, engine::Time::Delta() * m_SlideSpeed));
}

void FlipPageLoopScrollView::DropReferences() {
    UILoopScrollView::DropReferences();
    // This class's own page callback, which the base cannot reach because the name hides its own.
    m_FuncOnClickCallBack = nullptr;
    m_NavigationList.clear();
}

void DescribeFlipPageScrollView(TypeRegistry& types) {
    using View = FlipPageLoopScrollView;
    // The page index, target and icon images are run-time state and are not registered.
    types.NativeClass<View, UILoopScrollView>("FlipPageLoopScrollView")
        .Field("m_OnePageCount", &View::m_OnePageCount)
        .Field("m_SlideSpeed", &View::m_SlideSpeed)
        .Field("m_IsMaxRange", &View::m_IsMaxRange)
        .Field("m_IsOpenNavIcon", &View::m_IsOpenNavIcon)
        .Field("m_IconSize", &View::m_IconSize)
        .Field("m_IconSpacing", &View::m_IconSpacing)
        .Field("m_SelectIcon", &View::m_SelectIcon)
        .Field("m_NormalIcon", &View::m_NormalIcon)
        .Field("m_ObjNavigation", &View::m_ObjNavigation);
}

}  // namespace brannock::ui
