// One portrait of the dialogue screen: it slides in with its name plate to speak, and steps back to listen.
#pragma once

#include "base/delegate.h"
#include "base/file.h"
#include "base/geometry.h"

namespace brannock::engine {
class Image;
class RectTransform;
class SkeletonData;
class SkeletonGraphic;
class Sprite;
class Text;
class Transform;
class Tween;
}  // namespace brannock::engine

namespace brannock::progress {
struct DialogData;
}

namespace brannock::map {

class RoleController : public Object {
public:
    static constexpr float ChangeDurationTime = 0.3f;

    // `riTrans` has the skeleton graphic, two levels below the root that slides. Position 1 is the left.
    RoleController(engine::Transform& riTrans, engine::Transform& nameTextTextTrans,
                   engine::Transform& roleNameBgObjTrans, int dialogPos,
                   Delegate<void(const std::string&)> setDialogContent, Action clearDialogContent);

    bool HasRole() const { return !_roleId.empty(); }
    // Another role than the last slides out first. Calls back once the portrait is in place.
    void Speak(progress::DialogData& line, const Action& beginSpeakCall);
    // Without a role, it does nothing and does not call back.
    void Out(const Action& outFinishCall);
    void Active(const Action& callBack);
    void UnActive();
    void Reset();
    void Unload();

    bool Animating = false;

private:
    void SetSpineDataNew(const progress::DialogData& line);
    void SetActorSprite();
    void SetSpriteByActor();
    std::string SpeakerName() const;
    void SetContent();
    void BeginChange(bool showsName);
    engine::Tween& Slide(float x);
    void TweenLook(float scale, Color tint);

    Ref<engine::SkeletonGraphic> _roleSpine;
    Ref<engine::RectTransform> mSpineTrans;
    Ref<engine::Text> _roleNameText;
    Ref<engine::Image> _roleNameBgObj;
    Vector3 _oriLocalScale;
    float _oriAnchorX, _activeAnchorX, _unActiveAnchorX;
    Delegate<void(const std::string&)> mSetDialogContent;
    Action mClearDialogContent;

    // The portrait's background and frame, and the name plate; and the sets that dress them for each kind of role.
    Ref<engine::Image> SpineBg_Img, Frame_Img, NameBg_Img;
    Ref<engine::Sprite> nzSpineBg_Sprite, nzFrame_Sprite, nzNameBg_Sprite;
    Ref<engine::Sprite> manSpineBg_Sprite, manFrame_Sprite, manNameBg_Sprite;
    Ref<engine::Sprite> womenSpineBg_Sprite, womenFrame_Sprite, womenNameBg_Sprite;

    Ref<progress::DialogData> _curDialogData;
    std::string _roleId;
    Ref<engine::SkeletonData> m_roleSkeletonDataAsset;
    Path m_roleSkeletonDataName;
};

void DescribeRoleController(TypeRegistry& types);

}  // namespace brannock::map
