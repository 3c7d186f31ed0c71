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

constexpr float kEmptyBarHeight = 0.00001f;
// Units a second.
constexpr float kBarSpeed = 2;
// Pixels in one frame.
constexpr float kDragDistance = 20;
constexpr float kLookSeconds = 1;

}  // namespace

Ref<OpenSetSkinUIEventArgs> OpenSetSkinUIEventArgs::Create(const std::string& mapObjId, int skinId,
                                                           const std::string& openType) {
    const auto record = framework::ReferencePool::Acquire<OpenSetSkinUIEventArgs>();
    record->MapObjID = mapObjId;
    record->SkinID = skinId;
    record->OpenType = openType;
    record->isInUse = true;
    return record;
}

engine::SpriteRenderer& LongPressProBar::Bar() const { return *GetComponent<engine::SpriteRenderer>(); }

Vector2 LongPressProBar::FullSize() const {
    return Bar().GetSprite()->GetRect().Size() / engine::Sprite::kDefaultPixelsPerUnit;
}

void LongPressProBar::PlaceUnderPointer() {
    GetTransform().SetPosition(
        MapManager::mapCamera()->ScreenToWorldPoint({engine::Input::PrimaryPointer().position, 0}));
}

void LongPressProBar::SetPro(float amount) {
    m_isExist = true;
    Bar().SetSize({FullSize().x, std::min(Bar().Size().y + amount, FullSize().y)});
}

void LongPressProBar::OnClose() {
    m_isExist = false;
    Bar().SetSize({FullSize().x, kEmptyBarHeight});
}

void MapObjectSelector::Enable(bool isEnabled) {
    const Ref<engine::Camera> camera = MapManager::mapCamera();
    if (isEnabled && !(camera && camera->IsActiveAndEnabled())) return;
    m_isMainCutscenePlaying = false;
    CancleSelect();
    if (std::exchange(m_isListening, isEnabled) != isEnabled) Listen(isEnabled);
}

void MapObjectSelector::Listen(bool isListening) {
    using Bus = framework::EventComponent;
    using Input = core::InputComponent;
    // At the end of the process these may have gone first.
    if (!Client::Event || !Client::Input) return;

    const auto onEvent = std::bind_front(isListening ? &Bus::Subscribe : &Bus::Unsubscribe, Client::Event.Get());
    onEvent(core::HotFixBridgeEvents::PLAY_CUTSCENE_START_EVENT,
            framework::EventHandler(this, &MapObjectSelector::MainCutSceneSTART));
    onEvent(core::HotFixBridgeEvents::PLAY_CUTSCENE_END_EVENT,
            framework::EventHandler(this, &MapObjectSelector::MainCutSceneEND));

    const auto onTouch = [&](auto add, auto remove, auto handler) {
        std::invoke(isListening ? add : remove, *Client::Input, Input::Listener(this, handler));
    };
    onTouch(&Input::AddOnTouchStartCallback, &Input::RemoveOnTouchStartCallback, &MapObjectSelector::TouchStart);
    onTouch(&Input::AddOnTouchDownCallback, &Input::RemoveOnTouchDownCallback, &MapObjectSelector::TouchingHandler);
    onTouch(&Input::AddOnDragCallback, &Input::RemoveOnDragCallback, &MapObjectSelector::OnDrag);
    onTouch(&Input::AddOnSimpleTapCallback, &Input::RemoveOnSimpleTapCallback, &MapObjectSelector::OnTouchUp);
}

// The selectors of the hidden areas hear every touch too.
Ref<MapViewObject> MapObjectSelector::GetSelectedMapViewObject(const engine::Gesture& gesture) const {
    const Ref<engine::SceneObject>& picked = gesture.pickedObject;
    if (!picked || !picked->GetTransform().IsChildOf(*m_root)) return nullptr;
    return picked->GetComponentInParent<MapViewObject>();
}

void MapObjectSelector::TouchStart(const engine::Gesture& gesture) {
    if (MapManager::IsInViewModel || m_isMainCutscenePlaying || !MapManager::isInMap()) return;
    const Ref<MapViewObject> slot = GetSelectedMapViewObject(gesture);
    if (!slot || !slot->CanSelect()) return;
    m_press = {.slot = slot, .bar = MapManager::ViewRoot()->m_longPressProBar};
    slot->SelectCurrentSkin();
    m_press->bar->PlaceUnderPointer();
}

void MapObjectSelector::OnDrag(const engine::Gesture& gesture) {
    if (glm::length(gesture.deltaPosition) > kDragDistance) CancleSelect();
}

void MapObjectSelector::TouchingHandler(const engine::Gesture& gesture) {
    if (!m_press) return;
    if (gesture.touchCount > 1 || GetSelectedMapViewObject(gesture) != m_press->slot) return CancleSelect();
    if (m_press->seconds >= CONFIRM_SELECTED_TIME) return ComfirmSelectMapViewObject();
    m_press->bar->SetPro(kBarSpeed * engine::Time::Delta());
    m_press->seconds += engine::Time::Delta();
}

void MapObjectSelector::ComfirmSelectMapViewObject() {
    const Ref<MapViewObject> slot = m_press->slot;
    CancleSelect();
    if (!slot->CanSelect()) return;
    const int skinId = MapConfig::instance().GetSkinByObjectKey(slot->ObjId);
    Client::Event->Fire(this, OpenSetSkinUIEventArgs::Create(slot->ObjId, skinId, ""));
    MapManager::LookSkin(data::DataTransfer::SkinStyleId(skinId, 0), kLookSeconds);
}

void MapObjectSelector::CancleSelect() {
    if (const auto press = std::exchange(m_press, std::nullopt); press && press->bar) press->bar->OnClose();
}

void DescribeSelector(TypeRegistry& types) {
    using Args = OpenSetSkinUIEventArgs;
    types.Class<Args, framework::GameEventArgs>("OpenSetSkinUIEventArgs")
        .StaticProperty("EventId", &Args::EventId)
        .Static("Create", [](const std::string& mapObjId, int skinId) { return Args::Create(mapObjId, skinId, ""); })
        .Static("Create", [](int skinId, const std::string& openType) { return Args::Create("", skinId, openType); })
        .Property("SkinID", &Args::SkinID)
        .Property("MapObjID", &Args::MapObjID)
        .Property("OpenType", &Args::OpenType)
        .Property("Data", [](Args& self) { return self.isInUse ? Ref<Args>(self) : nullptr; })
        .Method("Clear", &Args::Clear);
    types.Class<LongPressProBar, engine::Behaviour>("LongPressProBar")
        .Property("IsExist", &LongPressProBar::IsExist)
        .Property("MAXProBarLength", [](LongPressProBar& self) { return self.FullSize().y; })
        .Method("SetPosition",
                [](LongPressProBar& self, float x, float y, float z) {
                    self.GetTransform().SetPosition({x, y, z});
                })
        .Method("SetPro", &LongPressProBar::SetPro)
        .Method("OnClose", &LongPressProBar::OnClose);
}

}  // namespace brannock::map
