/*
 * Turns a long press on furniture into a request for the skin dialog. A selector hears the start
 * of a touch, finds the furniture under it and hands it to its `SelectionMapObjectInfo`, which
 * listens to the finger from then on. While the finger rests on the same object, time adds up and
 * the bar of the view root grows; when the time is reached, a pooled event is fired and the camera
 * moves to the skin. A second finger, leaving the object or lifting the finger ends the press, and
 * a drag keeps it from being confirmed.
 */
#include "map/selection/selector.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/scripting/script_event_ids.h"
#include "data/player/data_transfer.h"
#include "engine/frame.h"
#include "engine/render/renderer.h"
#include "map/house/map_config.h"
#include "map/house/map_manager.h"
#include "map/view/furniture.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

using Client = core::BrannockGameClient;

// The height at which the bar counts as empty; it is never set to exactly zero here.
constexpr float kEmptyBarHeight = 0.00001f;
// Units a second.
constexpr float kBarSpeed = 2;
// Pixels in one frame.
constexpr float kDragDistance = 20;
constexpr float kLookSeconds = 1;

}  // namespace

namespace {

Ref<OpenSetSkinUIEventArgs> Pooled(const std::string& mapObjId, int skinId, const std::string& openType) {
    // A pooled record can carry values from an earlier use, so the text that a caller does not
    // give is written as empty too.
    const auto record = framework::ReferencePool::Acquire<OpenSetSkinUIEventArgs>();
    record->MapObjID = mapObjId;
    record->SkinID = skinId;
    record->OpenType = openType;
    record->isInUse = true;
    return record;
}

}  // namespace

Ref<OpenSetSkinUIEventArgs> OpenSetSkinUIEventArgs::Create(const std::string& mapObjId, int skinId) {
    return Pooled(mapObjId, skinId, "");
}

Ref<OpenSetSkinUIEventArgs> OpenSetSkinUIEventArgs::Create(int skinId, const std::string& openType) {
    return Pooled("", skinId, openType);
}

void LongPressProBar::InitData() {
    isExist = false;
    pro = GetComponent<engine::SpriteRenderer>();
    // Pixels become world units, the measure in which the bar is sized and grows.
    const Vector2 size = pro->GetSprite()->GetRect().Size() / engine::Sprite::kDefaultPixelsPerUnit;
    maxSizeX = size.x;
    maxSizeY = size.y;
}

void LongPressProBar::SetPosition(float x, float y, float z) { GetTransform().SetPosition({x, y, z}); }

void LongPressProBar::PlaceUnderPointer() {
    const Vector3 point = MapManager::mapCamera()->ScreenToWorldPoint({engine::Input::PrimaryPointer().position, 0});
    SetPosition(point.x, point.y, point.z);
}

void LongPressProBar::SetPro(float amount) {
    // Marks the bar as showing, which `CancleSelect` asks before it closes it.
    isExist = true;
    const Vector2 size = pro->Size();
    if (size.y < maxSizeY) pro->SetSize({size.x, size.y + amount});
    // The last step may overshoot and is cut back: with a maximum of 3, a height of 2.99 plus 0.04
    // becomes 3, not 3.03.
    if (pro->Size().y > maxSizeY) pro->SetSize({maxSizeX, maxSizeY});
}

void LongPressProBar::OnClose() {
    // The bar is emptied and not hidden. Closing it again changes nothing.
    pro->SetSize({maxSizeX, kEmptyBarHeight});
    isExist = false;
}

void MapObjectSelector::Enable(bool isEnabled) {
    const Ref<engine::Camera> camera = MapManager::mapCamera();
    // Without an active map camera nothing changes, whether switching on or off. `Release` does
    // not depend on the camera.
    if (!(camera && camera->IsActiveAndEnabled())) return;
    // Cut-scene events are not heard while the selector is off, so the flag could be out of date.
    mMainCutsceneIsPlay = false;
    Listen(isEnabled);
}

void MapObjectSelector::Release() {
    // The press has finger listeners of its own, which `Listen` does not remove.
    m_currentSelectionMapObjectInfo->CancleSelect();
    Listen(false);
}

// Switching on twice subscribes once: the bus would keep a second copy of each handler.
void MapObjectSelector::Listen(bool isListening) {
    using Bus = framework::EventComponent;
    using Input = core::InputComponent;
    if (std::exchange(m_isListening, isListening) == isListening) return;
    // One bound call serves both directions, so the two cut-scene events cannot be added and
    // removed unevenly.
    const auto onEvent = std::bind_front(isListening ? &Bus::Subscribe : &Bus::Unsubscribe, Client::Event.Get());
    onEvent(core::HotFixBridgeEvents::PLAY_CUTSCENE_START_EVENT,
            framework::EventHandler(this, &MapObjectSelector::MainCutSceneSTART));
    onEvent(core::HotFixBridgeEvents::PLAY_CUTSCENE_END_EVENT,
            framework::EventHandler(this, &MapObjectSelector::MainCutSceneEND));
    const Input::Listener onTouchStart(this, &MapObjectSelector::TouchStart);
    isListening ? Client::Input->AddOnTouchStartCallback(onTouchStart)
                : Client::Input->RemoveOnTouchStartCallback(onTouchStart);
}

void MapObjectSelector::TouchStart(const engine::Gesture& gesture) {
    if (MapManager::IsInViewModel || mMainCutsceneIsPlay) return;
    SelectionMapObjectInfo& press = *m_currentSelectionMapObjectInfo;
    const Ref<MapViewObject> object = press.PickedMapViewObject(gesture);
    if (!object || !object->CanSelect()) return;
    // A press that was cancelled under way does not clear this itself, and an old drag would keep
    // the new press from ever being confirmed.
    press.isDragStart = false;
    press.SelectMapViewObject(*object);
}

// Needs an entered map. The bar belongs to the view root, so the selectors share it.
Ref<LongPressProBar> SelectionMapObjectInfo::MapSkinLongPressBar() { return MapManager::ViewRoot()->m_longPressProBar; }

// The selectors of the hidden areas hear every touch too. Each takes only the furniture below its own root; else one
// press would open the dialog once for each selector and fill the bar as many times as fast.
Ref<MapViewObject> SelectionMapObjectInfo::PickedMapViewObject(const engine::Gesture& gesture) const {
    const Ref<engine::SceneObject>& picked = gesture.pickedObject;
    if (!picked || !picked->GetTransform().IsChildOf(*m_root)) return nullptr;
    return MapObjectSelector::GetSelectedMapViewObject(*picked);
}

Ref<MapViewObject> MapObjectSelector::GetSelectedMapViewObject(engine::SceneObject& object) {
    // The touch may hit a part of the furniture, so the search goes up through the parents.
    return object.GetComponentInParent<MapViewObject>();
}

void SelectionMapObjectInfo::SelectMapViewObject(MapViewObject& object) {
    m_currentSelectionMapObject = object;
    touchDeltaTime = 0;
    m_currentSkinIndex = object.SelectCurrentSkin();
    MapSkinLongPressBar()->PlaceUnderPointer();
    // Comes last, because it starts the finger listeners, and these rely on the object and the
    // time set above.
    SetSelectionStatus(MapObjectSelectStatus::START_SELECT);
}

void SelectionMapObjectInfo::SetSelectionStatus(MapObjectSelectStatus status) {
    SelectionStatus = status;
    // The other states add no listeners, though `SELECTING` is set again on each touch-down call.
    if (status == MapObjectSelectStatus::START_SELECT) ListenToFinger(true);
}

void SelectionMapObjectInfo::ListenToFinger(bool isListening) {
    using Input = core::InputComponent;
    // The input component holds each listener once, so a press started again adds no second copy.
    const auto listen = [&](auto add, auto remove, auto handler) {
        std::invoke(isListening ? add : remove, *Client::Input, Input::Listener(this, handler));
    };
    listen(&Input::AddOnSimpleTapCallback, &Input::RemoveOnSimpleTapCallback, &SelectionMapObjectInfo::OnTouchUp);
    listen(&Input::AddOnTouchDownCallback, &Input::RemoveOnTouchDownCallback, &SelectionMapObjectInfo::TouchingHandler);
    listen(&Input::AddOnDragCallback, &Input::RemoveOnDragCallback, &SelectionMapObjectInfo::OnDragStartHandler);
}

void SelectionMapObjectInfo::TouchingHandler(const engine::Gesture& gesture) {
    // A finger that slides off gives null or another object, and both differ from the pressed one.
    if (gesture.touchCount > 1 || PickedMapViewObject(gesture) != m_currentSelectionMapObject) return CancleSelect();
    SetSelectionStatus(MapObjectSelectStatus::SELECTING);
    SetSelectProcess();
    // Time is added after the test, so the first call tests 0 and the threshold is noticed one
    // call after it is reached.
    touchDeltaTime += engine::Time::Delta();
}

void SelectionMapObjectInfo::SetSelectProcess() {
    // Once a drag is noted, each further call empties the bar and starts the time over, so the
    // press cannot be confirmed until the flag is cleared by a lifted finger or a new touch.
    if (isDragStart) {
        MapSkinLongPressBar()->OnClose();
        touchDeltaTime = 0;
        return;
    }
    if (SelectionStatus == MapObjectSelectStatus::SELECT_COMFIRMED) return;
    // At 2 units a second, a frame of 0.02 seconds adds 0.04 to the height.
    MapSkinLongPressBar()->SetPro(kBarSpeed * engine::Time::Delta());
    if (touchDeltaTime >= CONFIRM_SELECTED_TIME) ComfirmSelectMapViewObject();
}

void SelectionMapObjectInfo::ComfirmSelectMapViewObject() {
    // The handler is removed first, so a finger that stays down cannot confirm the same press
    // again. The tap and drag listeners remain until the press ends.
    Client::Input->RemoveOnTouchDownCallback({this, &SelectionMapObjectInfo::TouchingHandler});
    SetSelectionStatus(MapObjectSelectStatus::SELECT_COMFIRMED);
    const int skinId = MapConfig::instance().GetSkinByObjectKey(m_currentSelectionMapObject->ObjId);
    // For a group that cannot be selected no dialog opens, and the bar stays as it is until the
    // press is cancelled.
    if (!MapManager::CanSelectSkin(skinId)) return;
    MapSkinLongPressBar()->OnClose();
    Client::Event->Fire(this, OpenSetSkinUIEventArgs::Create(m_currentSelectionMapObject->ObjId, skinId));
    // The camera goes to the place of the group's index 0, whichever skin is chosen.
    MapManager::LookSkin(data::DataTransfer::SkinStyleId(skinId, 0), kLookSeconds);
    MapSkinLongPressBar()->OnClose();
}

void SelectionMapObjectInfo::CancleSelect() {
    // Works without a running press too, as when `Release` calls it.
    ListenToFinger(false);
    m_currentSelectionMapObject = nullptr;
    touchDeltaTime = 0;
    // The bar goes with the map; a finger lifted after the map was left only ends the press.
    if (!MapManager::isInMap()) return;
    if (const Ref<LongPressProBar> bar = MapSkinLongPressBar(); bar && bar->IsExist()) bar->OnClose();
}

void SelectionMapObjectInfo::OnTouchUp(const engine::Gesture&) {
    CancleSelect();
    isDragStart = false;
}

void SelectionMapObjectInfo::OnDragStartHandler(const engine::Gesture& gesture) {
    // The movement of a single frame counts, not the whole path: 25 pixels in one frame make a
    // drag, while many frames of 5 pixels do not.
    if (glm::length(gesture.deltaPosition) > kDragDistance) isDragStart = true;
}

void DescribeSelector(TypeRegistry& types) {
    using Args = OpenSetSkinUIEventArgs;
    // `Data` hands out the record itself, and only while it is marked as in use; otherwise a
    // script reads null.
    types.Class<Args, framework::GameEventArgs>("OpenSetSkinUIEventArgs")
        .StaticProperty("EventId", &Args::EventId)
        .Static("Create", Overload<const std::string&, int>(&Args::Create), {"mapObjId", "skinId"})
        .Static("Create", Overload<int, const std::string&>(&Args::Create), {"skinId", "openType"})
        .Property("SkinID", &Args::SkinID)
        .Property("MapObjID", &Args::MapObjID)
        .Property("OpenType", &Args::OpenType)
        .Property("Data", [](Args& self) { return self.isInUse ? Ref<Args>(self) : nullptr; })
        .Method("Clear", &Args::Clear);
    types.Class<LongPressProBar, engine::Behaviour>("LongPressProBar")
        .Property("IsExist", &LongPressProBar::IsExist)
        .Property("MAXProBarLength", &LongPressProBar::MAXProBarLength)
        .Method("InitData", &LongPressProBar::InitData)
        .Method("SetPosition", &LongPressProBar::SetPosition, {"x", "y", "z"})
        .Method("SetPro", &LongPressProBar::SetPro, {"amount"})
        .Method("OnClose", &LongPressProBar::OnClose);
}

}  // namespace brannock::map
