#include "map/view/furniture.h"

#include "base/reflection/type_registry.h"
#include "core/events/game_events.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "framework/resource_component.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/house/map_manager.h"
#include "map/selection/selected_effect.h"
#include "map/selection/selector.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;

// A slot without a template for this index shows nothing until its object is built.
constexpr int kNotBuilt = -1;

void FadeIn(SceneObject& skin, float seconds) {
    for (const Ref<SpriteRenderer>& sprite : skin.GetComponentsInChildren<SpriteRenderer>()) {
        const Color color = sprite->GetColor();
        sprite->SetColor(color.WithAlpha(0));
        TweenProperty(*sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, color.WithAlpha(1), seconds);
    }
}

float LengthOfClipsNamed(const engine::Animator& animator, const std::string& part) {
    if (!animator.Controller()) return 0;
    float seconds = 0;
    for (const Ref<engine::AnimationClip>& clip : animator.Controller()->Clips()) {
        if (clip->Name().find(part) != std::string::npos) seconds += clip->Length();
    }
    return seconds;
}

Ref<LongPressProBar> PressBar() { return MapManager::isInMap() ? MapManager::ViewRoot()->m_longPressProBar : nullptr; }

}  // namespace

void MapViewObject::SetSkin(int index, const Action& loadSuccess) { Ask({index, std::nullopt}, loadSuccess); }

void MapViewObject::TestSetSkin(int index, float fadeTime) { Ask({index, fadeTime}, nullptr); }

void MapViewObject::Ask(const Request& request, const Action& onDone) {
    m_request = request;
    if (m_skin && m_skinIndex == request.index) {
        ShowSkin();
        return onDone.CallIfSet();
    }
    const auto arrive = [self = Ref(this), index = request.index, onDone](const Ref<engine::EngineObject>& asset) {
        if (self) Guarded([&] { self->OnSkinLoaded(index, asset.As<SceneObject>()); });
        onDone.CallIfSet();
    };
    const std::optional<std::string> path = GetSkinPath(request.index);
    if (!path) return arrive(nullptr);
    core::BrannockGameClient::Resource->LoadAsset(
        fmt::format("{}{}.prefab", MapConst::OrchelMapPath, *path), &TypeOf<SceneObject>(),
        {.onSuccess = [arrive](auto&, const auto& asset, float, auto&) { arrive(asset); },
         .onFailure = [arrive](auto&&...) { arrive(nullptr); }});
}

std::optional<std::string> MapViewObject::GetSkinPath(int index) const {
    const std::string roomId = MapConfig::instance().GetRoomByObjId(ObjId);
    if (roomId.empty()) Log::Error("找不到{} 所属房间信息", ObjId);
    const tables::ConfMapRoom::Record room = roomId.empty() ? nullptr : tables::ConfMapRoom::Get(roomId);
    if (!room) return std::nullopt;
    if (room->IsNewAnimal) return fmt::format("NewMapRooms/MapRootPrefabs/{0}/{1}/{2}_{1}", roomId, index, ObjId);
    const std::string area = MapConfig::instance().GetAreaNameByRoomName(roomId).value_or("");
    return fmt::format("MapStatics/{}/{}/{}_{}", area, roomId, ObjId, index);
}

void MapViewObject::OnSkinLoaded(int index, const Ref<SceneObject>& skinTemplate) {
    if (!m_request || m_request->index != index) return;
    if (skinTemplate || index == kNotBuilt) DestroySkin();
    if (!skinTemplate) {
        m_request.reset();
        return ReCheckCommonColliders();
    }
    m_skin = engine::InstantiateUnmarked(*skinTemplate, SkinParentTrans ? SkinParentTrans : GetTransform());
    m_skinIndex = index;
    ShowSkin();
    if (m_isBlinking) MapObjectSeletedEffect::Selected(*m_skin);
}

void MapViewObject::ShowSkin() {
    const Request request = *std::exchange(m_request, std::nullopt);
    m_skin->SetActive(true);
    if (request.fadeTime) FadeIn(*m_skin, *request.fadeTime);
    ReCheckCommonColliders();
}

void MapViewObject::DestroySkin() {
    const Ref<SceneObject> skin = std::exchange(m_skin, nullptr);
    if (!skin) return;
    core::GameEvents::MapEvents::OnDeactiveRoomSkinEvent(core::FurnitureSkinType::SKINTYPE_STATIC, skin);
    skin->SetActive(false);
    engine::Destroy(skin);
}

void MapViewObject::Destroy() {
    m_request.reset();
    m_isBlinking = false;
    DestroySkin();
    ReCheckCommonColliders();
    if (const Ref<LongPressProBar> bar = PressBar(); bar && bar->IsExist()) bar->OnClose();
}

// Not by the hierarchy: furniture that arrives while its area is hidden must be there to press afterwards.
void MapViewObject::ReCheckCommonColliders() {
    for (const Ref<SceneObject>& collider : CommonColliders) {
        if (collider) collider->SetActive(m_skin && m_skin->IsActiveSelf());
    }
}

Ref<engine::Animator> MapViewObject::SkinAnimator() const {
    const Ref<engine::Transform> root = m_skin->GetTransform().Find("animatorRoot");
    return root ? root->GetComponent<engine::Animator>() : nullptr;
}

void MapViewObject::PlayAnim(const std::string& animName, const Action& onFinish) {
    if (!m_skin) return;
    m_skin->SetActive(true);
    ReCheckCommonColliders();
    const Ref<engine::Animator> animator = SkinAnimator();
    if (!animator) return onFinish.CallIfSet();
    animator->Play(animName);
    if (onFinish) engine::DelayedCall(LengthOfClipsNamed(*animator, animName), onFinish);
}

void MapViewObject::BlinkMapViewObject(bool isBlink) {
    m_isBlinking = isBlink;
    if (m_skin) isBlink ? MapObjectSeletedEffect::Selected(*m_skin) : MapObjectSeletedEffect::CancelSelect(m_skin);
}

bool MapViewObject::CanSelect() const {
    return MapManager::CanSelectSkin(MapConfig::instance().GetSkinByObjectKey(ObjId));
}

int MapViewObject::SelectCurrentSkin() {
    if (!m_skin) return -1;
    if (const Ref<engine::Animator> animator = SkinAnimator()) animator->Play("click");
    if (!CanSelect() && tables::ConfMapObj::Get(ObjId)->SkinType == "Normal") return -1;
    PressBar()->PlaceUnderPointer();
    return m_skinIndex;
}

float MapViewObject::ShakeStrength() const {
    if (const tables::ConfMapObj::Record row = tables::ConfMapObj::Get(ObjId)) return row->ShakeStrength;
    core::DebugUtil::LogError("没找到map obj " + ObjId);
    return 0;
}

std::string MapViewObject::OwnerRoomID() const {
    std::string roomId = MapConfig::instance().GetRoomByObjId(ObjId);
    if (roomId.empty()) Log::Warning("can't find object :{} roomID", ObjId);
    return roomId;
}

void DescribeFurniture(TypeRegistry& types) {
    types.Class<MapViewObject, MapView>("MapViewObject")
        .Property("ObjId", &MapViewObject::ObjId)
        .Stored()
        .Field("SkinParentTrans", &MapViewObject::SkinParentTrans)
        .Field("CommonColliders", &MapViewObject::CommonColliders)
        .Property("SkinObject", &MapViewObject::SkinObject)
        .Property("SkinIndex", &MapViewObject::SkinIndex)
        .Property("ShakeStrength", &MapViewObject::ShakeStrength)
        .Property("OwnerRoomID", &MapViewObject::OwnerRoomID)
        .Method("CanSelect", &MapViewObject::CanSelect);
}

}  // namespace brannock::map
