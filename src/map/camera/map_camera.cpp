/*
 * Moves and zooms an orthographic camera over a floor map by touch, and passes the touches on as
 * events. Gestures reach the `On_` handlers through one table of delegates; they move `target`,
 * the camera's parent, or change the size, and `Update` then glides the target to rest and
 * corrects the size. Sizes are given for a 9:16 screen and multiplied by `screenAdjust` on their
 * way to the lens. The limits on movement depend on size, pitch and screen, so `refreshBorder` has
 * to follow a change of these. The story editor's variant also loads its settings from a map root
 * and writes them back.
 */
#include "map/camera/map_camera.h"

#include "base/reflection/type_registry.h"
#include "core/events/event_controller.h"
#include "core/events/event_key.h"
#include "core/events/game_events.h"
#include "core/scenes/scene_manager.h"
#include "engine/application.h"
#include "engine/input/event_system.h"
#include "engine/render/material.h"
#include "map/view/big_map.h"
#include "map/view/map_view.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

namespace CameraEvents = core::GameEvents::CameraEvents;
using engine::EventTrigger;
using engine::Gesture;
using engine::TouchGestures;

// Looks at the roots themselves and not at their children; the first match in the scene's order
// wins.
template <class Root>
Ref<engine::SceneObject> FirstCarrying(const std::vector<Ref<engine::SceneObject>>& roots) {
    for (const Ref<engine::SceneObject>& root : roots) {
        if (root->GetComponent<Root>()) return root;
    }
    return nullptr;
}

constexpr float kDesignTallness = 1.7777778f;
// The two thresholds differ: a move of 0.3 seconds is a jump for `LookAtPos` but a tween for
// `SetTargetLocal`.
constexpr float kShortestTween = 0.01f, kShortestLook = 0.5f, kZoomSettleSeconds = 0.2f;
constexpr float kSizeTolerance = 0.01f, kRestingSpeed = 1e-5f;

void PickThrough(const Ref<engine::Camera>& camera) { TouchGestures::Instance()->SetCamera(camera); }

// An area smaller than the view keeps a negative extent, and the clamps below then hold its near edge.
Rect Shrunk(const Rect& area, Vector2 margin) {
    return {area.x + margin.x, area.y + margin.y, area.width - 2 * margin.x, area.height - 2 * margin.y};
}

// The rectangles lie on the floor, with z as their y; `YOffset` moves them along z.
Vector3 ClampTo(const Rect& area, float yOffset, Vector3 position) {
    return {Clamp(position.x, area.x, area.x + area.width), position.y,
            Clamp(position.z, area.y + yOffset, area.y + area.height + yOffset)};
}

// Unlike a beginning, a tap or an end gives its screen position even when nothing was picked.
void Raise(const MC_TouchEvent& event, const Gesture& gesture) {
    event.Invoke(gesture.pickedObject, Vector3(gesture.position, 0));
}

// A gesture that begins on nothing has no position.
void RaiseBeginning(const MC_TouchEvent& event, const Gesture& gesture) {
    gesture.pickedObject ? Raise(event, gesture) : event.Invoke(nullptr, Vector3(-INFINITY));
}

// Every trigger on the picked object and above it.
void TellTriggers(const Gesture& gesture, EventTrigger::Notice notice) {
    // The event is made once, so `target` stays the picked object even for a trigger on one of its
    // ancestors.
    const engine::PointerEvent event{.position = gesture.position, .target = gesture.pickedObject};
    Ref<engine::Transform> at = gesture.pickedObject ? &gesture.pickedObject->GetTransform() : nullptr;
    for (; at; at = at->Parent()) {
        for (const auto& trigger : at->GetSceneObject().GetComponents<EventTrigger>()) trigger->On(notice)(event);
    }
}

// Makes the touches pick through the camera of the object "VorskCamera".
class SwitchCamera : public engine::Behaviour {
    void Awake() override {
        m_VorskCamera = engine::Scenes::Find("VorskCamera")->GetComponent<engine::Camera>();
        PickThrough(m_VorskCamera);
    }
    void DropReferences() override { m_VorskCamera = nullptr; }

    Ref<engine::Camera> m_VorskCamera;
};

}  // namespace

// Both ratios are taken once, at construction. A screen of 1080 by 2400 has a `dragAdjust` of
// 2.2222 and so a `screenAdjust` of 1.25: a size of 8 becomes a lens size of 10. Half the width
// seen is then 10 / 2.2222 = 4.5, the same as 8 / 1.7778 on a 9:16 screen, so a taller screen
// shows more height and not less width.
MapCamera::MapCamera()
    : dragAdjust(static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width())) {
    screenAdjust = dragAdjust / kDesignTallness;
}

void MapCamera::Awake() {
    // The lens still has the size from the scene, not yet multiplied by `screenAdjust`. It is
    // taken as a size for 9:16, and the first `Update` may bring the lens in line: with 1.25, a
    // scene's 8 becomes 10.
    TargetOrthographicSize = DefaultOrthographicSize = initialCamSize = camera->orthographicSize;
    engine::Shader::SetGlobalKeyword("DARK_NIGHT_ON", false);
    // Bound to the object's life and not to its being enabled, so that a disabled camera can still
    // be told to show the map again.
    core::EventDispatcher::AddEventListener<bool>(core::EventKey::OnShowMapRoot, {this, &MapCamera::ShowMapRoot});
}

void MapCamera::OnDestroy() {
    // The removal has to name the same object and method as `Awake` did, or the dispatcher would
    // keep a delegate to a destroyed camera.
    core::EventDispatcher::RemoveEventListener<bool>(core::EventKey::OnShowMapRoot, {this, &MapCamera::ShowMapRoot});
}

void MapCamera::DropReferences() {
    // Scripts can reach these events by property, and a listener may hold something that holds
    // this camera; emptying the lists breaks such a ring.
    for (const auto& event : {onClickObject, onTouchStart, onTouchUp, onDragStart, onDragEnd})
        event->RemoveAllListeners();
    m_zoom = nullptr;
    halloweenMask = nullptr;
    halloweenMaskTrans = nullptr;
}

// The one table for adding and removing handlers, so a gesture entered here is also taken off
// again. The delegates are made anew at each call, so removal relies on two of the same object and
// method being equal.
std::vector<std::pair<engine::GestureKind, Delegate<void(const Gesture&)>>> MapCamera::Handlers() {
    using enum engine::GestureKind;
    return {{TouchStart, {this, &MapCamera::IfInControl<&MapCamera::On_TouchStart>}},
            {TouchUp, {this, &MapCamera::IfInControl<&MapCamera::On_TouchUp>}},
            {SimpleTap, {this, &MapCamera::IfInControl<&MapCamera::On_Tap>}},
            {DragStart, {this, &MapCamera::IfInControl<&MapCamera::On_DragStart>}},
            {Drag, {this, &MapCamera::IfInControl<&MapCamera::On_Drag>}},
            {DragEnd, {this, &MapCamera::IfInControl<&MapCamera::On_DragEnd>}},
            {Pinch, {this, &MapCamera::IfInControl<&MapCamera::On_Pinch>}},
            {PinchEnd, {this, &MapCamera::IfInControl<&MapCamera::On_PinchEnd>}}};
}

void MapCamera::OnEnable() {
    PickThrough(camera);
    for (const auto& [kind, handler] : Handlers()) TouchGestures::Instance()->On(kind).Add(handler);
    camera->SetEnabled(true);
    // Sent though nothing was dragged, so that those who follow the camera's movement also hear of
    // its return.
    core::EventsExtension::SafeInvoke(CameraEvents::OnMainCameraDraggingEvent, TouchGestures::Instance()->Current());
    // The screen or the size may have changed while the camera was off.
    refreshBorder();
}

void MapCamera::OnDisable() {
    if (const Ref<TouchGestures>& gestures = TouchGestures::Instance()) {
        for (const auto& [kind, handler] : Handlers()) gestures->On(kind).Remove(handler);
    }
    if (camera) camera->SetEnabled(false);
}

// Hiding leaves the component enabled and its gesture handlers registered. It also leaves the
// touches' camera as set; showing claims the touches for this one again.
void MapCamera::ShowMapRoot(bool show) {
    if (m_MapRoot) m_MapRoot->SetActive(show);
    camera->SetEnabled(show);
    if (show) PickThrough(camera);
}

// The borders still belong to the former camera until the next `refreshBorder`. `IsBigmapNew`
// keeps `On_Pinch` from changing the size of the new one.
void MapCamera::SetCameraForBigMap(const Ref<engine::Camera>& bigMapCamera,
                                   const Ref<engine::Transform>& bigMapTarget) {
    camera = bigMapCamera;
    target = bigMapTarget;
    IsBigmapNew = true;
}

void MapCamera::ResetDefaultCamera() {
    camera = GetSceneObject().GetComponentInChildren<engine::Camera>();
    // The target has to be the camera's parent: dragging moves the parent, and the camera goes
    // along with its own pitch and offset unchanged.
    target = camera->GetTransform().Parent();
    IsBigmapNew = false;
}

// Undoes the factor that `SetOrthographicSize` applies: a lens size of 10 with a `screenAdjust` of
// 1.25 gives 8 again.
float MapCamera::OrthographicSize() const { return camera->orthographicSize / screenAdjust; }

void MapCamera::SetOrthographicSize(float size, float duration, bool canContrl) {
    // Set before anything else, as `Update` pulls the lens towards this value and would otherwise
    // bring the old size back.
    TargetOrthographicSize = size;
    if (duration < kShortestTween) {
        camera->orthographicSize = screenAdjust * size;
        // Announces the lens's own size, with `screenAdjust` in it. `canContrl` has no effect on
        // this path; it is applied at the end of a tween.
        return core::EventsExtension::SafeInvoke(CameraEvents::OnMainCameraSizeChangedEvent, camera->orthographicSize);
    }
    // Holds the camera of this moment, so that a switch to the big map's camera halfway does not
    // turn the tween on that one.
    const auto resize = [zoomed = camera](float value) { zoomed->orthographicSize = value; };
    // A zoom under way gives way to this one. Left to end, it would clear `isZoom` while this one runs, so that the
    // size snaps to this one's end, and it would set the control that its own caller asked for.
    if (m_zoom) m_zoom->Kill();
    isZoom = true;
    // The callback holds a reference to this component, which keeps it alive for as long as the
    // tween keeps the callback.
    m_zoom = engine::TweenValue(camera->orthographicSize, screenAdjust * size, duration, resize)
                 .SetTarget(camera)
                 .OnComplete([self = Ref(this), canContrl] {
                     self->isZoom = false;
                     // Also recomputes the borders, now for the final size, even when control is
                     // being taken away.
                     self->SetCanControl(canContrl);
                 });
}

// `ZoomBorder` is how far fingers can push the size, `ZoomRang` where it comes to rest. With
// borders of 4 to 14 and a range of 5 to 12, a pinch can reach 13, and `On_PinchEnd` brings it
// back to 12.
void MapCamera::SetOrthographicLimitSize(float size) {
    SetOrthographicSize(Clamp(size, ZoomBorder.x, ZoomBorder.y), 0);
}

// In world coordinates, while `SetTargetLocal` takes them relative to the target's parent.
void MapCamera::LookAtPos(Vector3 position, float duration) {
    if (duration < kShortestLook) return target->SetPosition(position);
    TweenPosition(*target, position, duration);
}

void MapCamera::SetTargetLocal(Vector3 position, float duration) {
    if (duration < kShortestTween) return target->SetLocalPosition(position);
    TweenLocalPosition(*target, position, duration);
}

void MapCamera::SetCanControl(bool canControl) {
    mCanControl = canControl;
    refreshBorder();
}

// Shrinks the two floor areas by half of what the camera sees, so that limits for the view become
// limits for its centre. A tilted camera sees the floor stretched by one over the sine of its
// pitch, so the pitch must not be 0. At 9:16, with size 8 and a pitch of 30 degrees, the margins
// are 8 / 1.7778 = 4.5 in x and 8 / 0.5 = 16 in z; an area 40 wide leaves 31 for the centre.
void MapCamera::refreshBorder() {
    // The screen as it is now, which a resized window changes. A raised target looks at the floor further on.
    const float tallness = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    YOffset = -target->LocalPosition().y * tallness;
    const float size = OrthographicSize(), pitch = camera->GetTransform().LocalEulerAngles().x * 0.017453292f;
    const Vector2 halfView{size / tallness, size / std::sin(pitch)};
    camRangeSize = Shrunk(camRange, halfView);
    camBorderSize = Shrunk(camBorder, halfView);
}

void MapCamera::Update() {
    if (enableInertia) Glide();
    // On a screen that is not 9:16 the two never agree, so the size is set and announced in every frame.
    const bool isOffSize = std::abs(TargetOrthographicSize - camera->orthographicSize) > kSizeTolerance;
    // With a target of 8 and a lens size of 10 the gap is 2, and the lens is set to 10 once more.
    // A running zoom is left alone, since setting the size at once would cut it short.
    if (isOffSize && !IsLockAutoMove && !IsZooming()) SetOrthographicSize(TargetOrthographicSize, 0);
}

// By frames and not by time, as the scenes' values are.
void MapCamera::Glide() {
    const Vector3 position = target->LocalPosition();
    // Zero inside the range, otherwise a share of the way back: with a `Springback` of 0.1, an
    // overshoot of 5 shrinks to 4.5 and then to 4.05, leaving inertia aside. The height never
    // springs, as `ClampTo` passes y through.
    const Vector3 spring = Springback * (ClampTo(camRangeSize, YOffset, position) - position);
    target->SetLocalPosition(position + spring + inertiaVector);
    // Each axis loses `Damping` on its own and stops at 0, so that friction cannot turn the
    // movement round: with 0.02, a speed of 0.3 becomes 0.28, and one of -0.01 becomes 0.
    inertiaVector = glm::sign(inertiaVector) * glm::max(glm::abs(inertiaVector) - Damping, 0.f);
    // A spring by a share of the overshoot never reaches zero in floats, so a trace of it counts as rest.
    enableInertia = glm::length(inertiaVector) >= kRestingSpeed || glm::length(spring) >= kRestingSpeed;
}

void MapCamera::On_TouchStart(const Gesture& gesture) {
    // Touching an object stops the glide at once; a touch on nothing lets it run on.
    if (gesture.pickedObject) {
        enableInertia = false;
        inertiaVector = Vector3(0);
    }
    RaiseBeginning(*onTouchStart, gesture);
    TellTriggers(gesture, EventTrigger::Notice::PointerDown);
}

void MapCamera::On_TouchUp(const Gesture& gesture) {
    Raise(*onTouchUp, gesture);
    TellTriggers(gesture, EventTrigger::Notice::PointerUp);
}

void MapCamera::On_Tap(const Gesture& gesture) { Raise(*onClickObject, gesture); }

// Finds the floor units per 100 pixels, once for the whole drag. With size 8 on a screen 1920
// high, that is 8 / 9.6 = 0.8333, so half the screen's height, 960 pixels, stands for 8 units.
void MapCamera::On_DragStart(const Gesture& gesture) {
    // A camera fills the screen, so that its pixel height is the screen's.
    cameraScale = OrthographicSize() / (static_cast<float>(engine::Screen::Height()) / 100 * 0.5f);
    RaiseBeginning(*onDragStart, gesture);
    TellTriggers(gesture, EventTrigger::Notice::BeginDrag);
}

void MapCamera::On_Drag(const Gesture& gesture) {
    // With more fingers down the movement belongs to a pinch, and following it as well would shift
    // the map while it is zoomed.
    if (gesture.touchCount > 1) return;
    // Negative, because the camera moves against the finger for the map to move with it. With a
    // `cameraScale` of 0.8333, 12 pixels to the right move the target by -0.1 in x. The vertical
    // part is multiplied by `dragAdjust`, to make up for the tilted floor.
    const Vector3 step =
        -0.01f * cameraScale * Vector3(gesture.deltaPosition.x, 0, gesture.deltaPosition.y * dragAdjust);
    // The latest step becomes the speed of the glide after release. The limit applies to each axis
    // and to the glide alone; the drag itself takes the full step.
    inertiaVector = glm::min(glm::max(step, -MaxInertia), MaxInertia);
    // Held to the wider `camBorder`, not to `camRange`, so that a drag can pull past the range and
    // `Glide` can spring it back.
    target->SetLocalPosition(ClampTo(camBorderSize, YOffset, target->LocalPosition() + step));
    core::EventsExtension::SafeInvoke(CameraEvents::OnMainCameraDraggingEvent, gesture);
}

void MapCamera::On_DragEnd(const Gesture& gesture) {
    Raise(*onDragEnd, gesture);
    // Needed even without any speed left, since `Glide` is also what brings a target dragged past
    // `camRange` back.
    enableInertia = true;
}

void MapCamera::On_Pinch(const Gesture& gesture) {
    // A positive `deltaPinch` makes the size smaller and so zooms in: from 8, a pinch of 20 with a
    // `Zooming` of 0.05 gives 7.
    if (!IsBigmapNew) SetOrthographicLimitSize(OrthographicSize() - gesture.deltaPinch * Zooming);
}

void MapCamera::On_PinchEnd(const Gesture&) {
    // Pinching sets the size without touching the borders, so they are brought up to date here. A
    // zoom that follows does so again at its end, through `SetCanControl`.
    refreshBorder();
    const float settled = Clamp(OrthographicSize(), ZoomRang.x, ZoomRang.y);
    // An exact comparison will do, as clamping returns a size within the range unchanged, and then
    // no tween is started.
    if (settled != OrthographicSize()) SetOrthographicSize(settled, kZoomSettleSeconds);
}

// Outside the map scene the touches pick through the scene's main camera, and this component's own
// is not enabled. The handlers come from the same table, so `MapCamera::OnDisable` can take them
// off in either case.
void StoryEditorCamera::OnEnable() {
    if (engine::Scenes::Active().Name() == core::SceneName::MapScene) return MapCamera::OnEnable();
    PickThrough(engine::Camera::Main());
    for (const auto& [kind, handler] : Handlers()) TouchGestures::Instance()->On(kind).Add(handler);
    refreshBorder();
}

// Prefers a test root to an ordinary one. The root found must also carry a `MapViewConfig`;
// without a root, the camera keeps its settings.
void StoryEditorCamera::SetUpBefore() {
    const std::vector<Ref<engine::SceneObject>> roots = engine::Scenes::Active().Roots();
    m_MapRoot = FirstCarrying<TestBigMapRoot>(roots);
    if (!m_MapRoot) m_MapRoot = FirstCarrying<MapViewRoot>(roots);
    if (m_MapRoot) BeforeSetData(*this, *m_MapRoot->GetComponent<MapViewConfig>());
}

void StoryEditorCamera::BeforeSetData(MapCamera& camera, const MapViewConfig& configuration) {
    // The zero durations here and for the size set both at once, so that no tween is left running
    // over the new settings. The shrunken areas follow the new ones at the next `refreshBorder`.
    camera.SetTargetLocal(configuration.camPos, 0);
    camera.Zooming = configuration.dragSpeed;
    camera.ZoomRang = configuration.zoomRange;
    camera.ZoomBorder = configuration.zoomBorder;
    camera.camRange = configuration.camRange;
    camera.camBorder = configuration.camBorder;
    camera.SetOrthographicSize(configuration.camSize, 0);
}

// The reverse of `BeforeSetData`, for a root that `SetUpBefore` has found.
void StoryEditorCamera::SetUp() {
    MapViewConfig& config = *m_MapRoot->GetComponent<MapViewConfig>();
    // Despite its name, `dragSpeed` carries the pinch factor; how fast a drag moves comes from
    // `cameraScale`.
    config.dragSpeed = Zooming;
    config.camPos = target->LocalPosition();
    // In the units that `SetOrthographicSize` takes, which is how the area manager gives it back: the lens's own size
    // differs from it by `screenAdjust`, and the root's size would grow or shrink by that at every round.
    config.camSize = OrthographicSize();
    config.zoomRange = ZoomRang;
    config.zoomBorder = ZoomBorder;
    config.camRange = camRange;
    config.camBorder = camBorder;
    m_MapRoot->SetActive(false);
}

// Scripts know the members by these strings, odd spellings included, so a string has to stay when
// its member is renamed.
void DescribeMapCamera(TypeRegistry& types) {
    auto config = types.Class<MapViewConfig, engine::Behaviour>("MapViewConfig");
    config.Property("camRange", &MapViewConfig::camRange).Stored();
    config.Property("camBorder", &MapViewConfig::camBorder).Stored();
    config.Property("camPos", &MapViewConfig::camPos).Stored();
    config.Property("camRotation", &MapViewConfig::camRotation).Stored();
    config.Property("camSize", &MapViewConfig::camSize).Stored();
    config.Property("dragSpeed", &MapViewConfig::dragSpeed).Stored();
    config.Property("zoomRange", &MapViewConfig::zoomRange).Stored();
    config.Property("zoomBorder", &MapViewConfig::zoomBorder).Stored();
    config.Property("customCamera", &MapViewConfig::customCamera).Stored();
    config.Property("customTarget", &MapViewConfig::customTarget).Stored();

    types.CallbackParameters<MC_TouchEvent::Listener>({"picked", "position"});
    types.Class<MC_TouchEvent>("MC_TouchEvent")
        .Method("AddListener", &MC_TouchEvent::AddListener, {"listener"})
        .Method("RemoveListener", &MC_TouchEvent::RemoveListener, {"listener"})
        .Method("RemoveAllListeners", &MC_TouchEvent::RemoveAllListeners)
        .Method("Invoke", &MC_TouchEvent::Invoke, {"picked", "position"});

    auto view = types.Class<MapCamera, engine::Behaviour>("MapCamera");
    view.Property("camera", &MapCamera::camera).Stored();
    view.Property("target", &MapCamera::target).Stored();
    view.Property("m_MapRoot", &MapCamera::m_MapRoot).Stored();
    view.Field("halloweenMask", &MapCamera::halloweenMask);
    view.Field("IsSettingBigMapNew", &MapCamera::IsSettingBigMapNew);
    view.Field("HandleSpeed", &MapCamera::HandleSpeed);
    view.Property("camRange", &MapCamera::camRange).Stored();
    view.Property("camBorder", &MapCamera::camBorder).Stored();
    view.Property("ZoomRang", &MapCamera::ZoomRang).Stored();
    view.Property("ZoomBorder", &MapCamera::ZoomBorder).Stored();
    view.Property("Zooming", &MapCamera::Zooming).Stored();
    // `canControl` is bound to its setter, so that an assignment from a script recomputes the
    // borders too, while `EnableInertia` writes straight to the field. `OrthographicSize` is given
    // a getter alone; a script changes the size through the methods.
    view.Field("Damping", &MapCamera::Damping)
        .Field("Springback", &MapCamera::Springback)
        .Field("MaxInertia", &MapCamera::MaxInertia)
        .Property("canControl", &MapCamera::CanControl, &MapCamera::SetCanControl)
        .Property("EnableInertia", &MapCamera::enableInertia)
        .Property("IsLockAutoMove", &MapCamera::IsLockAutoMove)
        .Property("OrthographicSize", &MapCamera::OrthographicSize)
        .Property("TargetOrthographicSize", &MapCamera::TargetOrthographicSize)
        .Property("DefaultOrthographicSize", &MapCamera::DefaultOrthographicSize)
        .Method("SetOrthographicSize", &MapCamera::SetOrthographicSize, {"size", "duration", "canContrl"}, {true})
        .Method("SetOrthographicLimitSize", &MapCamera::SetOrthographicLimitSize, {"size"})
        .Method("LookAtPos",
                [](MapCamera& self, float x, float y, float z, float duration) {
                    // Scripts hand over three numbers, which are gathered here into the vector
                    // that native callers pass.
                    self.LookAtPos({x, y, z}, duration);
                },
                {"x", "y", "z", "duration"})
        .Method("SetTargetLocal",
                [](MapCamera& self, float x, float y, float z, float duration) {
                    self.SetTargetLocal({x, y, z}, duration);
                },
                {"x", "y", "z", "duration"})
        .Property("CurCamera", [](MapCamera& self) { return self.camera; })
        .Property("targetPosition", [](MapCamera& self) { return self.target->Position(); })
        .Property("targetLocalPos", [](MapCamera& self) { return self.target->LocalPosition(); })
        .Property("cameraPosition", [](MapCamera& self) { return self.camera->GetTransform().Position(); })
        .Property("cameraLocalPosition", [](MapCamera& self) { return self.camera->GetTransform().LocalPosition(); })
        .Method("GetCameraFowardDir", [](MapCamera& self) { return self.camera->GetTransform().Forward(); })
        .Method("GetCameraRightDir", [](MapCamera& self) { return self.camera->GetTransform().Right(); })
        .Method("WorldToScreenPoint", [](MapCamera& self, Vector3 at) { return self.camera->WorldToScreenPoint(at); },
                {"at"})
        .Method("WorldToViewportPoint",
                [](MapCamera& self, Vector3 at) { return self.camera->WorldToViewportPoint(at); }, {"at"})
        .Property("IsGuide", &MapCamera::IsGuide)
        .Method("refreshBorder", &MapCamera::refreshBorder)
        .Property("onClickObject", [](MapCamera& self) { return self.onClickObject; })
        .Property("onTouchStart", [](MapCamera& self) { return self.onTouchStart; })
        .Property("onTouchUp", [](MapCamera& self) { return self.onTouchUp; })
        .Property("onDragStart", [](MapCamera& self) { return self.onDragStart; })
        .Property("onDragEnd", [](MapCamera& self) { return self.onDragEnd; });
    types.NativeClass<StoryEditorCamera, MapCamera>("StoryEditorCamera");
    types.NativeClass<SwitchCamera, engine::Behaviour>("SwitchCamera");
}

}  // namespace brannock::map
