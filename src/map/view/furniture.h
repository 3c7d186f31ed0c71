// A furniture slot, which shows one skin of its object at a time. A negative index is the look of one not yet built.
#pragma once

#include <memory>
#include <optional>

#include "base/collections.h"
#include "base/compact_list.h"
#include "base/reflection/value_text.h"
#include "map/view/map_view.h"

namespace brannock::engine {
class Animator;
}

namespace brannock::map {

class LongPressProBar;
class MapViewObject;
class MapViewRoom;

// One skin of a slot, once its template has been loaded and instantiated under the slot's skin parent.
// `m_skinOwnerObject`: the slot that holds the record, which passes itself to the operations that reach its colliders.
// The slot loads for its records: its `Ask` stands for the two constructors and `LoadSkin`, `OnSkinLoaded` for
// `InstantiateSceneObject`, and the request's callback for `m_onloadFinishCallback`.
struct SkinDataInfo {
    const Ref<engine::SceneObject>& SkinObject() const { return m_skin; }
    int SkinIndex() const { return m_skinIndex; }
    bool IsSkinValid() const { return bool(m_skin); }
    bool IsSkinActive() const;
    bool hasActiveSkin() const;

    // With `CommonCollidersActive`, the slot's colliders follow.
    void SetSkinActive(MapViewObject& owner, bool isActive, bool CommonCollidersActive);
    // Shows or hides it, fading its sprites in from transparent.
    void TestSetSkinActive(MapViewObject& owner, bool isActive, float fadeTime);
    // Shows it and plays the animator's state; calls back when the clips of that name have had time to play.
    void PlaySkinAnimationNew(MapViewObject& owner, const std::string& animationName,
                              const Action& onAnimationPlayFinish, bool isLoop);
    void SetSkinAppear(MapViewObject& owner, const Action& callBack);
    void VibrateSkin();
    void OnSkinSelected();
    void OnSkinAppearFinish(MapViewObject& owner);
    // Kills its tweens, reports it to the map's cleaner and destroys it.
    void DestroySkin();

    static void StaticObjSkinHide(engine::SceneObject& target);
    static void StaticObj2Fade(engine::SceneObject& target, float targetAlpha, float fadeTime);

    Ref<engine::SceneObject> m_skin;
    Ref<engine::Animator> skinAnimator;
    // Last, so that the slot can use the bytes after it.
    int m_skinIndex = 0;
};

class MapViewObject : public MapView {
public:
    enum class FurnitureSkinType { SKINTYPE_STATIC, SKINTYPE_DYNAMIC };

    // Takes the map's long-press bar.
    void Init();
    // The skin asked for last is the one shown once it has loaded; a request that fails leaves the shown skin, unless
    // the index is -1. Every request calls back, when its load has ended.
    void SetSkin(int index, const Action& loadSuccess = {});
    // The same, fading the skin in.
    void TestSetSkin(int index, float fadeTime, bool isPreloadDynamicSkin = true);
    // Makes the record whose skin is shown the current one, and lets the others go.
    void SelectSkin(bool pBlink = false);
    // The first record whose skin is itself active, or null.
    SkinDataInfo* GetSelectedSkin();
    void ReleaseCachedSkin();
    void ReCheckCommonColliders();
    void ResetNoSkinColliders();
    // Empties the slot, and forgets the requests that are under way.
    void Destroy();
    void SetSelfActive(bool isActive) { GetSceneObject().SetActive(isActive); }

    // Null while the slot is empty.
    Ref<engine::SceneObject> SkinObject() const;
    int SkinIndex() const;

    // Nothing while the slot is empty. Always 0.
    float PlayAnim(const std::string& animName, bool isLoop = false);
    // A skin that is being loaded takes the blink over.
    void BlinkMapViewObject(bool isBlink);
    // The shown skin steps back for the selected one, which appears; the callback comes when it has.
    void SetSelectedSkinAppear(const Action& callBack);

    bool CanSelect() const;
    // Answers a press with a shake. Gives the skin's index, or -1 if the press can lead to nothing.
    int SelectCurrentSkin();

    float ShakeStrength() const;
    // "", with a warning, for an object that stands in no room.
    std::string OwnerRoomID() const;
    // Null when the room is not loaded, and when no house is shown.
    Ref<MapViewRoom> OwnerRoom() const;

private:
    // First, where they take the bytes that the behaviour's members leave: a house has thousands of slots.
    bool m_isBlinking = false;
    // Whether the members below hold something: the first record, the index shown, the last request and its fade.
    bool m_hasFirstSkinData : 1 = false;
    bool m_hasCurrentSkinInfo : 1 = false;
    bool m_isRequested : 1 = false;
    bool m_isRequestFading : 1 = false;

public:
    // Copies share it with their template until one of them is given another.
    ValueText ObjId;
    // By default, the slot itself.
    Ref<engine::Transform> SkinParentTrans;
    // Shared by all skins, and on while one is shown. Empty in most slots.
    CompactList<Ref<engine::SceneObject>> CommonColliders;
    Ref<LongPressProBar> uiPressPro;

private:
    friend struct SkinDataInfo;

    struct Request {
        int index;
        std::optional<float> fadeTime;
    };

    void Ask(const Request& request, const Action& onDone);
    // `SkinDataInfo::GetSkinPath`: none when the room has no row.
    std::optional<std::string> GetSkinPath(int index, bool isDynamicSkin) const;
    void OnSkinLoaded(int index, const Ref<engine::SceneObject>& skinTemplate);
    void Show(SkinDataInfo& record, std::optional<float> fadeTime);
    SkinDataInfo* Cached(int index);
    SkinDataInfo* Current() { return CurrentIndex() ? Cached(*CurrentIndex()) : nullptr; }
    void DropReferences() override;

    // The records in their order: the first in place, any others after it.
    template <class Visit>
    void ForEachRecord(const Visit& visit);
    template <class Test>
    SkinDataInfo* FindRecord(const Test& test);
    void AddRecord(SkinDataInfo record);
    void DropRecordsWithoutSkin();
    void DropRecords();

    std::optional<int> CurrentIndex() const;
    void SetCurrentIndex(std::optional<int> index);
    std::optional<Request> LastRequest() const;
    void SetLastRequest(std::optional<Request> request);

    // With the one below, `m_cachedSkinDataDict`: skin index -> record, in order of arrival. After each change it
    // holds the current record only, in place; a second one stays here while it takes over from the first.
    std::unique_ptr<std::vector<SkinDataInfo>> m_moreSkinData;
    // The first record, with `m_hasFirstSkinData`. The members after it take the bytes that it leaves.
    [[no_unique_address]] SkinDataInfo m_cachedSkinDataDict;
    // `m_currentSkinInfo`: the index of the record shown, with `m_hasCurrentSkinInfo`.
    int m_currentSkinInfo = 0;
    // The last request, until it has been met or has failed: with `m_isRequested`, and a fade with
    // `m_isRequestFading`.
    int m_requestedIndex = 0;
    float m_requestedFadeTime = 0;
};

// No room lists its assets ahead.
namespace MapHelper {
inline Ref<List<std::string>> GetRoomAssetList(const std::string& /*roomID*/) { return nullptr; }
}  // namespace MapHelper

void DescribeFurniture(TypeRegistry& types);

}  // namespace brannock::map
