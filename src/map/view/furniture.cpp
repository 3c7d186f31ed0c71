/*
 * Loads, shows, swaps and destroys the skins of a furniture slot. A request goes through `Ask`,
 * which either shows a skin the slot already holds or loads the template and goes on in
 * `OnSkinLoaded`; both ways end in `Show`. That activates one record, makes its index the current
 * one and destroys the skins of the others. Loads may end in another order than they began, so the
 * stored last request decides whether an arrival still counts. The slot's common colliders depend
 * on the current record and are checked again after changes to it.
 */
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

// Adds up every clip whose name contains `part`, not just an exact match: for "appear", clips
// "appear_a" of 0.5 s and "appear_b" of 0.25 s give 0.75. Without a controller or a match it gives
// 0.
float LengthOfClipsNamed(const engine::Animator& animator, const std::string& part) {
    if (!animator.Controller()) return 0;
    float seconds = 0;
    for (const Ref<engine::AnimationClip>& clip : animator.Controller()->Clips()) {
        if (clip->Name().find(part) != std::string::npos) seconds += clip->Length();
    }
    return seconds;
}

// Null for a skin without the child "animatorRoot"; the record's operations then skip the
// animation.
Ref<engine::Animator> AnimatorOf(const SceneObject& skin) {
    const Ref<engine::Transform> root = skin.GetTransform().Find("animatorRoot");
    return root ? root->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// Reads the skin's own switch, so a skin counts as active even while its slot or room is hidden.
// `GetSelectedSkin` relies on this.
bool SkinDataInfo::IsSkinActive() const { return m_skin && m_skin->IsActiveSelf(); }

// Also needs every parent to be active, which is what the colliders follow.
bool SkinDataInfo::hasActiveSkin() const { return m_skin && m_skin->IsActiveInHierarchy(); }

void SkinDataInfo::SetSkinActive(MapViewObject& owner, bool isActive, bool CommonCollidersActive) {
    if (m_skin) m_skin->SetActive(isActive);
    if (CommonCollidersActive) owner.ReCheckCommonColliders();
}

void SkinDataInfo::TestSetSkinActive(MapViewObject& owner, bool isActive, float fadeTime) {
    if (m_skin) {
        // Alpha goes to 0 before the skin is switched on, so that it does not show at full
        // strength before the fade.
        StaticObjSkinHide(*m_skin);
        m_skin->SetActive(isActive);
        StaticObj2Fade(*m_skin, 1, fadeTime);
    }
    owner.ReCheckCommonColliders();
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
void SkinDataInfo::PlaySkinAnimationNew(MapViewObject& owner, const std::string& animationName,
                                        const Action& onAnimationPlayFinish, bool /*isLoop*/) {
    if (m_skin) m_skin->SetActive(true);
    if (skinAnimator) skinAnimator->Play(animationName);
    // Comes after the activation, because the colliders copy the state that the skin has at this
    // moment.
    owner.ReCheckCommonColliders();
    // With no animator there is nothing to wait for, so the callback runs before this method
    // returns.
    if (!skinAnimator) return onAnimationPlayFinish.CallIfSet();
    // Only the duration matters here; the tweened value is ignored.
    engine::TweenValue(0.f, 1.f, LengthOfClipsNamed(*skinAnimator, animationName), [](float) {
    }).OnComplete(onAnimationPlayFinish);
}

void SkinDataInfo::SetSkinAppear(MapViewObject& owner, const Action& callBack) {
    PlaySkinAnimationNew(
        owner, "appear",
        [slot = Ref(&owner), callBack] {
            if (slot) slot->ReCheckCommonColliders();
            callBack.CallIfSet();
        },
        false);
}

void SkinDataInfo::VibrateSkin() {
    if (skinAnimator) skinAnimator->Play("click");
}

void SkinDataInfo::OnSkinSelected() {
    if (m_skin) MapObjectSeletedEffect::Selected(*m_skin);
}

void SkinDataInfo::OnSkinAppearFinish(MapViewObject& owner) { owner.ReCheckCommonColliders(); }

void SkinDataInfo::DestroySkin() {
    // The field is emptied first, so a second call returns early and listeners to the event below
    // find no skin in the record. The record itself stays until `DropRecordsWithoutSkin`.
    const Ref<SceneObject> skin = std::exchange(m_skin, nullptr);
    skinAnimator = nullptr;
    if (!skin) return;
    engine::KillTweens(skin->GetTransform());
    // Raised before the destruction, so that listeners still receive a living object.
    core::GameEvents::MapEvents::OnDeactiveRoomSkinEvent(core::FurnitureSkinType::SKINTYPE_STATIC, skin);
    engine::Destroy(skin);
}

// Needs the view root to exist already. `SelectCurrentSkin` uses the bar without a check, so this
// must have run before a press is handled.
void MapViewObject::Init() { uiPressPro = MapManager::ViewRoot()->m_longPressProBar; }

void MapViewObject::DropReferences() {
    DropRecords();
    uiPressPro = nullptr;
}

template <class Visit>
void MapViewObject::ForEachRecord(const Visit& visit) {
    if (m_hasFirstSkinData) visit(m_cachedSkinDataDict);
    // Goes by index and reads the vector anew at each step, so a visit that changes it leaves no
    // stale iterator in this loop.
    for (size_t i = 0; m_moreSkinData && i < m_moreSkinData->size(); ++i) visit((*m_moreSkinData)[i]);
}

// The earliest record that passes wins. The pointer holds only until a record is added or dropped,
// since either can move the others.
template <class Test>
SkinDataInfo* MapViewObject::FindRecord(const Test& test) {
    if (m_hasFirstSkinData && test(m_cachedSkinDataDict)) return &m_cachedSkinDataDict;
    if (!m_moreSkinData) return nullptr;
    const auto found = std::ranges::find_if(*m_moreSkinData, test);
    return found == m_moreSkinData->end() ? nullptr : &*found;
}

// Does not look for duplicates; the caller makes sure that the index is not held yet. The vector
// is allocated only for a second record.
void MapViewObject::AddRecord(SkinDataInfo record) {
    if (!m_hasFirstSkinData) {
        m_cachedSkinDataDict = std::move(record);
        m_hasFirstSkinData = true;
        return;
    }
    if (!m_moreSkinData) m_moreSkinData = std::make_unique<std::vector<SkinDataInfo>>();
    m_moreSkinData->push_back(std::move(record));
}

// The others keep their order, and the next one takes the first's place.
void MapViewObject::DropRecordsWithoutSkin() {
    // The vector is pruned first, so that whatever is at its front can take the first place with a
    // skin. With a first record 3 that has lost its skin and a vector of 5, record 5 moves into
    // place, and the vector is emptied and released.
    if (m_moreSkinData) std::erase_if(*m_moreSkinData, [](const SkinDataInfo& record) { return !record.m_skin; });
    if (m_hasFirstSkinData && !m_cachedSkinDataDict.m_skin) {
        m_hasFirstSkinData = m_moreSkinData && !m_moreSkinData->empty();
        m_cachedSkinDataDict = m_hasFirstSkinData ? std::move(m_moreSkinData->front()) : SkinDataInfo();
        if (m_hasFirstSkinData) m_moreSkinData->erase(m_moreSkinData->begin());
    }
    if (m_moreSkinData && m_moreSkinData->empty()) m_moreSkinData.reset();
}

// Only forgets the records. Skins that should leave the scene must go through `DestroySkin` before
// this.
void MapViewObject::DropRecords() {
    m_moreSkinData.reset();
    m_cachedSkinDataDict = SkinDataInfo();
    m_hasFirstSkinData = false;
}

// The flag is kept apart from the number because -1 is itself an index that can be shown.
std::optional<int> MapViewObject::CurrentIndex() const {
    return m_hasCurrentSkinInfo ? std::optional(m_currentSkinInfo) : std::nullopt;
}

void MapViewObject::SetCurrentIndex(std::optional<int> index) {
    m_hasCurrentSkinInfo = index.has_value();
    m_currentSkinInfo = index.value_or(0);
}

std::optional<MapViewObject::Request> MapViewObject::LastRequest() const {
    if (!m_isRequested) return std::nullopt;
    return Request{m_requestedIndex, m_isRequestFading ? std::optional(m_requestedFadeTime) : std::nullopt};
}

void MapViewObject::SetLastRequest(std::optional<Request> request) {
    m_isRequested = request.has_value();
    m_requestedIndex = request ? request->index : 0;
    // Tests whether a fade time is present, not its value: a fade of 0 seconds is still a fade.
    m_isRequestFading = request && request->fadeTime;
    m_requestedFadeTime = request ? request->fadeTime.value_or(0) : 0;
}

SkinDataInfo* MapViewObject::Cached(int index) {
    return FindRecord([index](const SkinDataInfo& record) { return record.m_skinIndex == index; });
}

Ref<SceneObject> MapViewObject::SkinObject() const {
    const SkinDataInfo* current = const_cast<MapViewObject&>(*this).Current();
    return current ? current->m_skin : nullptr;
}

// A skin object is found only through a current index, so the index is present whenever it is read
// here.
int MapViewObject::SkinIndex() const { return SkinObject() ? *CurrentIndex() : -1; }

void MapViewObject::SetSkin(int index, const Action& loadSuccess) { Ask({index, std::nullopt}, loadSuccess); }

void MapViewObject::TestSetSkin(int index, float fadeTime, bool /*isPreloadDynamicSkin*/) {
    Ask({index, fadeTime}, nullptr);
}

void MapViewObject::Ask(const Request& request, const Action& onDone) {
    // Recorded before anything else, so that loads already under way see that they have been
    // overtaken.
    SetLastRequest(request);
    // A skin at hand is shown at once and ends the request. Say 2 is shown, 5 is asked for, then 2
    // again: 2 stays, and when 5 arrives it finds no request and is dropped, though its callback
    // still runs.
    if (SkinDataInfo* cached = Cached(request.index); cached && cached->m_skin) {
        SetLastRequest(std::nullopt);
        Show(*cached, request.fadeTime);
        onDone.CallIfSet();
        return ResetNoSkinColliders();
    }
    // Shared by success, failure and a missing path. The slot is tested again after `onDone`,
    // which may have destroyed it.
    const auto arrive = [self = Ref(this), index = request.index, onDone](const Ref<engine::EngineObject>& asset) {
        if (self) self->OnSkinLoaded(index, asset.As<SceneObject>());
        onDone.CallIfSet();
        if (self) self->ResetNoSkinColliders();
    };
    const std::optional<std::string> path = GetSkinPath(request.index, false);
    if (!path) return arrive(nullptr);
    core::BrannockGameClient::Resource->LoadAsset(
        fmt::format("{}{}.prefab", MapConst::OrchelMapPath, *path), 0, &TypeOf<SceneObject>(),
        {.onSuccess = [arrive](auto&, const auto& asset, float, auto&) { arrive(asset); },
         .onFailure = [arrive](auto&&...) { arrive(nullptr); }});
}

// For room "R1", object "cat" and index 2, a new animal gives
// "NewMapRooms/MapRootPrefabs/R1/2/cat_2"; otherwise, in area "A", a static skin gives
// "MapStatics/A/R1/cat_2". `Ask` adds the root folder and the extension.
std::optional<std::string> MapViewObject::GetSkinPath(int index, bool isDynamicSkin) const {
    const std::string roomId = MapConfig::instance().GetRoomByObjId(ObjId);
    if (roomId.empty()) Log::Error("找不到{} 所属房间信息", ObjId);
    const tables::ConfMapRoom::Record room = roomId.empty() ? nullptr : tables::ConfMapRoom::Get(roomId);
    if (!room) return std::nullopt;
    if (room->IsNewAnimal) return fmt::format("NewMapRooms/MapRootPrefabs/{0}/{1}/{2}_{1}", roomId, index, ObjId);
    const std::string area = MapConfig::instance().GetAreaNameByRoomName(roomId).value_or("");
    return fmt::format("{}{}/{}/{}_{}", isDynamicSkin ? "MapRooms/" : "MapStatics/", area, roomId, ObjId, index);
}

// Only the skin asked for last is shown; one that arrives after another was asked for is let go at once.
void MapViewObject::OnSkinLoaded(int index, const Ref<SceneObject>& skinTemplate) {
    const std::optional<Request> request = LastRequest();
    // Compares indices, not individual loads: if 5 is asked for twice, the first 5 to arrive meets
    // the request and the second is ignored.
    const bool isAskedFor = request && request->index == index;
    if (!skinTemplate) {
        if (!isAskedFor) return;
        SetLastRequest(std::nullopt);
        if (index != kNotBuilt) return;
        // Hidden while the current index still leads to it. Its record is kept, so asking for that
        // skin again needs no load.
        if (SkinDataInfo* current = Current()) current->SetSkinActive(*this, false, true);
        SetCurrentIndex(std::nullopt);
        return;
    }
    if (!isAskedFor) return;
    SetLastRequest(std::nullopt);
    // Keeps each index to one record, which `Cached` and `Show` count on.
    if (!Cached(index)) {
        SkinDataInfo record{.m_skin = nullptr, .skinAnimator = nullptr, .m_skinIndex = index};
        record.m_skin = engine::InstantiateUnmarked(*skinTemplate, SkinParentTrans ? SkinParentTrans : GetTransform());
        // Stays off until `Show`, so that `GetSelectedSkin` cannot pick it too early and a fade
        // can clear its alpha first.
        record.m_skin->SetActive(false);
        record.skinAnimator = AnimatorOf(*record.m_skin);
        AddRecord(std::move(record));
    }
    Show(*Cached(index), request->fadeTime);
    // It takes the place of a skin that was kept on show, and so its blink too.
    if (m_isBlinking) Cached(index)->OnSkinSelected();
}

void MapViewObject::Show(SkinDataInfo& shown, std::optional<float> fadeTime) {
    const int index = shown.m_skinIndex;
    ForEachRecord([&](SkinDataInfo& record) {
        fadeTime ? record.TestSetSkinActive(*this, record.m_skinIndex == index, *fadeTime)
                 : record.SetSkinActive(*this, record.m_skinIndex == index, true);
    });
    // When the index changes, the collider checks in the loop above still looked at the previous
    // record and left the colliders off. With the new index set, the check in `SelectSkin` turns
    // them on.
    SetCurrentIndex(index);
    SelectSkin(false);
}

void MapViewObject::SelectSkin(bool /*pBlink*/) {
    // The active skin overrules the stored index; if none is active, the stored one stays. This
    // must precede the release, which spares only the current record.
    if (const SkinDataInfo* selected = GetSelectedSkin()) SetCurrentIndex(selected->m_skinIndex);
    ReleaseCachedSkin();
    ReCheckCommonColliders();
}

SkinDataInfo* MapViewObject::GetSelectedSkin() {
    return FindRecord([](const SkinDataInfo& record) { return record.IsSkinActive(); });
}

void MapViewObject::ReleaseCachedSkin() {
    ForEachRecord([&](SkinDataInfo& record) {
        // An empty optional equals no index, so without a current record every skin is destroyed.
        // The records are removed after the loop, not while it walks over them.
        if (record.m_skinIndex != CurrentIndex()) record.DestroySkin();
    });
    DropRecordsWithoutSkin();
}

void MapViewObject::ReCheckCommonColliders() {
    const SkinDataInfo* current = Current();
    // Without a current record the colliders keep their state; switching them off is left to
    // `ResetNoSkinColliders`.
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
    SetLastRequest(std::nullopt);
    m_isBlinking = false;
    // The skins are destroyed before their records are dropped, as dropping alone would leave them
    // in the scene.
    ForEachRecord([](SkinDataInfo& record) { record.DestroySkin(); });
    DropRecords();
    SetCurrentIndex(std::nullopt);
    // Has an effect only now that no current skin is left; before that it would return early.
    ResetNoSkinColliders();
    if (uiPressPro && uiPressPro->IsExist()) uiPressPro->OnClose();
}

float MapViewObject::PlayAnim(const std::string& animName, bool isLoop) {
    if (SkinDataInfo* current = Current(); current && current->m_skin)
        current->PlaySkinAnimationNew(*this, animName, nullptr, isLoop);
    return 0;
}

void MapViewObject::BlinkMapViewObject(bool isBlink) {
    // Stored even when no skin is active, so that `OnSkinLoaded` can pass the blink to the skin
    // that arrives.
    m_isBlinking = isBlink;
    const SkinDataInfo* selected = GetSelectedSkin();
    if (!selected) return;
    isBlink ? MapObjectSeletedEffect::Selected(*selected->m_skin)
            : MapObjectSeletedEffect::CancelSelect(selected->m_skin);
}

void MapViewObject::SetSelectedSkinAppear(const Action& callBack) {
    // Read before the current skin is hidden, since the two are often the same and it would no
    // longer count as selected.
    const std::optional<int> selected =
        GetSelectedSkin() ? std::optional(GetSelectedSkin()->m_skinIndex) : std::nullopt;
    // Leaves the colliders alone, because the appearance that follows checks them. With nothing
    // selected, no skin appears and `callBack` is not called.
    if (SkinDataInfo* current = Current()) current->SetSkinActive(*this, false, false);
    if (selected) {
        SetCurrentIndex(selected);
        Cached(*selected)->SetSkinAppear(*this, callBack);
    }
    ReleaseCachedSkin();
}

bool MapViewObject::CanSelect() const {
    return MapManager::CanSelectSkin(MapConfig::instance().GetSkinByObjectKey(ObjId));
}

int MapViewObject::SelectCurrentSkin() {
    SkinDataInfo* current = Current();
    if (!current || !current->m_skin) return -1;
    // The shake comes before the test, so a press that is refused still gets an answer.
    current->VibrateSkin();
    // Only an object of type "Normal" is turned away when it cannot be selected; other types go on
    // to the long-press bar.
    if (!CanSelect() && tables::ConfMapObj::Get(ObjId.Get())->SkinType == "Normal") return -1;
    uiPressPro->PlaceUnderPointer();
    return current->m_skinIndex;
}

float MapViewObject::ShakeStrength() const {
    if (const tables::ConfMapObj::Record row = tables::ConfMapObj::Get(ObjId.Get())) return row->ShakeStrength;
    core::DebugUtil::LogError("没找到map obj " + ObjId.Get());
    return 0;
}

std::string MapViewObject::OwnerRoomID() const {
    std::string roomId = MapConfig::instance().GetRoomByObjId(ObjId);
    if (roomId.empty()) Log::Warning("can't find object :{} roomID", ObjId);
    return roomId;
}

Ref<MapViewRoom> MapViewObject::OwnerRoom() const {
    const std::string roomId = OwnerRoomID();
    // `isInMap` is asked before the view root is used, which is needed to look up the room.
    if (roomId.empty() || !MapManager::isInMap()) return nullptr;
    return MapManager::ViewRoot()->GetMapViewRoomByRoomID(roomId);
}

// The registered names are strings apart from the member pointers, so renaming a C++ member does
// not change the name it is registered under.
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
