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
constexpr int kMan = 1, kWoman = 2;
constexpr Color kListeningTint{0.32941177f, 0.2901961f, 0.2901961f, 1};

std::string PortraitPath(const DialogData& line) {
    const ConfRole::Record role = ConfRole::Get(line.RoleId.value_or(""));
    const std::string stranger =
        fmt::format("Roles/Others/DarkNPC/ui_talking_{}_SkeletonData", role->Sex == kMan ? 6 : 5);
    return "Assets/Brannock/Res/DialogHeadSpine/" + (line.Stranger == 1 ? stranger : role->HeadSpineName) + ".asset";
}

}  // namespace

RoleController::RoleController(Transform& portrait, Transform& nameText, Transform& namePlate, int dialogPos,
                               Delegate<void(const std::string&)> setDialogContent, Action clearDialogContent)
    : m_skeleton(portrait.GetComponent<engine::SkeletonGraphic>()),
      m_root(portrait.Parent()->Parent().As<engine::RectTransform>()),
      m_nameText(nameText.GetComponent<engine::Text>()),
      m_namePlate(namePlate.GetComponent<Image>()),
      m_homeScale(m_root->LocalScale()),
      m_homeX(m_root->AnchoredPosition().x),
      m_speakingX(dialogPos == 1 ? 180 : -190),
      m_waitingX(dialogPos == 1 ? -450 : 450),
      m_setContent(std::move(setDialogContent)),
      m_clearContent(std::move(clearDialogContent)) {}

void RoleController::Speak(DialogData& line, const Action& beginSpeakCall) {
    m_line = line;
    const Action comeIn = [self = Ref(this), line = m_line, beginSpeakCall] {
        self->ShowSkeleton(*line);
        self->Active(beginSpeakCall);
    };
    const std::string before = std::exchange(m_roleId, line.RoleId.value_or(""));
    const bool isSameRole = before == m_roleId && HasRole();
    isSameRole ? comeIn() : Out(comeIn);
}

void RoleController::Out(const Action& outFinishCall) {
    if (!HasRole()) return;
    BeginChange(false);
    Slide(m_homeX).OnComplete(outFinishCall);
}

void RoleController::Active(const Action& callBack) {
    SetSpriteByActor();
    BeginChange(true);
    m_root->SetSiblingIndex(1);
    TweenLook(0.9f, Color());
    Slide(m_speakingX).OnComplete(callBack);
    m_nameText->SetText(SpeakerName());
    m_setContent.CallIfSet(m_line->Content.value_or(""));
}

void RoleController::UnActive() {
    m_clearContent.CallIfSet();
    BeginChange(false);
    TweenLook(0.8f, kListeningTint);
    Slide(m_waitingX);
}

void RoleController::Reset() {
    m_roleId.clear();
    m_line = nullptr;
    m_namePlate->GetSceneObject().SetActive(false);
    m_skeleton->SetColor(Color());
    m_skeleton->SetData(nullptr);
    m_skeleton->Initialize(true);
    m_root->SetLocalScale(Vector3(1));
}

void RoleController::Unload() {
    if (m_data) core::ResourceExtensions::UnloadResource(std::exchange(m_data, nullptr));
}

void RoleController::BeginChange(bool showsName) {
    Animating = false;
    m_namePlate->GetSceneObject().SetActive(showsName);
    engine::KillTweens(*m_skeleton);
    engine::KillTweens(*m_root);
}

engine::Tween& RoleController::Slide(float x) {
    const auto setX = [root = m_root](float value) { root->SetAnchoredPosition({value, root->AnchoredPosition().y}); };
    return engine::TweenValue(m_root->AnchoredPosition().x, x, ChangeDurationTime, setX).SetTarget(m_root);
}

void RoleController::TweenLook(float scale, Color tint) {
    TweenLocalScale(*m_root, m_homeScale * scale, ChangeDurationTime);
    TweenProperty(*m_skeleton, &engine::Graphic::GetColor, &engine::Graphic::SetColor, tint, ChangeDurationTime);
}

void RoleController::ShowSkeleton(const DialogData& line) {
    const std::string path = PortraitPath(line);
    if (!m_data || m_dataName != Path(path).stem()) {
        Unload();
        m_data = engine::Assets::Locate(path) ? core::ResourceExtensions::LoadSkeletonData(path) : nullptr;
        m_dataName = Path(path).stem();
    }
    const std::string skin = line.RoleId == kHeroine ? "zeraru_hair_00" : "normal";
    m_skeleton->SetData(m_data);
    m_skeleton->initialSkinName = m_data && m_data->skins.Contains(skin) ? skin : "";
    m_skeleton->Initialize(true);
    if (!m_skeleton->IsValid())
        return core::DebugUtil::LogError("_roleSpine.SkeletonData is null roleSpineName:" + path);

    m_skeleton->SetNativeSize();
    const std::string emotion = line.RoleEmoj.value_or("");
    if (!m_skeleton->FindAnimation(emotion))
        return core::DebugUtil::LogError("can't find SpineAnimation:{0},DialogID:{1},spine path:{2}", emotion, line.Id,
                                         path);
    m_skeleton->SetAnimation(0, emotion, true);
}

void RoleController::SetSpriteByActor() {
    const ConfRole::Record role = m_roleId == kHeroine ? nullptr : ConfRole::Get(m_roleId);
    const std::string set = m_roleId == kHeroine ? "nz" : role && role->Sex == kWoman ? "woman" : "man";
    Transform& samples = *m_namePlate->GetTransform().Parent()->Find("spriteSort/" + set);
    const auto dress = [&](const Transform& target, const char* part) {
        target.GetComponent<Image>()->SetSprite(samples.Find(part)->GetComponent<Image>()->GetSprite());
    };
    dress(*m_root->Find("Bg"), "SpineBg");
    dress(*m_root->Find("Bg/Frame"), "Frame");
    dress(m_namePlate->GetTransform(), "NameBg");
}

std::string RoleController::SpeakerName() const {
    if (m_roleId == kHeroine) {
        const OptionalText nickname = data::Saved<data::StorageUserInfo>().NickName();
        return IsNullOrEmpty(nickname) ? "..." : *nickname;
    }
    const ConfRole::Record role = ConfRole::Get(m_roleId);
    return role ? core::C_LanguageTool::GetLanguageText(role->Name) : "Unknown";
}

void DescribeRoleController(TypeRegistry& types) {
    types.Class<RoleController>("RoleController")
        .Constructor<Transform&, Transform&, Transform&, int, Delegate<void(const std::string&)>, Action>()
        .Constant("ChangeDurationTime", RoleController::ChangeDurationTime)
        .Property("Animating", &RoleController::Animating)
        .Method("HasRole", &RoleController::HasRole)
        .Method("Speak",
                [](RoleController& self, DialogData& line, const Ref<DialogData>& /*lastLine*/, const Action& onBegin) {
                    self.Speak(line, onBegin);
                },
                {nullptr, nullptr})
        .Method("Out", &RoleController::Out, {nullptr})
        .Method("Active", &RoleController::Active, {nullptr})
        .Method("UnActive", &RoleController::UnActive)
        .Method("Reset", &RoleController::Reset)
        .Method("Unload", &RoleController::Unload);
}

}  // namespace brannock::map
