// Recycling lists that open up: by groups, or to show a panel under a cell.
#pragma once

#include <map>
#include <unordered_set>

#include "ui/lists/loop_scroll_view.h"

namespace brannock::ui {

// Groups of cells, each under a button that folds it. The callbacks count groups and cells from 1.
class ExpandLoopScrollView : public UILoopScrollView {
public:
    // For the button itself, there is no cell and its number is -1.
    using GroupCellCallback =
        Delegate<void(engine::SceneObject& button, const Ref<engine::SceneObject>& cell, int group, int number)>;

    // A later call only replaces the callbacks.
    void OnInit(const GroupCellCallback& fill) { OnInitClickCallBack(fill, nullptr); }
    void OnInitClickCallBack(const GroupCellCallback& fill, const GroupCellCallback& onClick);
    void OnInitButtonClickCallBack(const GroupCellCallback& fill, const GroupCellCallback& onClick,
                                   const ButtonCallback& onButtonClick);

    using UILoopScrollView::ShowList;
    // The groups' sizes, as in "3|0|5". As many groups as before stay folded as they were.
    void ShowList(std::string_view numStr) override;
    void OnClickExpand(int group) override;
    void OnClickCell(engine::SceneObject& cell) override;

    // Without one, the content's child "Button".
    Ref<engine::SceneObject> m_ExpandButton;
    float m_BackgroundMargin = 0;
    // Whether new groups start open.
    bool m_IsExpand = false;

private:
    // Cells on consecutive lines, whose positions are worked out when needed.
    struct Block {
        int count = 0;
        // From the content's edge to the first line.
        float start = 0;
        std::map<int, Ref<engine::SceneObject>> live;
    };
    struct Span {
        int first = 0, end = 0;

        bool Contains(int index) const { return index >= first && index < end; }
    };
    struct ExpandInfo {
        Ref<engine::SceneObject> button;
        bool isExpand = false;
        int cellCount = 0;
        // Empty while the group is folded. It stands for `cellInfos`; the length of its lines for `size`.
        Block cells;
    };

    float DistanceTo(const Block& block, int index) const;
    Vector2 PositionOf(const Block& block, int index) const;
    // A cell that touches the view's edge is in view.
    Span InView(const Block& block) const;
    void ReleaseOutside(Block& block, Span kept);
    void MoveLiveCells(const Block& block) const;
    // Gives each index in view that has none a cell, and hands it to `fill`. False when that showed or destroyed the
    // list, after which the block must be left alone.
    bool FillView(Block& block, const CellCallback& fill);
    Ref<engine::SceneObject> TakeButton(int group);
    float LayOut();
    float CellsLength(const ExpandInfo& group) const;
    void PlaceButton(const ExpandInfo& group) const;
    void SizeBackground(const ExpandInfo& group) const;
    bool FillGroup(int group);
    bool FillButton(int group, unsigned revision);
    void OnClickButton(engine::SceneObject& button);
    bool ListenOnce(engine::SceneObject& object, void (ExpandLoopScrollView::*onClick)(engine::SceneObject&));
    void ScrollRectListener(Vector2) override;
    void DropReferences() override;

    // This list's own `m_FuncCallBackFunc` and `m_FuncOnClickCallBack`, which take groups and cells.
    GroupCellCallback m_fillGroup, m_onCellClick;
    std::vector<ExpandInfo> m_ExpandInfos;
    CellPool buttonPoolsObj;
    std::unordered_set<Ref<engine::SceneObject>> m_IsAddedListener;
    // `m_ExpandButtonX` and `m_ExpandButtonY`, and `m_ExpandButtonWidth` and `m_ExpandButtonHeight`.
    Vector2 m_buttonPosition{0}, m_buttonSize{0}, m_BackgroundOriginSize{0};
};

// A vertical list in which a click on a cell opens a panel under the cell's row, and a second one closes it.
class ExpandTipsLoopScrollView : public UILoopScrollView {
public:
    void InitClickCallBack(const CellCallback& fill, const CellCallback& onClick) override;
    using UILoopScrollView::ShowList;
    void ShowList(int num, bool bResetPos = true) override;
    void OnClickCell(engine::SceneObject& cell) override;

    Ref<engine::SceneObject> m_ExpandTips;
    // On the panel; it points at the clicked cell.
    Ref<engine::SceneObject> m_Arrow;
    float m_TipsSpacing = 0;

private:
    Ref<engine::SceneObject> GetPoolsObj() override;
    // Lays the cells out around the panel, open under the line `openLine` or closed.
    void PlaceBeside(std::optional<int> openLine);
    // Where entry `index` lies, with the panel open under the line `openLine` or closed.
    Vector3 PositionBeside(int index, std::optional<int> openLine) const;
    void DropReferences() override;

    float m_ExpandTipsHeight = 0;
    // The cell under which the panel stands: that of `lastClickCellName`, while `m_IsExpand`.
    std::optional<int> m_openIndex;
    std::unordered_set<Ref<engine::SceneObject>> isAddedListener;
};

void DescribeExpandScrollViews(TypeRegistry& types);

}  // namespace brannock::ui
