#include "devtools/skins/skin_position_recorder.h"

#include "base/json_record.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"
#include "engine/device/device.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "map/camera/map_camera.h"
#include "map/selection/selected_effect.h"
#include "map/view/furniture.h"
#include "map/view/room.h"

namespace brannock::devtools {
namespace {

namespace Scenes = engine::Scenes;
using Self = GetSelectSkinPos;

constexpr const char* kClickArea = "ClickArea";
constexpr float kClickAreaHeight = -0.5f, kDefaultCameraSize = 5.5f;
constexpr int kSingleNameSize = 35, kGroupNamesSize = 24;

// As the skin table takes it.
std::string ValueText(Vector4 view) {
    return fmt::format("{},0,{},{}", TwoDecimals(view.x), TwoDecimals(view.z), TwoDecimals(view.w));
}

void Copy(Vector4 view) {
    Log::Error("Copy:" + ValueText(view));
    engine::Device().shell->SetClipboard(ValueText(view));
}

void ShowView(Vector4 view, const std::array<Ref<engine::TextGraphic>, 4>& labels) {
    for (int axis = 0; axis < 4; ++axis) labels[axis]->SetText(ToText(view[axis]));
}

// The middle of the pieces of the slot's first skin, if that has any.
std::optional<Vector3> GetObjFocus(const map::MapViewObject& slot) {
    Ref<engine::Transform> skin = slot.GetTransform().Find("Skins/" + slot.ObjId + "_0");
    if (!skin) {
        Log::Error(slot.ObjId);
        skin = slot.GetTransform().Find("Skins/" + slot.ObjId + "_1");
    }
    Vector3 sum{0};
    float count = 0;
    skin->GetSceneObject().Walk(true, [&](engine::SceneObject& piece) {
        if (piece.GetComponent<engine::SpriteRenderer>() || piece.GetComponent<engine::SkeletonAnimation>()) {
            sum += piece.GetTransform().Position();
            ++count;
        }
    });
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

void HideJunk() {
    OrderedMap<std::string, std::vector<std::string>> junkByRoom;
    for (const Json& row : ReadDesignerTable("ConfMapJunk"))
        junkByRoom.Set(FromJson<std::string>(row["Id"]), Split(FromJson<std::string>(row["junklist"]), ','));
    for (const auto& room : FindAllInScenes<map::MapViewRoom>())
        room->SetMapObjectActive(junkByRoom.ValueOr(room->RoomId), false);
}

}  // namespace

void GetSelectSkinPos::Awake() {
    StartBtn->GetSceneObject().SetActive(false);
    ShowUI->SetActive(false);
    AlterUI->SetActive(false);
}

void GetSelectSkinPos::Init() {
    engine::Transform& clickArea = Scenes::Find(kClickArea)->GetTransform();
    clickArea.SetPosition({clickArea.Position().x, kClickAreaHeight, clickArea.Position().z});
    const Label tip = Scenes::Find("Tip_Text")->GetComponent<engine::TextGraphic>();
    tip->SetText("");
    if (IsSelectSkinPosUI) {
        m_rooms = FindAllInScenes<map::MapViewRoom>();
        if (m_rooms.empty()) return tip->SetText("No Room in Map");
        StartBtn->GetSceneObject().SetActive(true);
    }
    if (std::exchange(m_mapCamera, Scenes::FindComponent<map::MapCamera>()).IsNull()) BindControls();
}

void GetSelectSkinPos::BindControls() {
    const std::pair<Ref<engine::Button>, void (Self::*)()> buttons[] = {{StartBtn, &Self::GetObjSlectePos},
                                                                        {CopyBtn, &Self::SelectSkinCopy},
                                                                        {L_Btn, &Self::LastOne},
                                                                        {R_Btn, &Self::NextOne},
                                                                        {AlterBtn, &Self::Alter},
                                                                        {SaveBtn, &Self::Save},
                                                                        {BackBtn, &Self::Back},
                                                                        {OkBtn, &Self::OK},
                                                                        {CopyBtn_Cam, &Self::CameraPosCopy}};
    for (const auto& [button, action] : buttons) button->onClick.Add({this, action});
    SkinID_Input->onEndEdit.Add({this, &Self::Search});
    // A press on the button has ended the editing already, and with it searched for what was typed.
    SearchBtn->onClick.Add([self = Ref(this)] {
        if (const std::string typed = self->SkinID_Input->GetText(); !typed.empty()) self->Search(typed);
    });
}

OrderedMap<std::string, Self::MyMapObj> GetSelectSkinPos::ReadSlotsOf(const std::vector<Ref<map::MapViewRoom>>& rooms) {
    OrderedMap<std::string, MyMapObj> slots;
    for (const Json& row : ReadDesignerTable("ConfMapObj")) {
        const MyMapObj slot{FromJson<std::string>(row["Id"]), FromJson<std::string>(row["FurnitureName"]),
                            FromJson<std::string>(row["District"]), FromJson<int>(row["SkinId"])};
        const auto holdsSlot = [&](const auto& room) { return room->RoomId == slot.District; };
        if (slot.SkinId != 0 && std::ranges::any_of(rooms, holdsSlot)) slots.Add(slot.Id, slot);
    }
    return slots;
}

void GetSelectSkinPos::GetObjSlectePos() {
    StartBtn->GetSceneObject().SetActive(false);
    const auto listed = ReadSlotsOf(m_rooms);
    m_skins = {};
    for (const auto& room : m_rooms) {
        for (const auto& slot : room->Slots()) {
            const MyMapObj* record = listed.Find(slot->ObjId);
            if (!record) continue;
            const std::optional<Vector3> focus = GetObjFocus(*slot);
            m_skins.entries[record->SkinId].emplace_back(*record).view = focus ? SkinsSelectPos(*focus) : Vector4(0);
        }
    }
    HideJunk();
    LoadShowUI();
}

// Where the line of sight through the focus meets the click area, whatever stands in between. Zero for a miss.
Vector4 GetSelectSkinPos::SkinsSelectPos(Vector3 focus) const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    for (const auto& hit :
         engine::RaycastAll<engine::Collider>(camera->ScreenPointToRay(camera->WorldToScreenPoint(focus)))) {
        if (hit.collider->Name() != kClickArea) continue;
        const Vector3 local = m_mapCamera->GetTransform().InverseTransformPoint(hit.point);
        return {local.x, 0, local.z - Offset, kDefaultCameraSize};
    }
    return Vector4(0);
}

Vector4 GetSelectSkinPos::LiveView() const {
    return {m_mapCamera->target->LocalPosition(), m_mapCamera->OrthographicSize()};
}

void GetSelectSkinPos::LoadShowUI() {
    auto& [skinId, group] = m_skins.Current();
    Vector4 view{0};
    for (const MyMapObj& slot : group) view += slot.view;
    view /= static_cast<float>(group.size());
    for (MyMapObj& slot : group) slot.view = view;

    SetCamera2Target(*m_mapCamera, view);
    Blink(group);
    RoomNameText->SetText(group.front().District);
    PlaceholderOf(*SkinID_Input).SetText(ToText(skinId));
    ShowNames(group);
    ShowView(view, {Xpos_Text, Ypos_Text, Zpos_Text, Wpos_Text});
    ShowUI->SetActive(true);
}

void GetSelectSkinPos::Blink(const Group& group) {
    for (const auto& object : std::exchange(m_blinking, {})) map::MapObjectSeletedEffect::CancelSelect(object);
    for (const MyMapObj& slot : group) {
        if (const auto object = Scenes::Find(slot.Id))
            map::MapObjectSeletedEffect::Selected(*m_blinking.emplace_back(object));
    }
}

void GetSelectSkinPos::ShowNames(const Group& group) {
    std::vector<std::string> names;
    for (const MyMapObj& slot : group) names.push_back(slot.Id + "(" + slot.FurnitureName + ")");
    const bool isSingle = names.size() == 1;
    if (!isSingle) std::swap(names[0], names[1]);  // The slot that made it a group is named first.
    ObjNameText->SetFontSize(isSingle ? kSingleNameSize : kGroupNamesSize);
    ObjNameText->SetText(isSingle ? names.front() : "捆绑物品： " + Join(names, "    ") + "    ");
}

void GetSelectSkinPos::LastOne() {
    m_skins.Step(-1);
    LoadShowUI();
}

void GetSelectSkinPos::NextOne() {
    m_skins.Step(1);
    LoadShowUI();
}

void GetSelectSkinPos::Search(const std::string& skinId) {
    m_skins.GoTo(skinId);
    SkinID_Input->SetText("");
    LoadShowUI();
}

void GetSelectSkinPos::SetAdjusting(bool isAdjusting) {
    IsCamearPosUI = isAdjusting;
    AlterUI->SetActive(isAdjusting);
    isAdjusting ? ShowUI->SetActive(false) : LoadShowUI();
}

void GetSelectSkinPos::OK() {
    for (MyMapObj& slot : m_skins.Current().second) slot.view = LiveView();
    SetAdjusting(false);
}

void GetSelectSkinPos::Back() { SetAdjusting(false); }

void GetSelectSkinPos::Update() {
    CamearPosUI->SetActive(IsCamearPosUI);
    if (IsCamearPosUI && m_mapCamera) ShowView(LiveView(), {Xpos_Cam, Ypos_Cam, Zpos_Cam, Wpos_Cam});
}

void GetSelectSkinPos::SelectSkinCopy() { Copy(m_skins.Current().second.front().view); }

void GetSelectSkinPos::CameraPosCopy() { Copy(LiveView()); }

void GetSelectSkinPos::Save() {
    std::string text = "皮肤号          选肤位置\n";
    for (const auto& [skinId, group] : m_skins.entries)
        text += fmt::format(" {}    {}\n", skinId, ValueText(group.front().view));
    WriteDesktopFile(text);
}

void DescribeSkinPositionRecorder(TypeRegistry& types) {
    types.NativeClass<Self, engine::Behaviour>("GetSelectSkinPos")
        .Method("Init", &Self::Init)
        .Hidden()
        .Field("IsSelectSkinPosUI", &Self::IsSelectSkinPosUI)
        .Field("IsCamearPosUI", &Self::IsCamearPosUI)
        .Field("Offset", &Self::Offset)
        .Field("ShowUI", &Self::ShowUI)
        .Field("AlterUI", &Self::AlterUI)
        .Field("CamearPosUI", &Self::CamearPosUI)
        .Field("StartBtn", &Self::StartBtn)
        .Field("CopyBtn", &Self::CopyBtn)
        .Field("L_Btn", &Self::L_Btn)
        .Field("R_Btn", &Self::R_Btn)
        .Field("AlterBtn", &Self::AlterBtn)
        .Field("SaveBtn", &Self::SaveBtn)
        .Field("SearchBtn", &Self::SearchBtn)
        .Field("BackBtn", &Self::BackBtn)
        .Field("OkBtn", &Self::OkBtn)
        .Field("CopyBtn_Cam", &Self::CopyBtn_Cam)
        .Field("SkinID_Input", &Self::SkinID_Input)
        .Field("RoomNameText", &Self::RoomNameText)
        .Field("ObjNameText", &Self::ObjNameText)
        .Field("Xpos_Text", &Self::Xpos_Text)
        .Field("Ypos_Text", &Self::Ypos_Text)
        .Field("Zpos_Text", &Self::Zpos_Text)
        .Field("Wpos_Text", &Self::Wpos_Text)
        .Field("Xpos_Cam", &Self::Xpos_Cam)
        .Field("Ypos_Cam", &Self::Ypos_Cam)
        .Field("Zpos_Cam", &Self::Zpos_Cam)
        .Field("Wpos_Cam", &Self::Wpos_Cam);
}

}  // namespace brannock::devtools
