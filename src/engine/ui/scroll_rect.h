// A view on content that is larger than it, which the pointer drags and flings.
#pragma once

#include "engine/input/event_system.h"

namespace brannock::engine {

class ScrollRect : public Behaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    // What happens at the content's edge.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // The viewport, or else its own rectangle.
    RectTransform& View() const { return viewport ? *viewport : GetSceneObject().EnsureRectTransform(); }

    // 0 shows the content's left and bottom, and 1 its right and top. These bring the layout up to date first.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(int axis, float position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { velocity = {}; }

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<RectTransform> content, viewport;
    // Whether the content moves along that axis.
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Roughly the seconds that springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of a glide's speed that is left after a second.
    float decelerationRate = 0.135f;
    Vector2 velocity{0};

    // With the normalised position: at most once a frame, after the tweens, if the content or the view has changed.
    Event<void(Vector2)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override {
        m_drag.reset();
        StopMovement();
    }
    void DropReferences() override { onValueChanged.Clear(); }

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart, contentStart, lastPosition;
    };

    void LateUpdate() override;
    Rect ContentBounds() const;
    Vector2 Overshoot(Vector2 shift) const;
    void MoveContentTo(Vector2 position);
    void Glide(float seconds);
    void ReportChange();

    std::optional<Drag> m_drag;
    Rect m_reportedContent, m_reportedView;
};

void DescribeScrollRect(TypeRegistry& types);

}  // namespace brannock::engine
