/*
 * Keeps track of the houses on the big map, finds the one nearest the middle of the screen and
 * drives the area markers. Each house registers itself on `Start` under its id with the shared
 * `MapHouseManager`, which holds a list to walk through and a dictionary to look up by id. Scripts
 * switch a house's look through that manager. `CalculateEnterRoomId` measures the listed houses
 * and returns an id, and `EnterHouse` only fires an event with the id it is given, so the two are
 * joined by their caller.
 */
#include "map/view/big_map.h"

#include <numbers>

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/scenes/scene_manager.h"
#include "core/scripting/script_events.h"
#include "engine/application.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "tables/characters.h"
#include "tables/house.h"
#include "ui/bubbles/scene_bubbles.h"

namespace brannock::map {
namespace {

constexpr float kSignRise = 20, kSignJumpPower = 0.3f, kSignJumpSeconds = 0.5f;
constexpr float kSpriteScale = 1.68f;
// In pixels.
constexpr float kFarthestHouse = 9999;

// What scripts see of a marker's `clickEvent`.
class AreaBlockClickEvent : public Object {
public:
    explicit AreaBlockClickEvent(const Ref<AreaBlock>& block) : m_block(block) {}

    void AddListener(const Delegate<void(int)>& listener) { Require(m_block).clickEvent.Add(listener); }
    void RemoveListener(const Delegate<void(int)>& listener) { Require(m_block).clickEvent.Remove(listener); }

private:
    // Scripts get a new wrapper at each read of `clickEvent`, so the listeners live on the block;
    // one added through one wrapper can be removed through another.
    Ref<AreaBlock> m_block;
};

}  // namespace

int MapHouse::GetHouseId() {
    // -1 means the id is not known yet. It is then read from the table row of the bubble on the
    // same object, which must be there, and kept. An `areaID` set beforehand skips the lookup.
    if (areaID == -1) areaID = tables::ConfBubble::Get(GetComponent<ui::Bubble_Universal>()->bubbleID)->areaID;
    return areaID;
}

void MapHouse::RegisterToManager() { MapHouseManager::Instance().RegisterHouesData(*this); }

void MapHouse::Start() {
    // Comes before the check below, so that a house without two looks can still be found and
    // measured.
    RegisterToManager();
    if (!trs_houses) return;
    // Only the first child's name is tested. With `A_Con` and `A` the first is the old house; with
    // `A` and `A_Con` the second is. If neither name has `_Con`, the second counts as old. Two
    // children are needed either way.
    const bool isFirstOld = trs_houses->GetChild(0).Name().find("_Con") != std::string::npos;
    oldHouse = trs_houses->GetChild(isFirstOld ? 0 : 1);
    newHouse = trs_houses->GetChild(isFirstOld ? 1 : 0);
}

void MapHouse::ChangeHouseState(MapHouseStateType state) {
    using enum MapHouseStateType;
    // `None` leaves the look as it is. For the other two states `Start` must have run, since it
    // finds both children.
    if (!trs_houses || (state != old_house && state != new_house)) return;
    oldHouse->GetSceneObject().SetActive(state == old_house);
    newHouse->GetSceneObject().SetActive(state == new_house);
}

void MapHouseManager::RegisterHouesData(IMapHouse& house) {
    const int id = house.GetHouseId();
    // Drops destroyed houses along with one of the same id, so registering house 7 again leaves a
    // single 7 in the list. The null test must come first, as the id is asked of the house itself.
    std::erase_if(*houses, [id](const Ref<IMapHouse>& known) { return !known || known->GetHouseId() == id; });
    houses->push_back(house);
    confid_houseData->Set(id, house);
}

const Ref<List<Ref<IMapHouse>>>& MapHouseManager::HouseData() const {
    // Clears destroyed houses out of the shared list although the method is const; callers receive
    // that same list, not a copy.
    std::erase_if(*houses, [](const Ref<IMapHouse>& house) { return !house; });
    return houses;
}

Ref<IMapHouse> MapHouseManager::GetHouseDataBaseConfId(int id) const {
    const Ref<IMapHouse> house = confid_houseData->ValueOr(id);
    // The dictionary is not cleared of destroyed houses. A reference to one tests false without
    // being empty, so a plain null is returned in its place.
    return house ? house : nullptr;
}

void MapHouseManager::ChangeHouseState(int houseID, MapHouseStateType state) {
    if (const Ref<IMapHouse> house = GetHouseDataBaseConfId(houseID)) house->ChangeHouseState(state);
}

void AreaBlock::Awake() {
    // Every button found below the marker leads to the same `onClick`. The search runs before
    // `signCon` is hidden, as it takes in active objects only.
    for (const auto& button : GetSceneObject().GetComponentsInChildren<engine::Button>())
        button->onClick.Add({this, &AreaBlock::onClick});
    signCon->SetActive(false);
    currentSign->SetActive(false);
    areaSign->SetActive(true);
}

void AreaBlock::setActive(bool isActive) {
    // Either the sign or the lock is shown, never both. Until the first call `Awake` has hidden
    // the sign and left the lock as the scene has it.
    signCon->SetActive(isActive);
    signLock->SetActive(!isActive);
}

void AreaBlock::setCurrent(bool isCurrent) {
    currentSign->SetActive(isCurrent);
    areaSign->SetActive(!isCurrent);
    const Ref<engine::Transform> sign = signCon->GetTransform();
    // Brings back a sign that a bounce had left in mid-air, so one that is no longer current rests
    // at its origin.
    sign->SetLocalPosition(Vector3(0));
    // Also when current: a bounce left running would be joined by another at each call, both moving the sign.
    engine::KillTweens(*sign);
    if (!isCurrent) return;
    const auto jump = [sign](float t) {
        // Halfway, at t = 0.5, the height is 10 + 0.3 = 10.3; at t = 1 the sine is 0 and it is 20.
        // The yoyo loop then runs the same path back down.
        sign->SetLocalPosition(kUp * (kSignRise * t + kSignJumpPower * std::sin(std::numbers::pi_v<float> * t)));
    };
    // The target ties the tween to the sign; `KillTweens` finds it by that, here and in
    // `RestSign`.
    engine::Tween::Start(kSignJumpSeconds, jump)
        .SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo)
        .SetTarget(sign);
}

void AreaBlock::RestSign() {
    // Ends the endless bounce but leaves the choice between `currentSign` and `areaSign` alone.
    // Only `setCurrent(true)` starts it again.
    engine::KillTweens(signCon->GetTransform());
    signCon->GetTransform().SetLocalPosition(Vector3(0));
}

void AutoAdjustSceneScale::SetSpriteRendererScale() {
    for (const auto& sprite : GetSceneObject().GetComponentsInChildren<engine::SpriteRenderer>()) {
        // The scale is set, not multiplied, so a second call changes nothing more. Tiled sprites
        // are left out, since scaling would enlarge their tiles too.
        if (sprite->GetDrawMode() != engine::SpriteRenderer::DrawMode::Tiled)
            sprite->GetTransform().SetLocalScale(Vector3(kSpriteScale));
    }
}

void CameraSceneMapManager::SetObserveState(bool isObserving) {
    isInObserveState = isObserving;
    // Built anew at each call, so removal relies on listeners being equal when object and method
    // are the same.
    const core::InputComponent::Listener onPinch{this, &CameraSceneMapManager::OnPointUp};
    isObserving ? core::BrannockGameClient::Input->AddOnPinchCallBack(onPinch)
                : core::BrannockGameClient::Input->RemoveOnPinchCallBack(onPinch);
}

// A pinch chooses no house; only a missing area row is reported.
void CameraSceneMapManager::OnPointUp(const engine::Gesture& /*gesture*/) {
    const int area = core::ReSceneManager::Instance().ActiveSceneConfId;
    if (isInObserveState && area != -1) tables::ConfArea::Get(area);
}

void CameraSceneMapManager::EnterHouse(int houseId) {
    core::FireScriptEvent(core::HotFixBridgeEvents::BIGMAP_CHANGE_SCENE, std::to_string(houseId), this);
}

int CameraSceneMapManager::CalculateEnterRoomId() const {
    const Vector2 middle(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
    float least = kFarthestHouse;
    // Stays the answer when no house is registered, or when none is nearer than `kFarthestHouse`.
    int nearest = -1;
    for (const Ref<IMapHouse>& house : *MapHouseManager::Instance().HouseData()) {
        // Only x and y are kept, so a house's depth plays no part in the distance.
        const Vector2 onScreen = engine::Camera::Main()->WorldToScreenPoint(house->GetTransformPos());
        const float distance = glm::distance(onScreen, middle);
        // With distances of 300, 120 and 120 the second house is chosen: an equal distance does
        // not replace an earlier one.
        if (distance < least) {
            least = distance;
            nearest = house->GetHouseId();
        }
    }
    return nearest;
}

void DescribeBigMap(TypeRegistry& types) {
    using enum MapHouseStateType;
    types.Enum<MapHouseStateType>("MapHouseStateType",
                                  {{"None", None}, {"old_house", old_house}, {"new_house", new_house}});
    types.Class<TestBigMapRoot, AreaRoot>("TestBigMapRoot");
    types.Class<IMapHouse, engine::Behaviour>("IMapHouse")
        .Method("GetHouseId", &IMapHouse::GetHouseId)
        .Method("RegisterToManager", &IMapHouse::RegisterToManager)
        .Method("GetTransformPos", &IMapHouse::GetTransformPos)
        .Method("ChangeHouseState", &IMapHouse::ChangeHouseState, {"state"});
    types.Class<MapHouse, IMapHouse>("MapHouse")
        .Field("areaID", &MapHouse::areaID)
        .Field("trs_houses", &MapHouse::trs_houses)
        .Property("mapHouseStateType", &MapHouse::mapHouseStateType);
    types.Class<MapHouseManager>("MapHouseManager")
        .StaticProperty("Instance", &MapHouseManager::Instance)
        .Property("HouseData", &MapHouseManager::HouseData)
        .Method("RegisterHouesData", &MapHouseManager::RegisterHouesData, {"house"})
        .Method("GetHouseDataBaseConfId", &MapHouseManager::GetHouseDataBaseConfId, {"id"})
        .Method("ChangeHouseState", &MapHouseManager::ChangeHouseState, {"houseID", "state"});
    types.Class<AreaBlockClickEvent>("AreaBlockClickEvent")
        .Method("AddListener", &AreaBlockClickEvent::AddListener, {"listener"})
        .Method("RemoveListener", &AreaBlockClickEvent::RemoveListener, {"listener"});
    types.Class<AreaBlock, engine::Behaviour>("AreaBlock")
        .Field("areaID", &AreaBlock::areaID)
        .Field("signCon", &AreaBlock::signCon)
        .Field("signLock", &AreaBlock::signLock)
        .Field("currentSign", &AreaBlock::currentSign)
        .Field("areaSign", &AreaBlock::areaSign)
        .Property("clickEvent", [](AreaBlock& self) { return MakeRef<AreaBlockClickEvent>(Ref(&self)); })
        .Method("setActive", &AreaBlock::setActive, {"pActive"})
        .Method("setCurrent", &AreaBlock::setCurrent, {"pIsCurrent"})
        .Method("onClick", &AreaBlock::onClick);
    types.NativeClass<AutoAdjustSceneScale, engine::Behaviour>("AutoAdjustSceneScale");

    using Chooser = CameraSceneMapManager;
    // Writing `isInObserveState` from a script moves only the flag; `SetObserveState` also adds or
    // removes the pinch listener. `mainCamera` is looked up at each read, so it follows a change
    // of camera.
    types.Class<Chooser>("CameraSceneMapManager")
        .StaticProperty("Instance", &Chooser::Instance)
        .Property("mainCamera", [](Chooser&) { return engine::Camera::Main(); })
        .Property("isInObserveState", &Chooser::isInObserveState)
        .Method("SetObserveState", &Chooser::SetObserveState, {"isObserving"})
        .Method("OnPointUp", &Chooser::OnPointUp, {"gesture"})
        .Method("EnterHouse", &Chooser::EnterHouse, {"houseId"})
        .Method("CalculateEnterRoomId", &Chooser::CalculateEnterRoomId)
        // Scripts in the field still call these.
        .Method("Init", [](Chooser&) {})
        .Method("IsPointReasonable", [](Chooser&, const Ref<IMapHouse>&, float /*length*/) { return true; },
                {"house", "length"});
}

}  // namespace brannock::map
