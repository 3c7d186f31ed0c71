// Recognises taps, drags and pinches on the world behind the canvases.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace brannock::engine {

struct Gesture {
    int touchCount = 0;
    // In screen pixels. Those of a pinch are midway between its fingers.
    Vector2 position, startPosition, deltaPosition;
    // How much further apart the fingers are than in the last frame.
    float deltaPinch = 0;
    // Seconds since the finger came down.
    float actionTime = 0;
    // What the finger came down on: the nearest collider's object, or else the graphic that covered it.
    Ref<SceneObject> pickedObject, pickedUIElement;
};

enum class GestureKind {
    TouchStart,
    TouchDown,  // In every later frame while the finger stays down.
    TouchUp,
    SimpleTap,  // Before the touch up of a finger that neither dragged nor pinched, nor stayed long.
    DragStart,
    Drag,
    DragEnd,
    Pinch,
    PinchEnd,
    // A finger that came down on a graphic gives a touch start and this, and nothing else.
    UIElementTouchUp,
};

class TouchGestures : public Behaviour {
public:
    // The one that woke last, or null.
    static const Ref<TouchGestures>& Instance();

    Event<void(const Gesture&)>& On(GestureKind kind) { return At(m_events, static_cast<int>(kind)); }
    // The gesture that was raised last.
    const Gesture& Current() const { return m_current; }
    // For picking. One that is absent or destroyed means the main camera.
    Ref<Camera> GetCamera() const { return m_camera ? m_camera : Camera::Main(); }
    void SetCamera(const Ref<Camera>& camera) { m_camera = camera; }

    // Before the behaviours that act on gestures.
    int UpdateOrder() const override { return std::numeric_limits<int>::min(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void DropReferences() override;

private:
    friend void DescribeGestures(TypeRegistry& types);

    struct Finger {
        enum class State { Resting, Dragging, Pinching, OnUi };

        int id;
        State state;
        Gesture gesture;
    };

    void Update() override;
    void Begin(const Pointer& pointer);
    void Continue(Finger& finger, const Pointer& pointer);
    void End(const Finger& finger);
    void FollowPinch();
    void Note(GestureKind kind, const Gesture& gesture) { m_recognised.emplace_back(kind, gesture); }

    Ref<Camera> m_camera;
    int m_pickableLayers = kAllLayers;
    float m_dragThreshold = 10, m_longestTap = 1;

    std::vector<Finger> m_fingers;
    std::optional<Gesture> m_pinch;
    // Raised only once the frame's are all known, since a listener may switch this off.
    std::vector<std::pair<GestureKind, Gesture>> m_recognised;
    Gesture m_current;
    std::array<Event<void(const Gesture&)>, static_cast<size_t>(GestureKind::UIElementTouchUp) + 1> m_events;
};

void DescribeGestures(TypeRegistry& types);

}  // namespace brannock::engine
