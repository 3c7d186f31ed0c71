// What a canvas draws, the masks that clip it, and the order in which it is drawn and hit.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace brannock::engine {

// By itself it draws nothing, and only catches the pointer within its rectangle.
class Graphic : public Drawable {
public:
    RectTransform& GetRectTransform() const { return GetSceneObject().EnsureRectTransform(); }
    Ref<Canvas> GetCanvas() const { return Canvas::Around(GetSceneObject()); }

    Color GetColor() const { return m_color; }
    void SetColor(Color color) { Restyle(m_color, color); }
    // Null for the plain one.
    const Ref<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(const Ref<Material>& material) { m_material = material; }
    bool RaycastTarget() const { return m_isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_isRaycastTarget = isTarget; }
    // Laid over the geometry's colours in drawing; a selectable shows its state with it.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { m_tint = tint; }

    // Whether a point of its own space counts as on it.
    virtual bool Covers(Vector2 point) const { return GetRectTransform().GetRect().Contains(point); }

    // A class that overrides one of these calls it, too.
    void OnRectChanged() override { SetSizeDirty(); }

protected:
    void OnEnable() override;
    void OnDisable() override { SetSizeDirty(); }

    // For a change that may move its neighbours in a layout, too.
    void SetSizeDirty();

private:
    Color m_color, m_tint;
    Ref<Material> m_material;
    bool m_isRaycastTarget = true;
};

// Clips what is below its object to the object's rectangle.
class RectMask2D : public Behaviour {
public:
    // Inward: left, bottom, right, top.
    Vector4 padding{0};
};

// The same, by the rectangle of the graphic beside it, which may itself stay hidden.
class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

struct CanvasItem {
    Ref<Graphic> graphic;
    // Of the canvas groups around it.
    float alpha = 1;
    // In screen pixels.
    std::optional<Rect> clip;
    // Neither it, a group nor a raycaster has its input switched off.
    bool takesPointer = true;
};

// The graphics that are switched on, from the back, without those of inner canvases that are sorted apart.
std::vector<CanvasItem> ListGraphics(Canvas& canvas);

// Lets the pointer through parts of the graphics at and below its object.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;

protected:
    ~RaycastFilter() = default;
};

// Switched off, it keeps the pointer from the graphics at and below its object, down to the next raycaster.
class GraphicRaycaster : public Behaviour {
public:
    // What the point hits on the canvas around it, the topmost first.
    std::vector<Ref<SceneObject>> Raycast(Vector2 screenPoint) const;
};

// What the point hits on any canvas, the topmost first.
std::vector<Ref<SceneObject>> RaycastGraphics(Vector2 screenPoint);

void DescribeGraphics(TypeRegistry& types);

}  // namespace brannock::engine
