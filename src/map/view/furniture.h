// A furniture slot, which shows one skin of its object at a time. A negative index is the look of one not yet built.
#pragma once

#include <optional>

#include "map/view/map_view.h"

namespace brannock::engine {
class Animator;
}

namespace brannock::map {

class MapViewObject : public MapView {
public:
    // The old skin stays until the new one is loaded, and for good if that fails, unless the index is -1. Of several
    // requests the last one counts, but each calls back.
    void SetSkin(int index, const Action& loadSuccess = {});
    // The same, fading the skin in.
    void TestSetSkin(int index, float fadeTime);
    // Empties the slot, and forgets the requests that are under way.
    void Destroy();

    // Null while the slot is empty.
    const Ref<engine::SceneObject>& SkinObject() const { return m_skin; }
    int SkinIndex() const { return m_skin ? m_skinIndex : -1; }

    // Calls back when the clips whose names hold that name have had time to play; never, while the slot is empty.
    void PlayAnim(const std::string& animName, const Action& onFinish = {});
    // A skin that is being loaded takes the blink over.
    void BlinkMapViewObject(bool isBlink);

    bool CanSelect() const;
    // Answers a press with a shake. Gives the skin's index, or -1 if the press can lead to nothing.
    int SelectCurrentSkin();

    float ShakeStrength() const;
    // "", with a warning, for an object that stands in no room.
    std::string OwnerRoomID() const;

    std::string ObjId;
    // By default, the slot itself.
    Ref<engine::Transform> SkinParentTrans;
    // Shared by all skins, and on while one is shown.
    std::vector<Ref<engine::SceneObject>> CommonColliders;

private:
    struct Request {
        int index;
        std::optional<float> fadeTime;
    };

    void Ask(const Request& request, const Action& onDone);
    std::optional<std::string> GetSkinPath(int index) const;
    void OnSkinLoaded(int index, const Ref<engine::SceneObject>& skinTemplate);
    void ShowSkin();
    void DestroySkin();
    void ReCheckCommonColliders();
    Ref<engine::Animator> SkinAnimator() const;

    // The last request, until it has been met or has failed.
    std::optional<Request> m_request;
    Ref<engine::SceneObject> m_skin;
    int m_skinIndex = -1;
    bool m_isBlinking = false;
};

void DescribeFurniture(TypeRegistry& types);

}  // namespace brannock::map
