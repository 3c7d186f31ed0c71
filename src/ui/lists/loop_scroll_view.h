// A long list of equal cells, of which only those in view exist.
#pragma once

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

// One entry of the list shown last.
struct CellInfo {
    // The cell's anchored position; z is 0.
    Vector3 pos{0};
    // None while the entry is out of view.
    Ref<engine::SceneObject> obj;
};

// Stands beside a scroll rect. Its own rectangle is the view, and a live cell is named after its index.
class UILoopScrollView : public engine::Behaviour,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
public:
    using CellCallback = Delegate<void(engine::SceneObject& cell, int index)>;
    // For the groups of a list that has them: the group counts from 1.
    using ButtonCallback = Delegate<void(int group, bool isExpanded, engine::SceneObject& button)>;

    // A later call only replaces the callbacks.
    virtual void Init(const CellCallback& fill) { InitClickCallBack(fill, nullptr); }
    // Keeps the group callback that it had when given none.
    virtual void InitButtonClickCallBack(const CellCallback& fill, const CellCallback& onClick,
                                         const ButtonCallback& onButtonClick);
    virtual void InitClickCallBack(const CellCallback& fill, const CellCallback& onClick);
    void DisposeAll() { m_FuncCallBackFunc = m_FuncOnClickCallBack = nullptr; }

    // Fills the live cells in view again.
    virtual void UpdateList();
    // For lists of groups; this one has none.
    virtual void ShowList(std::string_view) {}
    // A horizontal list ignores `bResetPos`, and goes back to its start when the count has changed.
    virtual void ShowList(int num, bool bResetPos = true);
    // `index` counts from 1.
    void UpdateCell(int index);

    // To the line of entry `index` out of `maxNum`, both counted from 1.
    void AutoMoveTo(float index, float maxNum);
    void MoveToPosition(float value) { m_ScrollRect->SetNormalizedPosition(Axis(), value); }
    void UpdateSize();
    static void SetActive(const Ref<engine::SceneObject>& obj, bool isActive) {
        if (obj) obj->SetActive(isActive);
    }

    // These do nothing here; the lists built on this one give them a meaning.
    virtual void OnClickCell(engine::SceneObject&) {}
    virtual void OnClickExpand(int) {}
    virtual void SetToPageIndex(int) {}
    void OnBeginDrag(const engine::PointerEvent&) override {}
    void OnDrag(const engine::PointerEvent&) override {}
    void OnEndDrag(const engine::PointerEvent&) override {}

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
    int Axis() const { return m_Direction == Scroll_Direction::Vertical; }
    Vector2 CellSize() const { return {m_CellObjectWidth, m_CellObjectHeight}; }
    // From one line to the next.
    float Pitch() const { return CellSize()[Axis()] + m_Spacing; }
    // `m_ContentWidth` or `m_ContentHeight`, whichever lies along the axis.
    float& ContentLength() { return m_Direction == Scroll_Direction::Vertical ? m_ContentHeight : m_ContentWidth; }
    int CellsPerLine() const;
    int LinesOf(int count) const;
    Vector2 ViewSize() const { return rectTrans->GetRect().Size(); }
    float ScrollPosition() const { return m_ScrollRect->NormalizedPosition()[Axis()]; }
    void SetContentLength(float length);
    // Where entry `index` lies on the grid.
    Vector3 GridPosition(int index) const;

    // Whether a cell whose corner lies at `position` along the axis is wholly out of view; one that touches an edge
    // is in view.
    bool IsOutRange(float position) const;
    bool IsOutRange(const CellInfo& info) const { return IsOutRange(info.pos[Axis()]); }
    // Lets go of the live cells that are out of view. It runs before any cell is taken, so that those that leave
    // serve for those that come, whichever way the list moves.
    void ReleaseOutOfView();
    // Records `index` as in view.
    void RecordInView(int index);
    // Gives the cell of `index` an object of the pool. Every cell that holds one lies in the span it keeps, so that a
    // scroll step visits the cells in view and those that it may let go, not the whole list.
    const Ref<engine::SceneObject>& Take(int index);
    // Hands the cell to `callback` with the index that its name gives.
    void Func(const CellCallback& callback, engine::SceneObject& cell, bool = false) const;
    // Shows or hides the two arrows.
    void OnDragListener(Vector2 = {});
    virtual void ScrollRectListener(Vector2 = {});
    virtual Ref<engine::SceneObject> GetPoolsObj() { return poolsObj.Take(*m_ContentRectTrans); }
    virtual void SetPoolsObj(const Ref<engine::SceneObject>& cell) { poolsObj.Return(cell); }
    void DropReferences() override;

    CellCallback m_FuncCallBackFunc, m_FuncOnClickCallBack;
    ButtonCallback m_FuncOnButtonClickCallBack;
    Ref<engine::RectTransform> rectTrans;
    float m_PlaneWidth = 0, m_PlaneHeight = 0;
    float m_ContentWidth = 0, m_ContentHeight = 0;
    float m_CellObjectWidth = 0, m_CellObjectHeight = 0;
    Ref<engine::SceneObject> m_Content;
    Ref<engine::RectTransform> m_ContentRectTrans;
    std::vector<CellInfo> m_CellInfos;
    bool m_IsInited = false;
    Ref<engine::ScrollRect> m_ScrollRect;
    int m_MaxCount = -1, m_MinIndex = -1, m_MaxIndex = -1;
    // Grows whenever the cells are laid out anew, so that a walk over them stops once a callback has shown the
    // list again: the walk would place cells of the old list into the new one.
    unsigned m_revision = 0;

private:
    void AnchorToStart(engine::RectTransform& rect) const;
    void SizeContent(int num, bool bResetPos);
    // Lets go of the cells past those that a show keeps by index, and gives the number that it keeps.
    int ReleaseForShow(int num);

    // The first index in view, or the number of cells: along the axis the cells lie in the order of their indexes.
    int FirstInView() const;
    // A spacing that undoes the cells' own size leaves them out of that order.
    bool IsInOrder() const { return Pitch() > 0; }

    bool m_isInited = false;
    CellPool poolsObj;
    // The cells from `m_heldFrom` up to `m_heldTo` hold every object taken from the pool.
    int m_heldFrom = 0, m_heldTo = 0;
};

void DescribeLoopScrollView(TypeRegistry& types);

}  // namespace brannock::ui
