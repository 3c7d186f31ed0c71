// Scroll rects, laid out by a layout group, that bring one child to the middle of the view.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace brannock::ui {

enum class ScrollDir_UGUI { Horizontal, Vertical };

// Templates may carry these; nothing reads them.
enum class ImageType_UGUI { Image };
struct ScrollViewImage {
    ImageType_UGUI type = ImageType_UGUI::Image;
    Ref<engine::Image> image;
};

// What the two kinds share.
class ChildCentering : public engine::Behaviour {
public:
    virtual void SetCenterChild(int index) = 0;
    void CenterChanged(int index) const { _centerChanged.CallIfSet(index); }
    void Clear() { _childrenPos.clear(); }
    // Null when no child is at the centre.
    Ref<engine::SceneObject> CurCenterChildItem() const;

    ScrollDir_UGUI Dir = ScrollDir_UGUI::Horizontal;
    // Of the child at the centre, and of the others.
    float upSacle = 1, normalSacle = 0.6f;
    float TransformSpeed = 20, ScaleSpeed = 20;
    // Template settings that no operation reads.
    float MaskOpacity = 0.4f, OpacitySpeed = 10;
    // For each child, the content's local position along the axis that centres it.
    std::vector<float> _childrenPos;
    using CenterChangedCallBack = Delegate<void(int)>;
    CenterChangedCallBack _centerChanged;

protected:
    int Axis() const { return Dir == ScrollDir_UGUI::Vertical; }
    Vector3 ContentPositionAt(float along) const;
    void DropReferences() override { _centerChanged = nullptr; }

    Ref<engine::ScrollRect> _scrollView;
    Ref<engine::RectTransform> _content;
    int _curCenterChildIndex = -1, _lastCenterChildIndex = -1;

    // Measures the children as they are now; `Clear` must come before it measures again. False without a scroll rect.
    bool MeasureLayout();

private:
    bool MeasureChildren();
};

// Moves only when it is told to.
class CenterOnChild : public ChildCentering {
public:
    void Init(int curPage);
    void SetCenterChild(int index) override;
};

// Enlarges the child nearest the middle during a drag, and glides to it afterwards. It reports at its next update.
class CenterOnChild_UGUI : public ChildCentering,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
public:
    void Init(int curPage);
    void SetCenterChild(int index) override;

    void OnBeginDrag(const engine::PointerEvent&) override;
    void OnDrag(const engine::PointerEvent&) override;
    void OnEndDrag(const engine::PointerEvent&) override;

private:
    // With no positions, -1 and 0.
    std::pair<int, float> NearestChild() const;
    void ScaleChildren() const;
    void Glide();
    void Update() override;

    Vector3 CenterChildScale{1};
    float _targetPos = 0;
    bool _isCentering = false, _isScaling = false, _isChangeCenter = false;
};

void DescribeCenterOnChild(TypeRegistry& types);

}  // namespace brannock::ui
