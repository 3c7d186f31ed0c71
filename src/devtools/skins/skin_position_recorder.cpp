/*
 * Computes a camera view for each furniture slot that has skins, then lets a designer browse,
 * correct, copy and save the views. `Init` comes first: it finds the rooms and the camera and
 * binds the buttons. `GetObjSlectePos` then fills `TheObjSkins` and `TheSkinsPos`, from which
 * `Dic2SortList` derives the browsing order and the groups that share a skin id. Browsing,
 * searching and leaving the adjustment all end in `LoadShowUI`, which shows the entry at `index`.
 */
#include "devtools/skins/skin_position_recorder.h"

#include "base/json_record.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/animation/skeleton.h"
#include "engine/application.h"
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
// The tallness is 16 / 9, height over width, so the design screen is upright.
constexpr float kClickAreaHeight = -0.5f, kDefaultCameraSize = 5.5f, kDesignTallness = 1.7777778f;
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
    // For a slot "A" this is "Skins/A_0". If that is missing, the slot's id is logged and
    // "Skins/A_1" is taken instead.
    Ref<engine::Transform> skin = slot.GetTransform().Find("Skins/" + slot.ObjId.Get() + "_0");
    if (!skin) {
        Log::Error(slot.ObjId);
        skin = slot.GetTransform().Find("Skins/" + slot.ObjId.Get() + "_1");
    }
    Vector3 sum{0};
    float count = 0;
    skin->GetSceneObject().Walk(true, [&](engine::SceneObject& piece) {
        // A piece with both kinds of component still counts once. All pieces weigh the same,
        // whatever their size.
        if (piece.GetComponent<engine::SpriteRenderer>() || piece.GetComponent<engine::SkeletonAnimation>()) {
            sum += piece.GetTransform().Position();
            ++count;
        }
    });
    // Without a drawn piece there is nothing to divide by, and the caller records a zero view.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// Room id to the ids of its junk objects.
OrderedMap<std::string, std::vector<std::string>> GetJunkObj() {
    OrderedMap<std::string, std::vector<std::string>> junkByRoom;
    for (const Json& row : ReadDesignerTable("ConfMapJunk"))
        junkByRoom.Set(FromJson<std::string>(row["Id"]), Split(FromJson<std::string>(row["junklist"]), ','));
    return junkByRoom;
}

void SetJunkObjActive(const OrderedMap<std::string, std::vector<std::string>>& junkByRoom, bool isActive) {
    for (const auto& room : FindAllInScenes<map::MapViewRoom>())
        room->SetMapObjectActive(junkByRoom.ValueOr(room->RoomId), isActive);
}

}  // namespace

// The panels come back step by step: the start button in `Init`, `ShowUI` in `LoadShowUI` and
// `AlterUI` in `SetAdjusting`.
void GetSelectSkinPos::Awake() {
    StartBtn->GetSceneObject().SetActive(false);
    ShowUI->SetActive(false);
    AlterUI->SetActive(false);
}

void GetSelectSkinPos::Init() {
    engine::Transform& clickArea = Scenes::Find(kClickArea)->GetTransform();
    // Only the height changes. The lines of sight are cut at this level, so it decides which x and
    // z they yield.
    clickArea.SetPosition({clickArea.Position().x, kClickAreaHeight, clickArea.Position().z});
    Tip_Text = Scenes::Find("Tip_Text")->GetComponent<engine::TextGraphic>();
    Tip_Text->SetText("");
    if (IsSelectSkinPosUI) {
        tRomms = FindAllInScenes<map::MapViewRoom>();
        // Leaves before `mapCam` is set, so a later `Init` that does find rooms still binds the
        // controls.
        if (tRomms.empty()) return Tip_Text->SetText("No Room in Map");
        StartBtn->GetSceneObject().SetActive(true);
    }
    // The current skin id is shown as the input's placeholder, and so is visible only while the
    // input is empty.
    showSkinIDText = Ref(&PlaceholderOf(*SkinID_Input));
    // The casts keep this from being an integer division. A screen 1080 wide and 2400 high gives
    // 2.2222 / 1.7777778 = 1.25.
    screenAdjust =
        (static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width())) / kDesignTallness;
    const Ref<map::MapCamera> camera = Scenes::FindComponent<map::MapCamera>();
    Targrt = camera->target;
    // Bound on the first Init only, else each press acts once for every Init.
    if (std::exchange(mapCam, camera).IsNull()) BindControls();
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
        // A search that went through has emptied the input, so the press then finds nothing to do.
        // An empty text must not reach `Search`, which parses it as a number.
        if (const std::string typed = self->SkinID_Input->GetText(); !typed.empty()) self->Search(typed);
    });
}

// The table is read afresh for each room.
void GetSelectSkinPos::GetSkinsNumforTarget(const std::string& roomId) {
    for (const Json& row : ReadDesignerTable("ConfMapObj")) {
        const MyMapObj slot{FromJson<std::string>(row["Id"]), FromJson<std::string>(row["FurnitureName"]),
                            FromJson<int>(row["SkinId"]), FromJson<std::string>(row["District"])};
        if (slot.SkinId != 0 && slot.District == roomId) TheObjSkins.Add(slot.Id, slot);
    }
}

// The colliders must be off before the first `SkinsSelectPos`, or furniture in front of the click
// area would be hit and the slot counted as a miss. Both tables are emptied first, so a further
// run starts afresh.
void GetSelectSkinPos::GetObjSlectePos() {
    StartBtn->GetSceneObject().SetActive(false);
    SetAllColliderActive(false);
    TheObjSkins = {};
    TheSkinsPos = {};
    for (const auto& room : tRomms) {
        GetSkinsNumforTarget(room->RoomId);
        for (const auto& slot : room->Slots()) {
            if (!TheObjSkins.Find(slot->ObjId)) continue;
            const std::optional<Vector3> focus = GetObjFocus(*slot);
            const Vector4 seen = focus ? SkinsSelectPos(*focus) : Vector4(0);
            // A slot without pieces or without a hit keeps the zero view and stays in the list,
            // where it can be set by hand. A hit at (3, 0, -4) becomes (3, 0, -4, 5.5), with the
            // default size.
            TheSkinsPos.Set(slot->ObjId, seen == Vector4(0) ? seen : Vector4(Vector3(seen), kDefaultCameraSize));
        }
    }
    SetAllColliderActive(true);
    SetJunkObjActive(GetJunkObj(), false);
    index = 0;
    // Has to precede `LoadShowUI`, which looks its entry up in the sorted list.
    Dic2SortList();
    LoadShowUI();
}

void GetSelectSkinPos::SetAllColliderActive(bool isActive) {
    if (isActive) {
        // Only the colliders recorded when switching off come back, so those that were disabled
        // before stay disabled. The exchange empties the record, which makes a second call do
        // nothing, and the check passes over colliders that are gone by now.
        for (const auto& collider : std::exchange(m_switchedOff, {}))
            if (collider) collider->SetEnabled(true);
        return;
    }
    for (const Ref<engine::SceneObject>& root : Scenes::AllRoots()) {
        for (const auto& collider : root->GetComponentsInChildren<engine::Collider>()) {
            if (collider->Name() == kClickArea || !collider->IsEnabled()) continue;
            collider->SetEnabled(false);
            m_switchedOff.push_back(collider);
        }
    }
}

void GetSelectSkinPos::SetCollicerActive(map::MapViewRoom& room, bool isActive) {
    for (const auto& collider : room.GetSceneObject().GetComponentsInChildren<engine::Collider>(true))
        collider->SetEnabled(isActive);
}

// Where the line of sight through the focus first meets the click area. Zero for a miss.
Vector4 GetSelectSkinPos::SkinsSelectPos(Vector3 focus) const {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Going to the screen and back yields the ray from the camera that passes through the focus.
    const auto hits = engine::RaycastAll<engine::Collider>(camera->ScreenPointToRay(camera->WorldToScreenPoint(focus)));
    if (hits.empty() || hits.front().collider->Name() != kClickArea) return Vector4(0);
    const Vector3 local = mapCam->GetTransform().InverseTransformPoint(hits.front().point);
    // A hit at (3, 0.2, 7) in the rig's space gives (3, 0, 5, 0) with the default `Offset` of 2.
    // The size is left at 0 for the caller to fill in.
    return {local.x, 0, local.z - Offset, 0};
}

void GetSelectSkinPos::Dic2SortList() {
    SortObj.clear();
    SameSkinIdObj.clear();
    for (const auto& [objId, view] : TheSkinsPos) {
        const int skinId = TheObjSkins.Find(objId)->SkinId;
        // `try_emplace` leaves an existing entry alone, so the first slot found stands for the
        // skin id. With A, B and C on one id, `SortObj` keeps A, B starts the group as {B, A}, and
        // C makes it {B, A, C}. The map's ordering makes browsing follow ascending skin ids.
        const auto [first, isFirst] = SortObj.try_emplace(skinId, objId);
        if (isFirst) continue;
        auto& group = SameSkinIdObj[skinId];
        if (group.empty()) {
            group = {objId, first->second};
        } else {
            group.push_back(objId);
        }
    }
}

std::pair<int, std::string> GetSelectSkinPos::CurrentEntry() const {
    // The index is checked before the iterator moves, since advancing past the end of a map is
    // undefined. The entry is returned as a copy.
    const auto& entry = *std::next(SortObj.begin(), CheckIndex(index, SortObj.size()));
    return entry;
}

std::vector<std::string> GetSelectSkinPos::IsSameIdObj(int skinId, const std::string& objId) const {
    const auto group = SameSkinIdObj.find(skinId);
    return group != SameSkinIdObj.end() ? group->second : std::vector{objId};
}

// The skin id must have a group, else `at` throws. Views (2, 0, 4, 5.5) and (4, 0, 6, 5.5) both
// become (3, 0, 5, 5.5). Showing the group again averages equal values and so changes nothing.
Vector4 GetSelectSkinPos::ChangeSameSkinIdObjPos(int skinId) {
    const std::vector<std::string>& group = SameSkinIdObj.at(skinId);
    Vector4 view{0};
    for (const std::string& objId : group) view += TheSkinsPos.ValueOr(objId);
    view /= static_cast<float>(group.size());
    for (const std::string& objId : group) TheSkinsPos.Set(objId, view);
    return view;
}

Vector4 GetSelectSkinPos::LiveView() const {
    // Takes the screen's shape out of the size: with a `screenAdjust` of 1.25, a live size of
    // 6.875 is kept as 5.5.
    return {Targrt->LocalPosition(), mapCam->camera->orthographicSize / screenAdjust};
}

void GetSelectSkinPos::LoadShowUI() {
    const auto [skinId, objId] = CurrentEntry();
    const MyMapObj& slot = *TheObjSkins.Find(objId);
    const Vector4 view = IsSameIdObj(skinId) ? ChangeSameSkinIdObjPos(skinId) : TheSkinsPos.ValueOr(objId);

    SetCamera2Target(*mapCam, view);
    // After a new computation the list may be shorter than `lastIndex`, hence the check.
    // Cancelling comes before selecting because both may concern the same entry, as on the first
    // showing, and the reverse order would remove the new effect.
    if (lastIndex < static_cast<int>(SortObj.size())) CancelSelectVFX(std::next(SortObj.begin(), lastIndex)->first);
    SelectVFX(skinId);
    lastIndex = index;
    RoomNameText->SetText(slot.District);
    showSkinIDText->SetText(ToText(skinId));
    ShowNames(skinId, slot);
    ShowView(view, {Xpos_Text, Ypos_Text, Zpos_Text, Wpos_Text});
    ShowUI->SetActive(true);
}

void GetSelectSkinPos::SelectVFX(int skinId) {
    for (const std::string& objId : IsSameIdObj(skinId, SortObj.at(skinId))) {
        // An object that is not found in the scene is passed over, and the rest of its group is
        // still marked.
        if (const auto object = Scenes::Find(objId)) map::MapObjectSeletedEffect::Selected(*object);
    }
}

void GetSelectSkinPos::CancelSelectVFX(int skinId) {
    for (const std::string& objId : IsSameIdObj(skinId, SortObj.at(skinId))) {
        if (const auto object = Scenes::Find(objId)) map::MapObjectSeletedEffect::CancelSelect(object);
    }
}

void GetSelectSkinPos::ShowNames(int skinId, const MyMapObj& slot) {
    if (!IsSameIdObj(skinId)) {
        // Both branches set the font size, since the label would otherwise keep that of the entry
        // shown before.
        ObjNameText->SetFontSize(kSingleNameSize);
        return ObjNameText->SetText(slot.Id + "(" + slot.FurnitureName + ")");
    }
    std::string names = "捆绑物品： ";
    for (const std::string& objId : SameSkinIdObj.at(skinId))
        names += objId + "(" + TheObjSkins.Find(objId)->FurnitureName + ")    ";
    ObjNameText->SetFontSize(kGroupNamesSize);
    ObjNameText->SetText(names);
}

void GetSelectSkinPos::LastOne() {
    // Adding `count` first keeps the left side from going negative: from 0 of 5 this gives 4,
    // where (0 - 1) % 5 would be -1. An empty list skips the modulo, which would divide by zero.
    if (const int count = static_cast<int>(SortObj.size())) index = (index + count - 1) % count;
    LoadShowUI();
}

void GetSelectSkinPos::NextOne() {
    if (const int count = static_cast<int>(SortObj.size())) index = (index + 1) % count;
    LoadShowUI();
}

// An id that is not listed changes nothing. A format error for a text that is no id.
void GetSelectSkinPos::Search(const std::string& skinId) {
    // Parsing comes first, so a text that fails leaves the index and the input as they were. The
    // index is the place in the sorted map: among the ids 3, 7 and 12, "7" gives 1.
    const auto found = SortObj.find(Parse<int>(skinId));
    if (found != SortObj.end()) index = static_cast<int>(std::distance(SortObj.begin(), found));
    SkinID_Input->SetText("");
    LoadShowUI();
}

void GetSelectSkinPos::SetAdjusting(bool isAdjusting) {
    IsCamearPosUI = isAdjusting;
    AlterUI->SetActive(isAdjusting);
    // Leaving reloads the entry, which also moves the camera to the stored view. That is how
    // `Back` discards what was adjusted by hand.
    isAdjusting ? ShowUI->SetActive(false) : LoadShowUI();
}

void GetSelectSkinPos::OK() {
    const auto [skinId, objId] = CurrentEntry();
    // Must happen before `SetAdjusting`, which moves the camera off the adjusted view. Every
    // object of a group gets the value, because the averaging in `LoadShowUI` would otherwise mix
    // it with the old ones.
    for (const std::string& id : IsSameIdObj(skinId, objId)) TheSkinsPos.Set(id, LiveView());
    SetAdjusting(false);
}

void GetSelectSkinPos::Back() { SetAdjusting(false); }

void GetSelectSkinPos::Update() {
    CamearPosUI->SetActive(IsCamearPosUI);
    // The camera and its target are unset until `Init` has found them, and `LiveView` dereferences
    // both.
    if (IsCamearPosUI && mapCam) ShowView(LiveView(), {Xpos_Cam, Ypos_Cam, Zpos_Cam, Wpos_Cam});
}

// Copies the stored view, so an adjustment shows up here only after `OK`. `CameraPosCopy` takes
// the camera as it stands now.
void GetSelectSkinPos::SelectSkinCopy() { Copy(TheSkinsPos.ValueOr(CurrentEntry().second)); }

void GetSelectSkinPos::CameraPosCopy() { Copy(LiveView()); }

void GetSelectSkinPos::Save() {
    std::string text = "皮肤号          选肤位置\n";
    // One line for each skin id, in ascending order, with the view of the slot that `SortObj`
    // holds for it, such as " 7    1.00,0,2.00,5.50".
    for (const auto& [skinId, objId] : SortObj)
        text += fmt::format(" {}    {}\n", skinId, ValueText(TheSkinsPos.ValueOr(objId)));
    WriteDesktopFile(text);
}

// Being a friend of the class lets this function take pointers to its private fields.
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
