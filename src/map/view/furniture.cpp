#include "map/view/furniture.h"

#include "base/reflection/type_registry.h"
#include "core/events/game_events.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "engine/animation/animator.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "framework/resource_component.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/house/map_manager.h"
#include "map/selection/selected_effect.h"
#include "map/selection/selector.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"

namespace brannock::map {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;

// A slot without a template for this index shows nothing until its object is built.
constexpr int kNotBuilt = -1;

float LengthOfClipsNamed(const engine::Animator& animator, const std::string& part) {
    if (!animator.Controller()) return 0;
    float seconds = 0;
    for (const Ref<engine::AnimationClip>& clip : animator.Controller()->Clips()) {
        if (clip->Name().find(part) != std::string::npos) seconds += clip->Length();
    }
    return seconds;
}

Ref<engine::Animator> AnimatorOf(const SceneObject& skin) {
    const Ref<engine::Transform> root = skin.GetTransform().Find("animatorRoot");
    return root ? root->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

bool SkinDataInfo::IsSkinActive() const { return m_skin && m_skin->IsActiveSelf(); }

bool SkinDataInfo::hasActiveSkin() const { return m_skin && m_skin->IsActiveInHierarchy(); }

void SkinDataInfo::SetSkinActive(bool isActive, bool CommonCollidersActive) {
    if (m_skin) m_skin->SetActive(isActive);
    if (CommonCollidersActive) m_skinOwnerObject->ReCheckCommonColliders();
}

void SkinDataInfo::TestSetSkinActive(bool isActive, float fadeTime) {
    if (m_skin) {
        StaticObjSkinHide(*m_skin);
        m_skin->SetActive(isActive);
        StaticObj2Fade(*m_skin, 1, fadeTime);
    }
    m_skinOwnerObject->ReCheckCommonColliders();
}

void SkinDataInfo::StaticObjSkinHide(SceneObject& target) {
    for (const Ref<SpriteRenderer>& sprite : target.GetComponentsInChildren<SpriteRenderer>())
        sprite->SetColor(sprite->GetColor().WithAlpha(0));
}

void SkinDataInfo::StaticObj2Fade(SceneObject& target, float targetAlpha, float fadeTime) {
    for (const Ref<SpriteRenderer>& sprite : target.GetComponentsInChildren<SpriteRenderer>()) {
        TweenProperty(*sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor,
                      sprite->GetColor().WithAlpha(targetAlpha), fadeTime);
    }
}

// The wait is a tween of its own, so that the caller hears of the end even when the skin goes first.
void SkinDataInfo::PlaySkinAnimationNew(const std::string& animationName, const Action& onAnimationPlayFinish) {
    if (m_skin) m_skin->SetActive(true);
    if (skinAnimator) skinAnimator->Play(animationName);
    m_skinOwnerObject->ReCheckCommonColliders();
    if (!skinAnimator) return onAnimationPlayFinish.CallIfSet();
    engine::TweenValue(0.f, 1.f, LengthOfClipsNamed(*skinAnimator, animationName), [](float) {
    }).OnComplete(onAnimationPlayFinish);
}

void SkinDataInfo::SetSkinAppear(const Action& callBack) {
    PlaySkinAnimationNew("appear", [slot = Ref(m_skinOwnerObject), callBack] {
        if (slot) slot->ReCheckCommonColliders();
        callBack.CallIfSet();
    });
}

void SkinDataInfo::VibrateSkin() {
    if (skinAnimator) skinAnimator->Play("click");
}

void SkinDataInfo::OnSkinSelected() {
    if (m_skin) MapObjectSeletedEffect::Selected(*m_skin);
}

void SkinDataInfo::OnSkinAppearFinish() { m_skinOwnerObject->ReCheckCommonColliders(); }

void SkinDataInfo::DestroySkin() {
    const Ref<SceneObject> skin = std::exchange(m_skin, nullptr);
    skinAnimator = nullptr;
    if (!skin) return;
    engine::KillTweens(skin->GetTransform());
    core::GameEvents::MapEvents::OnDeactiveRoomSkinEvent(core::FurnitureSkinType::SKINTYPE_STATIC, skin);
    skin->SetActive(false);
    engine::Destroy(skin);
}

void MapViewObject::Init() { uiPressPro = MapManager::ViewRoot()->m_longPressProBar; }

void MapViewObject::DropReferences() {
    m_cachedSkinDataDict.clear();
    uiPressPro = nullptr;
}

SkinDataInfo* MapViewObject::Cached(int index) {
    for (SkinDataInfo& record : m_cachedSkinDataDict) {
        if (record.m_skinIndex == index) return &record;
    }
    return nullptr;
}

Ref<SceneObject> MapViewObject::SkinObject() const {
    const SkinDataInfo* current = const_cast<MapViewObject&>(*this).Current();
    return current ? current->m_skin : nullptr;
}

int MapViewObject::SkinIndex() const { return SkinObject() ? *m_currentSkinInfo : -1; }

void MapViewObject::SetSkin(int index, const Action& loadSuccess) { Ask({index, std::nullopt}, loadSuccess); }

void MapViewObject::TestSetSkin(int index, float fadeTime, bool /*isPreloadDynamicSkin*/) {
    Ask({index, fadeTime}, nullptr);
}

void MapViewObject::Ask(const Request& request, const Action& onDone) {
    m_request = request;
    if (SkinDataInfo* cached = Cached(request.index); cached && cached->m_skin) {
        m_request.reset();
        Show(*cached, request.fadeTime);
        onDone.CallIfSet();
        return ResetNoSkinColliders();
    }
    const auto arrive = [self = Ref(this), index = request.index, onDone](const Ref<engine::EngineObject>& asset) {
        if (self) self->OnSkinLoaded(index, asset.As<SceneObject>());
        onDone.CallIfSet();
        if (self) self->ResetNoSkinColliders();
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

// Only the skin asked for last is shown; one that arrives after another was asked for is let go at once.
void MapViewObject::OnSkinLoaded(int index, const Ref<SceneObject>& skinTemplate) {
    const bool isAskedFor = m_request && m_request->index == index;
    if (!skinTemplate) {
        if (!isAskedFor) return;
        m_request.reset();
        if (index != kNotBuilt) return;
        if (SkinDataInfo* current = Current()) current->SetSkinActive(false, true);
        m_currentSkinInfo.reset();
        return;
    }
    if (!isAskedFor) return;
    const std::optional<float> fadeTime = std::exchange(m_request, std::nullopt)->fadeTime;
    if (!Cached(index)) {
        SkinDataInfo record{
            .m_skinOwnerObject = this, .m_skin = nullptr, .m_skinIndex = index, .skinAnimator = nullptr};
        record.m_skin = engine::InstantiateUnmarked(*skinTemplate, SkinParentTrans ? SkinParentTrans : GetTransform());
        record.m_skin->SetActive(false);
        record.skinAnimator = AnimatorOf(*record.m_skin);
        m_cachedSkinDataDict.push_back(std::move(record));
    }
    Show(*Cached(index), fadeTime);
    // It takes the place of a skin that was kept on show, and so its blink too.
    if (m_isBlinking) Cached(index)->OnSkinSelected();
}

void MapViewObject::Show(SkinDataInfo& shown, std::optional<float> fadeTime) {
    const int index = shown.m_skinIndex;
    for (SkinDataInfo& record : m_cachedSkinDataDict) {
        fadeTime ? record.TestSetSkinActive(record.m_skinIndex == index, *fadeTime)
                 : record.SetSkinActive(record.m_skinIndex == index, true);
    }
    m_currentSkinInfo = index;
    SelectSkin(false);
}

void MapViewObject::SelectSkin(bool /*pBlink*/) {
    if (const SkinDataInfo* selected = GetSelectedSkin()) m_currentSkinInfo = selected->m_skinIndex;
    ReleaseCachedSkin();
    ReCheckCommonColliders();
}

SkinDataInfo* MapViewObject::GetSelectedSkin() {
    for (SkinDataInfo& record : m_cachedSkinDataDict) {
        if (record.IsSkinActive()) return &record;
    }
    return nullptr;
}

void MapViewObject::ReleaseCachedSkin() {
    for (SkinDataInfo& record : m_cachedSkinDataDict) {
        if (record.m_skinIndex != m_currentSkinInfo) record.DestroySkin();
    }
    const auto kept = std::remove_if(m_cachedSkinDataDict.begin(), m_cachedSkinDataDict.end(),
                                     [](const SkinDataInfo& record) { return !record.m_skin; });
    m_cachedSkinDataDict.erase(kept, m_cachedSkinDataDict.end());
}

void MapViewObject::ReCheckCommonColliders() {
    const SkinDataInfo* current = Current();
    if (!current) return;
    for (const Ref<SceneObject>& collider : CommonColliders) {
        if (collider) collider->SetActive(current->hasActiveSkin());
    }
}

void MapViewObject::ResetNoSkinColliders() {
    if (Current() && Current()->m_skin) return;
    for (const Ref<SceneObject>& collider : CommonColliders) {
        if (collider) collider->SetActive(false);
    }
}

// A skin asked for before is let go when it comes: the slot may be gone for good, its object replaced.
void MapViewObject::Destroy() {
    m_request.reset();
    m_isBlinking = false;
    for (SkinDataInfo& record : m_cachedSkinDataDict) record.DestroySkin();
    m_cachedSkinDataDict.clear();
    m_currentSkinInfo.reset();
    ResetNoSkinColliders();
    if (uiPressPro && uiPressPro->IsExist()) uiPressPro->OnClose();
}

void MapViewObject::PlayAnim(const std::string& animName, const Action& onFinish) {
    if (SkinDataInfo* current = Current(); current && current->m_skin)
        current->PlaySkinAnimationNew(animName, onFinish);
}

void MapViewObject::BlinkMapViewObject(bool isBlink) {
    m_isBlinking = isBlink;
    const SkinDataInfo* selected = GetSelectedSkin();
    if (!selected) return;
    isBlink ? MapObjectSeletedEffect::Selected(*selected->m_skin)
            : MapObjectSeletedEffect::CancelSelect(selected->m_skin);
}

void MapViewObject::SetSelectedSkinAppear(const Action& callBack) {
    const std::optional<int> selected =
        GetSelectedSkin() ? std::optional(GetSelectedSkin()->m_skinIndex) : std::nullopt;
    if (SkinDataInfo* current = Current()) current->SetSkinActive(false, false);
    if (selected) {
        m_currentSkinInfo = selected;
        Cached(*selected)->SetSkinAppear(callBack);
    }
    ReleaseCachedSkin();
}

bool MapViewObject::CanSelect() const {
    return MapManager::CanSelectSkin(MapConfig::instance().GetSkinByObjectKey(ObjId));
}

int MapViewObject::SelectCurrentSkin() {
    SkinDataInfo* current = Current();
    if (!current || !current->m_skin) return -1;
    current->VibrateSkin();
    if (!CanSelect() && tables::ConfMapObj::Get(ObjId)->SkinType == "Normal") return -1;
    if (uiPressPro) uiPressPro->PlaceUnderPointer();
    return current->m_skinIndex;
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

Ref<MapViewRoom> MapViewObject::OwnerRoom() const {
    const std::string roomId = OwnerRoomID();
    if (roomId.empty() || !MapManager::isInMap()) return nullptr;
    return MapManager::ViewRoot()->GetMapViewRoomByRoomID(roomId);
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
        .Property("OwnerRoom", &MapViewObject::OwnerRoom)
        .Method("CanSelect", &MapViewObject::CanSelect)
        .Method("SetSelfActive", &MapViewObject::SetSelfActive, {"isActive"});
}

}  // namespace brannock::map
