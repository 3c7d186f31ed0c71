#include "ui/lists/flip_page_scroll_view.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::ui {

void FlipPageLoopScrollView::ShowList(int count, bool bResetPos) {
    UILoopScrollView::ShowList(count, bResetPos);
    m_AllPageCount = count > 0 ? std::max(count - m_OnePageCount, 0) : 0;
    if (m_IsOpenNavIcon) MakeIcons(count > 1 ? count : 0);
    // A shorter list may end before the page that it was on, whose icon is marked.
    TurnTo(m_NowIndex);
    onPageChanged.CallIfSet(m_NowIndex + 1);
}

void FlipPageLoopScrollView::MakeIcons(int count) {
    if (!m_ObjNavigation) m_ObjNavigation = GetTransform().Find("m_ObjNavigation");
    m_NavigationList.clear();
    for (int i = 0;; ++i) {
        const std::string name = fmt::format("icon{}", i);
        const Ref<engine::Transform> present = m_ObjNavigation->Find(name);
        if (!present && i >= count) return;
        const Ref<engine::SceneObject> icon =
            present ? Ref(&present->GetSceneObject()) : engine::SceneObject::CreateRect(name, m_ObjNavigation);
        // Those of a longer list shown before are put away.
        icon->SetActive(i < count);
        if (i >= count) continue;
        m_NavigationList.push_back(icon->GetOrAddComponent<engine::Image>());
        engine::RectTransform& rect = icon->EnsureRectTransform();
        rect.SetSizeDelta(Vector2(m_IconSize));
        rect.SetLocalScale(Vector3(1));
        rect.SetLocalPosition({m_IconSpacing * static_cast<float>(i - count / 2), 0, 0});
    }
}

void FlipPageLoopScrollView::TurnTo(int index) {
    m_NowIndex = Clamp(index, 0, m_AllPageCount);
    for (int i = 0; i < std::ssize(m_NavigationList); ++i)
        m_NavigationList[i]->SetSprite(i == m_NowIndex ? m_SelectIcon : m_NormalIcon);
}

void FlipPageLoopScrollView::SetToPageIndex(int page) {
    CheckIndex(page - 1LL, m_AllPageCount + 1u);
    m_IsDrag = false;
    TurnTo(page - 1);
    onPageChanged.CallIfSet(page);
}

void FlipPageLoopScrollView::OnEndDrag(const engine::PointerEvent&) {
    m_IsDrag = false;
    if (m_AllPageCount == 0) return;
    const float position = ScrollPosition(), current = PositionOfPage(m_NowIndex);
    // Halfway between two pages, the lower one wins.
    TurnTo(m_IsMaxRange ? CeilToInt(position * m_AllPageCount - 0.5)
                        : m_NowIndex + (position > current) - (position < current));
    if (std::exchange(m_LastIndex, m_NowIndex) != m_NowIndex) onPageChanged.CallIfSet(m_NowIndex + 1);
}

void FlipPageLoopScrollView::Update() {
    if (m_IsDrag) return;
    MoveToPosition(Lerp(ScrollPosition(), PositionOfPage(m_NowIndex), engine::Time::Delta() * m_SlideSpeed));
}

void FlipPageLoopScrollView::DropReferences() {
    UILoopScrollView::DropReferences();
    onPageChanged = nullptr;
    m_NavigationList.clear();
}

void DescribeFlipPageScrollView(TypeRegistry& types) {
    using View = FlipPageLoopScrollView;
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
