// Canvases: the surfaces on which graphics are laid out, sorted and drawn.
#pragma once

#include "base/number.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"

namespace brannock::engine {

// A root canvas, unless it stands in the world, sizes and places itself to cover the screen. One within another
// takes the root's mode and camera, and is sorted apart only if it overrides the sorting.
class Canvas : public Behaviour, public Sorted {
public:
    enum class RenderMode { Overlay, Camera, World };

    // The nearest one that is switched on, at the object or above it.
    static Ref<Canvas> Around(const SceneObject& object);
    // The roots and those that override the sorting, from the back: camera by camera, and the overlays last.
    static std::vector<Ref<Canvas>> InDrawOrder();

    Canvas& Root();
    bool IsSortedApart() { return m_overridesSorting || &Root() == this; }
    bool OverrideSorting() const { return m_overridesSorting; }
    void SetOverrideSorting(bool overrides) { m_overridesSorting = overrides; }

    RenderMode GetRenderMode() { return Root().m_renderMode; }
    void SetRenderMode(RenderMode mode) {
        m_renderMode = mode;
        Fit();
    }
    Ref<Camera> WorldCamera() { return Root().m_camera; }
    void SetWorldCamera(const Ref<Camera>& camera) {
        Root().m_camera = camera;
        Root().Fit();
    }
    // Through which it is seen and touched. Null for an overlay, which a camera canvas without a camera is, too.
    Ref<Camera> EventCamera();
    // Pixels to a unit of the canvas.
    float ScaleFactor();

    // After whatever moves its camera.
    int UpdateOrder() const override { return std::numeric_limits<int>::max(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void DescribeCanvas(TypeRegistry& types);

    void LateUpdate() override { Fit(); }
    void Fit();

    RenderMode m_renderMode = RenderMode::Overlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 100;
    bool m_overridesSorting = false;
};

// Scales the root canvas beside it so that a design for one resolution suits the screen.
class CanvasScaler : public Behaviour {
public:
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    float ScaleFactor() const;

    Vector2 referenceResolution{1080, 1920};
    MatchMode matchMode = MatchMode::MatchWidthOrHeight;
    // 0 matches the width and 1 the height.
    float matchWidthOrHeight = 0;
};

// Fades, and switches off the input of, everything at and below its object.
class CanvasGroup : public Behaviour {
public:
    // What the groups at and above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true, blocksRaycasts = true;
    };
    static Effect On(const SceneObject& object);
    Effect Within(Effect outer) const;

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

    bool interactable = true, blocksRaycasts = true, ignoreParentGroups = false;

private:
    float m_alpha = 1;
};

void DescribeCanvas(TypeRegistry& types);

}  // namespace brannock::engine
