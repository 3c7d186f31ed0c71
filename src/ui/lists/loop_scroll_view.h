// A long list of equal cells, of which only those in view exist.
#pragma once

#include <map>

#include "engine/ui/scroll_rect.h"

namespace brannock::ui {

enum class Scroll_Direction { Horizontal, Vertical };

// Switched-off copies of a template. The last to come back is the first to go out.
class CellPool {
public:
    // One that stands in a scene is itself the first to go out.
    void Stock(engine::SceneObject& original);
    Ref<engine::SceneObject> Take(engine::Transform& parent);
    void Return(const Ref<engine::SceneObject>& object);

private:
    Ref<engine::SceneObject> m_template;
    std::vector<Ref<engine::SceneObject>> m_spare;
};

// Stands beside a scroll rect. Its own rectangle is the view, and a live cell is named after its index.
class UILoopScrollView : public engine::Behaviour {
public:
    using CellCallback = Delegate<void(engine::SceneObject& cell, int index)>;
    // For the groups of a list that has them: the group counts from 1.
    using ButtonCallback = Delegate<void(int group, bool isExpanded, engine::SceneObject& button)>;

    // A later call only replaces the callbacks.
    void Init(const CellCallback& fill) { InitClickCallBack(fill, nullptr); }
    // Keeps the group callback that it had when given none.
    virtual void InitButtonClickCallBack(const CellCallback& fill, const CellCallback& onClick,
                                         const ButtonCallback& onButtonClick);
    virtual void InitClickCallBack(const CellCallback& fill, const CellCallback& onClick);
    void DisposeAll() { m_FuncCallBackFunc = m_FuncOnClickCallBack = nullptr; }

    // A horizontal list ignores `bResetPos`, and goes back to its start when the count has changed.
    virtual void ShowList(int count, bool bResetPos = true);
    // These fill live cells again. `number` counts from 1.
    void UpdateList();
    void UpdateCell(int number);

    // To the line of entry `number` out of `count`.
    void AutoMoveTo(float number, float count);
    void MoveToPosition(float normalized) { m_ScrollRect->SetNormalizedPosition(Axis(), normalized); }
    void UpdateSize() { m_planeSize = ViewSize(); }
    static void SetActive(const Ref<engine::SceneObject>& obj, bool isActive) {
        if (obj) obj->SetActive(isActive);
    }

    // The first and last cell that the last show placed, and its count; -1 for none.
    int minIndex() const { return m_MinIndex; }
    int maxIndex() const { return m_MaxIndex; }
    int maxCount() const { return m_MaxCount; }

    Ref<engine::SceneObject> m_PointingFirstArrow, m_PointingEndArrow;
    Scroll_Direction m_Direction = Scroll_Direction::Horizontal;
    // Cells to a line.
    int m_Row = 1;
    float m_Spacing = 0;
    // Without one, the content's first child.
    Ref<engine::SceneObject> m_CellSceneObject;
    // When set, a show lets go of every cell first, instead of keeping the cells of the indexes that stay.
    bool m_IsClearList = false;

protected:
    // Cells on consecutive lines. Positions are worked out when needed, so the count costs nothing.
    struct Block {
        int count = 0;
        // From the content's edge to the first line.
        float start = 0;
        // Room that is left before one of the lines.
        int gapLine = 0;
        float gap = 0;
        std::map<int, Ref<engine::SceneObject>> live;
    };
    struct Span {
        int first = 0, end = 0;

        bool Contains(int index) const { return index >= first && index < end; }
    };
    enum class Refill { NewCells, AllCells };

    int Axis() const { return m_Direction == Scroll_Direction::Vertical; }
    // From one line to the next.
    float Pitch() const { return m_cellSize[Axis()] + m_Spacing; }
    int CellsPerLine() const;
    int LinesOf(int count) const;
    Vector2 ViewSize() const { return GetSceneObject().GetRectTransform().GetRect().Size(); }
    float ScrollPosition() const { return m_ScrollRect->NormalizedPosition()[Axis()]; }
    void SetContentLength(float length);

    // A cell that touches the view's edge is in view.
    Span InView(const Block& block) const;
    void ReleaseOutside(Block& block, Span kept);
    void MoveLiveCells(const Block& block) const;
    // Gives each index in view a cell, and hands it to `fill`. False when that showed or destroyed the list, after
    // which the block must be left alone.
    bool FillView(Block& block, Refill refill, const CellCallback& fill);
    // Places and fills the cells of `m_cells`, and notes which they are.
    void ArrangeCells(Refill refill);
    // Shows or hides the two arrows.
    void OnDragListener();
    // Whether a cell whose corner lies at `position` along the axis is wholly out of view; one that touches an edge
    // is in view.
    bool IsOutRange(float position) const;

    virtual void ScrollRectListener();
    virtual Ref<engine::SceneObject> GetPoolsObj() { return poolsObj.Take(*m_ContentRectTrans); }
    virtual void SetPoolsObj(const Ref<engine::SceneObject>& cell) { poolsObj.Return(cell); }
    void DropReferences() override;

    // `m_CellInfos`, with the positions worked out per index when needed. `m_cellSize` stands for
    // `m_CellObjectWidth` and `m_CellObjectHeight`, `m_planeSize` for `m_PlaneWidth` and `m_PlaneHeight`, and
    // `m_contentLength` for the content's length along the axis (`m_ContentWidth` or `m_ContentHeight`).
    CellCallback m_FuncCallBackFunc, m_FuncOnClickCallBack;
    ButtonCallback m_FuncOnButtonClickCallBack;
    Ref<engine::ScrollRect> m_ScrollRect;
    Ref<engine::RectTransform> m_ContentRectTrans;
    Block m_cells;
    Vector2 m_cellSize{0}, m_planeSize{0};
    // What the cells take, even where that is less than the view.
    float m_contentLength = 0;
    // Grows whenever the cells are laid out anew.
    unsigned m_revision = 0;

private:
    void AnchorToStart(engine::RectTransform& rect) const;
    float DistanceTo(const Block& block, int index) const;
    Vector2 PositionOf(const Block& block, int index) const;
    void FillCell(engine::SceneObject& cell, int index);
    void OnScrolled(Vector2);

    CellPool poolsObj;
    int m_MinIndex = -1, m_MaxIndex = -1, m_MaxCount = -1;
};

void DescribeLoopScrollView(TypeRegistry& types);

}  // namespace brannock::ui
