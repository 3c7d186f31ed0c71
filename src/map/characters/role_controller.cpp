/*
 * Runs one portrait through a dialogue. `Speak` stores the line and its role, slides the portrait
 * out if the role has changed, then loads the new head and calls `Active`, which dresses the
 * frame, slides in and hands over the text. `UnActive` dims the portrait and moves it aside but
 * keeps the role, so that the same speaker can come straight back in; `Reset` forgets the role.
 * Each move first kills the tweens of the move before it, so one may begin while another still
 * runs.
 */
#include "map/characters/role_controller.h"

#include "base/reflection/type_registry.h"
#include "core/language/language_tool.h"
#include "core/resources/resource_extensions.h"
#include "core/utils/debug_util.h"
#include "data/storage/modules.h"
#include "data/storage/storage_component.h"
#include "engine/animation/skeleton.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/dialogue/dialog_data.h"
#include "tables/characters.h"

namespace brannock::map {
namespace {

using engine::Image;
using engine::Transform;
using progress::DialogData;
using tables::ConfRole;

constexpr char kHeroine[] = "1";
// Values of `Sex` in the role table. A role with neither of them, or without a row, falls to the
// other branch wherever one of them is tested.
constexpr int kMan = 1, kWoman = 2;
constexpr Color _unActiveColor{0.32941177f, 0.2901961f, 0.2901961f, 1};

// The head skeleton's path, and the skin to show.
std::pair<std::string, std::string> GetDialogRoleSpinePathAndSkinName(const std::string& roleID, int stranger) {
    const std::string skin = roleID == kHeroine ? "zeraru_hair_00" : "normal";
    // A role without its row (the table reports it) has no head of its own, and its portrait is reported missing.
    const ConfRole::Record role = ConfRole::Get(roleID);
    // A missing row gets the second path. A `stranger` of 1 puts this head in place of the role's
    // own, whoever speaks, the heroine included.
    const std::string unknown = role && role->Sex == kMan ? "Roles/Others/DarkNPC/ui_talking_6_SkeletonData"
                                                          : "Roles/Others/DarkNPC/ui_talking_5_SkeletonData";
    const std::string head = role ? role->HeadSpineName : std::string();
    return {"Assets/Brannock/Res/DialogHeadSpine/" + (stranger == 1 ? unknown : head) + ".asset", skin};
}

}  // namespace

// The scale and x of the root are read as they stand now, so it must be at its resting place when
// the controller is made: `Out` slides back to that x, and later scales are fractions of that
// scale. The initialisers read `mSpineTrans`, which must therefore stay declared above them.
// Position 1 speaks at 180 and listens at -450; any other speaks at -190 and listens at 450.
RoleController::RoleController(Transform& riTrans, Transform& nameTextTextTrans, Transform& roleNameBgObjTrans,
                               int dialogPos, Delegate<void(const std::string&)> setDialogContent,
                               Action clearDialogContent)
    : _roleSpine(riTrans.GetComponent<engine::SkeletonGraphic>()),
      mSpineTrans(riTrans.Parent()->Parent().As<engine::RectTransform>()),
      _roleNameText(nameTextTextTrans.GetComponent<engine::Text>()),
      _roleNameBgObj(roleNameBgObjTrans.GetComponent<Image>()),
      _oriLocalScale(mSpineTrans->LocalScale()),
      _oriAnchorX(mSpineTrans->AnchoredPosition().x),
      _activeAnchorX(dialogPos == 1 ? 180 : -190),
      _unActiveAnchorX(dialogPos == 1 ? -450 : 450),
      mSetDialogContent(std::move(setDialogContent)),
      mClearDialogContent(std::move(clearDialogContent)) {
    SetActorSprite();
}

// A part that the screen lacks stays null, and fails when a speaker first needs it.
void RoleController::SetActorSprite() {
    const auto imageAt = [](Ref<Transform> at, std::string_view path) {
        const Ref<Transform> found = at ? at->Find(path) : nullptr;
        return found ? found->GetComponent<Image>() : nullptr;
    };
    // The sprites are borrowed from sample images under the name plate's parent, not under the
    // root that slides.
    const auto spriteAt = [&](std::string_view path) {
        const Ref<Image> sample = imageAt(_roleNameBgObj->GetTransform().Parent(), path);
        return sample ? sample->GetSprite() : nullptr;
    };
    SpineBg_Img = imageAt(mSpineTrans, "Bg");
    Frame_Img = imageAt(mSpineTrans, "Bg/Frame");
    NameBg_Img = _roleNameBgObj;
    nzSpineBg_Sprite = spriteAt("spriteSort/nz/SpineBg");
    nzFrame_Sprite = spriteAt("spriteSort/nz/Frame");
    nzNameBg_Sprite = spriteAt("spriteSort/nz/NameBg");
    manSpineBg_Sprite = spriteAt("spriteSort/man/SpineBg");
    manFrame_Sprite = spriteAt("spriteSort/man/Frame");
    manNameBg_Sprite = spriteAt("spriteSort/man/NameBg");
    womenSpineBg_Sprite = spriteAt("spriteSort/woman/SpineBg");
    womenFrame_Sprite = spriteAt("spriteSort/woman/Frame");
    womenNameBg_Sprite = spriteAt("spriteSort/woman/NameBg");
}

void RoleController::Speak(DialogData& line, const Action& beginSpeakCall) {
    _curDialogData = line;
    // Run after the slide out when the role changes, since both roles share one skeleton graphic:
    // loading sooner would swap the head while the old one is still in view.
    const Action comeIn = [self = Ref(this), line = _curDialogData, beginSpeakCall] {
        self->SetSpineDataNew(*line);
        self->Active(beginSpeakCall);
    };
    // The new id is stored before the comparison, so `HasRole` here and in `Out` asks about the
    // incoming role. From "1" to "2", the portrait slides out and then comes in; from "2" to "2"
    // it comes in at once; from "2" to no role, `Out` returns early and neither `comeIn` nor
    // `beginSpeakCall` runs.
    const std::string before = std::exchange(_roleId, line.RoleId.value_or(""));
    // A line that nobody speaks never comes in, even after another such line.
    const bool isSameRole = before == _roleId && HasRole();
    isSameRole ? comeIn() : Out(comeIn);
}

// `Animating` is up while a change is being set going; the tweens go on after it is lowered.
void RoleController::Out(const Action& outFinishCall) {
    if (!HasRole()) return;
    Animating = true;
    // Has to come before `Slide`, here and in the other moves, or it would kill the tween just
    // begun.
    BeginChange(false);
    Slide(_oriAnchorX).OnComplete(outFinishCall);
    Animating = false;
}

// Needs a line stored by `Speak`, because `SetContent` reads it. Name and text appear as the slide
// begins; `callBack` waits for its end, 0.3 seconds later.
void RoleController::Active(const Action& callBack) {
    Animating = true;
    SetSpriteByActor();
    BeginChange(true);
    mSpineTrans->SetSiblingIndex(1);
    TweenLook(0.9f, Color());
    Slide(_activeAnchorX).OnComplete(callBack);
    SetContent();
    Animating = false;
}

void RoleController::UnActive() {
    Animating = true;
    mClearDialogContent.CallIfSet();
    BeginChange(false);
    TweenLook(0.8f, _unActiveColor);
    Slide(_unActiveAnchorX);
    Animating = false;
}

// The loaded skeleton asset is kept, so a next speaker with the same head needs no new load;
// `Unload` is what lets it go.
void RoleController::Reset() {
    _roleId.clear();
    _curDialogData = nullptr;
    _roleNameBgObj->GetSceneObject().SetActive(false);
    _roleSpine->SetColor(Color());
    _roleSpine->SetData(nullptr);
    _roleSpine->Initialize(true);
    mSpineTrans->SetLocalScale(Vector3(1));
}

// The member is emptied as the asset is handed over, so a second call does nothing and the next
// line loads afresh.
void RoleController::Unload() {
    if (m_roleSkeletonDataAsset)
        core::ResourceExtensions::UnloadResource(std::exchange(m_roleSkeletonDataAsset, nullptr));
}

void RoleController::BeginChange(bool showsName) {
    _roleNameBgObj->GetSceneObject().SetActive(showsName);
    engine::KillTweens(*_roleSpine);
    engine::KillTweens(*mSpineTrans);
}

// Starts from wherever the root is now, so a move that cuts another short goes on without a jump.
// The height is read again at each step and left as it is.
engine::Tween& RoleController::Slide(float x) {
    const auto setX = [root = mSpineTrans](float value) {
        root->SetAnchoredPosition({value, root->AnchoredPosition().y});
    };
    // The target is what lets `KillTweens` in `BeginChange` find this tween, which otherwise only
    // runs a function.
    return engine::TweenValue(mSpineTrans->AnchoredPosition().x, x, ChangeDurationTime, setX).SetTarget(mSpineTrans);
}

void RoleController::TweenLook(float scale, Color tint) {
    // A fraction of the original scale, not of the current one, so that changes do not pile up:
    // from 1, speaking gives 0.9 and then listening gives 0.8, not 0.72.
    TweenLocalScale(*mSpineTrans, _oriLocalScale * scale, ChangeDurationTime);
    TweenProperty(*_roleSpine, &engine::Graphic::GetColor, &engine::Graphic::SetColor, tint, ChangeDurationTime);
}

void RoleController::SetSpineDataNew(const DialogData& line) {
    const auto [path, skin] = GetDialogRoleSpinePathAndSkinName(line.RoleId.value_or(""), line.Stranger);
    // Compared by file name and not by role, so two strangers who share a head do not load it
    // twice. A null asset is loaded again even if the name matches.
    if (!m_roleSkeletonDataAsset || m_roleSkeletonDataName != Path(path).stem()) {
        Unload();
        m_roleSkeletonDataAsset = core::ResourceExtensions::LoadSkeletonDataAssset(path);
        m_roleSkeletonDataName = Path(path).stem();
    }
    _roleSpine->SetData(m_roleSkeletonDataAsset);
    // Set before `Initialize`, which applies the initial skin as it builds the skeleton.
    _roleSpine->initialSkinName = skin;
    _roleSpine->Initialize(true);
    if (!_roleSpine->IsValid())
        return core::DebugUtil::LogError("_roleSpine.SkeletonData is null roleSpineName:" + path);

    _roleSpine->SetNativeSize();
    _roleSpine->SetSlotsToSetupPose();
    _roleSpine->Apply();
    const std::string emotion = line.RoleEmoj.value_or("");
    // Without the animation the head is still shown, only unmoving. Neither error stops `Speak`
    // from going on to `Active`, so the text appears even when the portrait fails.
    if (!_roleSpine->FindAnimation(emotion))
        return core::DebugUtil::LogError("can't find SpineAnimation:{0},DialogID:{1},spine path:{2}", emotion, line.Id,
                                         path);
    _roleSpine->SetAnimation(0, emotion, true);
}

void RoleController::SetSpriteByActor() {
    // The heroine is dressed by her id alone, so the table is not asked for her.
    const ConfRole::Record role = _roleId == kHeroine ? nullptr : ConfRole::Get(_roleId);
    const auto dress = [&](const Ref<engine::Sprite>& spineBg, const Ref<engine::Sprite>& frame,
                           const Ref<engine::Sprite>& nameBg) {
        SpineBg_Img->SetSprite(spineBg);
        Frame_Img->SetSprite(frame);
        NameBg_Img->SetSprite(nameBg);
    };
    if (_roleId == kHeroine) return dress(nzSpineBg_Sprite, nzFrame_Sprite, nzNameBg_Sprite);
    if (role && role->Sex == kWoman) return dress(womenSpineBg_Sprite, womenFrame_Sprite, womenNameBg_Sprite);
    dress(manSpineBg_Sprite, manFrame_Sprite, manNameBg_Sprite);
}

std::string RoleController::SpeakerName() const {
    if (_roleId == kHeroine) {
        // Read from the save for each line, so a new nickname shows the next time she speaks.
        const OptionalText nickname = data::Saved<data::StorageUserInfo>().NickName();
        return IsNullOrEmpty(nickname) ? "..." : *nickname;
    }
    const ConfRole::Record role = ConfRole::Get(_roleId);
    return role ? core::C_LanguageTool::GetLanguageText(role->Name) : "Unknown";
}

void RoleController::SetContent() {
    _roleNameText->SetText(SpeakerName());
    mSetDialogContent.CallIfSet(_curDialogData->Content.value_or(""));
}

void DescribeRoleController(TypeRegistry& types) {
    // `Speak` is registered with a middle argument that it ignores: whether the role has changed
    // is judged from the stored `_roleId`.
    types.Class<RoleController>("RoleController")
        .Constructor<Transform&, Transform&, Transform&, int, Delegate<void(const std::string&)>, Action>(
            {"riTrans", "nameTextTextTrans", "roleNameBgObjTrans", "dialogPos", "setDialogContent",
             "clearDialogContent"})
        .Constant("ChangeDurationTime", RoleController::ChangeDurationTime)
        .Property("Animating", &RoleController::Animating)
        .Method("HasRole", &RoleController::HasRole)
        .Method("Speak",
                [](RoleController& self, DialogData& tableDialog, const Ref<DialogData>& /*lastTableDialog*/,
                   const Action& beginSpeakCall) { self.Speak(tableDialog, beginSpeakCall); },
                {"tableDialog", "lastTableDialog", "beginSpeakCall"}, {nullptr, nullptr})
        .Method("Out", &RoleController::Out, {"outFinishCall"}, {nullptr})
        .Method("Active", &RoleController::Active, {"callBack"}, {nullptr})
        .Method("UnActive", &RoleController::UnActive)
        .Method("Reset", &RoleController::Reset)
        .Method("Unload", &RoleController::Unload);
}

}  // namespace brannock::map
