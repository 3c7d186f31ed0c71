// A furniture slot, which shows one skin of its object at a time. A negative index is the look of one not yet built.
#pragma once

#include <optional>

#include <boost/container/small_vector.hpp>

#include "base/collections.h"
#include "map/view/map_view.h"

namespace brannock::engine {
class Animator;
}

namespace brannock::map {

class LongPressProBar;
class MapViewObject;
class MapViewRoom;

// One skin of a slot, once its template has been loaded and instantiated under the slot's skin parent.
struct SkinDataInfo {
    const Ref<engine::SceneObject>& SkinObject() const { return m_skin; }
    int SkinIndex() const { return m_skinIndex; }
    bool IsSkinValid() const { return bool(m_skin); }
    bool IsSkinActive() const;
    bool hasActiveSkin() const;

    // With `CommonCollidersActive`, the slot's colliders follow.
    void SetSkinActive(bool isActive, bool CommonCollidersActive);
    // Shows or hides it, fading its sprites in from transparent.
    void TestSetSkinActive(bool isActive, float fadeTime);
    // Shows it and plays the animator's state; calls back when the clips of that name have had time to play.
    void PlaySkinAnimationNew(const std::string& animationName, const Action& onAnimationPlayFinish);
    void SetSkinAppear(const Action& callBack);
    void VibrateSkin();
    void OnSkinSelected();
    void OnSkinAppearFinish();
    // Kills its tweens, reports it to the map's cleaner and destroys it.
    void DestroySkin();

    static void StaticObjSkinHide(engine::SceneObject& target);
    static void StaticObj2Fade(engine::SceneObject& target, float targetAlpha, float fadeTime);

    // The slot that owns the record; records live inside it.
    MapViewObject* m_skinOwnerObject = nullptr;
    Ref<engine::SceneObject> m_skin;
    int m_skinIndex = 0;
    Ref<engine::Animator> skinAnimator;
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

    // Calls back when the clips whose names hold that name have had time to play; never, while the slot is empty.
    void PlayAnim(const std::string& animName, const Action& onFinish = {});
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
    // Null when the room is not loaded.
    Ref<MapViewRoom> OwnerRoom() const;

private:
    // First, where it takes the room that the behaviour's members leave: a house has thousands of slots.
    bool m_isBlinking = false;

public:
    std::string ObjId;
    // By default, the slot itself.
    Ref<engine::Transform> SkinParentTrans;
    // Shared by all skins, and on while one is shown.
    std::vector<Ref<engine::SceneObject>> CommonColliders;
    Ref<LongPressProBar> uiPressPro;

private:
    friend struct SkinDataInfo;

    struct Request {
        int index;
        std::optional<float> fadeTime;
    };

    void Ask(const Request& request, const Action& onDone);
    std::optional<std::string> GetSkinPath(int index) const;
    void OnSkinLoaded(int index, const Ref<engine::SceneObject>& skinTemplate);
    void Show(SkinDataInfo& record, std::optional<float> fadeTime);
    SkinDataInfo* Cached(int index);
    SkinDataInfo* Current() { return m_currentSkinInfo ? Cached(*m_currentSkinInfo) : nullptr; }
    void DropReferences() override;

    // `m_cachedSkinDataDict`: skin index -> record. After each change it holds the current record only.
    boost::container::small_vector<SkinDataInfo, 1> m_cachedSkinDataDict;
    // `m_currentSkinInfo`: the index of the record shown.
    std::optional<int> m_currentSkinInfo;
    // The last request, until it has been met or has failed.
    std::optional<Request> m_request;
};

// No room lists its assets ahead.
namespace MapHelper {
inline Ref<List<std::string>> GetRoomAssetList(const std::string& /*roomID*/) { return nullptr; }
}  // namespace MapHelper

void DescribeFurniture(TypeRegistry& types);

}  // namespace brannock::map
