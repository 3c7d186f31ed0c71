// A recycling list that comes to rest on pages, with a row of icons that marks the current one.
#pragma once

#include "engine/ui/image.h"
#include "ui/lists/loop_scroll_view.h"

namespace brannock::ui {

// Pages count from 1, and lie evenly from the normalised position 0 to 1: a vertical list's first is at its bottom.
class FlipPageLoopScrollView : public UILoopScrollView {
public:
    void ShowList(int count, bool bResetPos = true) override;
    void SetToPageIndex(int page);

    void OnBeginDrag(const engine::PointerEvent&) override { m_IsDrag = true; }
    void OnEndDrag(const engine::PointerEvent&) override;

    // The page callback, `m_FuncOnClickCallBack` of the paged list.
    Delegate<void(int page)> onPageChanged;

    int m_OnePageCount = 1;
    float m_SlideSpeed = 5;
    // Whether a drag ends on the nearest page, or moves by one at most.
    bool m_IsMaxRange = false;
    bool m_IsOpenNavIcon = false;
    float m_IconSize = 20, m_IconSpacing = 5;
    Ref<engine::Sprite> m_SelectIcon, m_NormalIcon;
    // The icons' parent; without one, the child "m_ObjNavigation".
    Ref<engine::Transform> m_ObjNavigation;

private:
    // `m_ListPageValue`; the glide's `m_TargetPos` is that of `m_NowIndex`.
    float PositionOfPage(int index) const {
        return m_AllPageCount > 0 ? static_cast<float>(index) / m_AllPageCount : 0;
    }
    void MakeIcons(int count);
    void TurnTo(int index);
    void Update() override;
    // A drag cut short by switching the list off never ends, and the glide would wait for it.
    void OnDisable() override { m_IsDrag = false; }
    void DropReferences() override;

    // From 0.
    int m_NowIndex = 0, m_AllPageCount = 0, m_LastIndex = -1;
    bool m_IsDrag = false;
    std::vector<Ref<engine::Image>> m_NavigationList;
};

void DescribeFlipPageScrollView(TypeRegistry& types);

}  // namespace brannock::ui
