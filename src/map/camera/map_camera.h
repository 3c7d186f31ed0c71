// The pitched orthographic camera through which the player looks around a map.
#pragma once

#include "engine/input/gestures.h"
#include "engine/tween/tween.h"

namespace brannock::map {

// How the camera behaves in one area. It stands beside the area's root.
class MapViewConfig : public engine::Behaviour {
public:
    Rect camRange{27.5f, -30, 50, 50}, camBorder{25.5f, -32.5f, 55, 55};
    // The target's local position, and the pivot's angles.
    Vector3 camPos{0}, camRotation{0, 45, 0};
    float camSize = 0;
    // Despite its name, the camera's `Zooming`.
    float dragSpeed = 0;
    Vector2 zoomRange{3, 1000}, zoomBorder{2.5f, 1000};
    // The big map's own.
    Ref<engine::Camera> customCamera;
    Ref<engine::Transform> customTarget;
};

// A touch that the camera passes on, with the picked object, which may be null, and the finger's position.
class MC_TouchEvent : public Object {
public:
    using Listener = Delegate<void(const Ref<engine::SceneObject>&, Vector3)>;

    // A listener that is already there is not added again: one added each time its screen opens would otherwise hear
    // every touch once per opening.
    void AddListener(const Listener& listener) {
        if (!m_listeners.Contains(listener)) m_listeners.Add(listener);
    }
    void RemoveListener(const Listener& listener) { m_listeners.Remove(listener); }
    void RemoveAllListeners() { m_listeners.Clear(); }
    void Invoke(const Ref<engine::SceneObject>& picked, Vector3 position) const { m_listeners(picked, position); }

private:
    Event<void(const Ref<engine::SceneObject>&, Vector3)> m_listeners;
};

// Its own object is the pivot, whose child is the target, whose child is the camera. Drags move the target over the
// pivot's floor. Sizes are those of a 9:16 screen, and on any other they show the same width.
class MapCamera : public engine::Behaviour {
public:
    MapCamera();

    // Only a change that takes time sets the control, at its end.
    void SetOrthographicSize(float size, float duration, bool canContrl = true);
    void SetOrthographicLimitSize(float size);
    float OrthographicSize() const;
    // A world position. Under half a second, it jumps.
    void LookAtPos(Vector3 position, float duration);
    void SetTargetLocal(Vector3 position, float duration);

    bool CanControl() const { return mCanControl; }
    // No guide drives this camera.
    bool IsGuide() const { return false; }
    void SetCanControl(bool canControl);
    // Fits the ranges to what the camera sees at its present size.
    void refreshBorder();

    void ShowMapRoot(bool show);
    // Pinches are ignored until the camera is its own again.
    void SetCameraForBigMap(const Ref<engine::Camera>& bigMapCamera, const Ref<engine::Transform>& bigMapTarget);
    void ResetDefaultCamera();

    Ref<engine::Camera> camera;
    Ref<engine::Transform> target;
    // Shown and hidden with the camera.
    Ref<engine::SceneObject> m_MapRoot;
    // The seasonal overlay, which the scene places; the camera itself leaves it alone.
    Ref<engine::SceneObject> halloweenMask;
    Ref<engine::Transform> halloweenMaskTrans;
    Vector3 halloweenMaskScale{1};
    // Kept with the scene's values and not read here.
    bool IsSettingBigMapNew = false;
    Vector2 HandleSpeed{0};

    // On the floor, with z as y: what the view springs back into, and what a drag cannot leave.
    Rect camRange, camBorder;
    // Least and greatest size: what a pinch settles into, and what it cannot leave.
    Vector2 ZoomRang{3, 1000}, ZoomBorder{2.5f, 1000};
    // Size for each pixel of a pinch.
    float Zooming = 0;
    // Each for one frame: what the glide loses, the share of an overshoot that is made good, and the fastest glide.
    float Damping = 0.01f, Springback = 0.2f, MaxInertia = 0.5f;

    // The camera is held at this size, unless it is locked.
    float TargetOrthographicSize = 0;
    float DefaultOrthographicSize = 0;
    bool IsLockAutoMove = false;
    bool enableInertia = false;
    // The size found when the camera woke.
    float initialCamSize = 0;

    const Ref<MC_TouchEvent> onClickObject = MakeRef<MC_TouchEvent>(), onTouchStart = MakeRef<MC_TouchEvent>(),
                             onTouchUp = MakeRef<MC_TouchEvent>(), onDragStart = MakeRef<MC_TouchEvent>(),
                             onDragEnd = MakeRef<MC_TouchEvent>();

    // The gestures, which the camera takes only while the player has control.
    void On_TouchStart(const engine::Gesture& gesture);
    void On_TouchUp(const engine::Gesture& gesture);
    void On_Tap(const engine::Gesture& gesture);
    void On_DragStart(const engine::Gesture& gesture);
    void On_Drag(const engine::Gesture& gesture);
    void On_DragEnd(const engine::Gesture& gesture);
    void On_Pinch(const engine::Gesture& gesture);
    void On_PinchEnd(const engine::Gesture& gesture);

protected:
    void Awake() override;
    void OnEnable() override;
    std::vector<std::pair<engine::GestureKind, Delegate<void(const engine::Gesture&)>>> Handlers();

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DropReferences() override;

    void Glide();
    template <void (MapCamera::*kHandler)(const engine::Gesture&)>
    void IfInControl(const engine::Gesture& gesture) {
        if (mCanControl) (this->*kHandler)(gesture);
    }
    // `isZoom`, which also ends when a tween dies with its camera.
    bool IsZooming() const { return isZoom && m_zoom && m_zoom->IsActive(); }

    // The screen's shape when the camera is made: against the design's, and height over width.
    float screenAdjust = 1, dragAdjust = 1;
    // Where the target may be, and the shift of both along z.
    Rect camRangeSize, camBorderSize;
    float YOffset = 0;
    // The glide of each frame.
    Vector3 inertiaVector{0};
    // World units for each hundredth of a pixel of drag.
    float cameraScale = 0;
    Ref<engine::Tween> m_zoom;
    bool isZoom = false;
    bool mCanControl = true;
    bool IsBigmapNew = false;
};

// The map camera of the launch scene, with which a designer also tries out and keeps an area's settings.
class StoryEditorCamera : public MapCamera {
public:
    // Takes the first area root of the active scene, and its settings.
    void SetUpBefore();
    // Writes the present settings into the root's, and hides the root.
    void SetUp();
    // Gives the camera all of the settings but the angles, at once.
    void BeforeSetData(MapCamera& camera, const MapViewConfig& configuration);

private:
    void OnEnable() override;
};

void DescribeMapCamera(TypeRegistry& types);

}  // namespace brannock::map
