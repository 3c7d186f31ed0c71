// A recycling list that comes to rest on pages, with a row of icons that marks the current one.
#pragma once

#include "engine/ui/image.h"
#include "ui/lists/loop_scroll_view.h"

namespace brannock::ui {

// Pages count from 1, and lie evenly from the normalised position 0 to 1: a vertical list's first is at its bottom.
class FlipPageLoopScrollView : public UILoopScrollView {
public:
    using UILoopScrollView::ShowList;
    void ShowList(int num, bool bResetPos = true) override;
    void SetToPageIndex(int index) override;

    void OnBeginDrag(const engine::PointerEvent&) override { m_IsDrag = true; }
    void OnEndDrag(const engine::PointerEvent&) override;

    // The page callback. It hides the base's cell-click callback, which this list has no use for.
    Delegate<void(int page)> m_FuncOnClickCallBack;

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
    void MakeIcons(int count);
    // The page that a show was on may lie past the end of the new list, or elsewhere in it.
    void KeepPage();
    void MarkIcons();
    void Update() override;
    // A drag cut short by switching the list off never ends, and the glide would wait for it.
    void OnDisable() override { m_IsDrag = false; }
    void DropReferences() override;

    // From 0.
    int m_NowIndex = 0, m_AllPageCount = 0, m_LastIndex = -1;
    bool m_IsDrag = false;
    float m_TargetPos = 0;
    std::vector<float> m_ListPageValue{0};
    std::vector<Ref<engine::Image>> m_NavigationList;
};

void DescribeFlipPageScrollView(TypeRegistry& types);

}  // namespace brannock::ui
