/*
 * Loads the designers' room, skin and object tables, groups them by room, suit and skin, and shows
 * one suit at a time on the furniture of a room in the scene. UI_ShowSkinPackage::Init fills
 * SkinsData first, then collects the scene's rooms, then gathers the suits from the skins of those
 * rooms. The buttons and the search field move Index and call LoadUI, which redraws the panel, the
 * camera and the room from it. SkinSuitManager::Start decides whether any of this runs.
 */
#include "devtools/skins/skin_suit_preview.h"

#include "base/json_record.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "map/camera/map_camera.h"
#include "map/view/furniture.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"

namespace brannock::devtools {

// Needs a fresh object. The loaders add to what the maps already hold, so a second run on the same
// object would meet the room ids of the first, which Add refuses.
void SkinPackageData::Init() {
    GetRoomName2IdData();
    GetSkinsByRoomData();
    GetSkinsBySuitIdData();
    GetObjbySkinIdData();
}

void SkinPackageData::GetRoomName2IdData() {
    for (const Json& row : ReadDesignerTable("MapRoom")) {
        MapRoom room = CreateMapRoom(row);
        // A copy, because the room is moved into the map in the same call that takes its id as the
        // key.
        const std::string id = room.Id;
        m_RoomName2IdDic.Add(id, std::move(room));
    }
}

void SkinPackageData::GetSkinsByRoomData() {
    for (const Json& row : ReadDesignerTable("MapSkin")) {
        MapSkin skin = CreateMapSkin(row);
        m_SkinsByRoomDic[skin.RoomType].push_back(std::move(skin));
    }
}

void SkinPackageData::GetSkinsBySuitIdData() {
    for (const Json& row : ReadDesignerTable("MapSkin")) {
        MapSkin skin = CreateMapSkin(row);
        m_SkinsBySuitIdData[skin.SuitID].push_back(std::move(skin));
    }
}

// One skin can dress several objects, so the ids of all rows with the same SkinId collect in one
// list.
void SkinPackageData::GetObjbySkinIdData() {
    for (const Json& row : ReadDesignerTable("MapObj"))
        m_ObjBySkinIdDic[FromJson<int>(row["SkinId"])].push_back(FromJson<std::string>(row["Id"]));
}

SkinPackageData::MapRoom SkinPackageData::CreateMapRoom(const Json& row) {
    return {.Id = FromJson<std::string>(row["Id"]),
            .IsOpen = FromJson<bool>(row["IsOpen"]),
            .CameraPosSize = Str2FloatArr(row["CameraPosSize"].ToString()),
            .num = FromJson<int>(row["num"])};
}

// The two columns read with ToString keep their JSON form, quotes included. Str2FloatArr relies on
// that to tell an empty value from a filled one.
SkinPackageData::MapSkin SkinPackageData::CreateMapSkin(const Json& row) {
    return {.Id = FromJson<int>(row["Id"]),
            .SkinId = FromJson<int>(row["SkinId"]),
            .Idx = FromJson<int>(row["Idx"]),
            .Name = FromJson<std::string>(row["Name"]),
            .Icon = FromJson<std::string>(row["Icon"]),
            .RoomType = FromJson<std::string>(row["RoomType"]),
            .AreaID = FromJson<int>(row["AreaID"]),
            .Descriptions = row["Descriptions"].ToString(),
            .Price = FromJson<int>(row["Price"]),
            .CamPosSize = Str2FloatArr(row["CamPosSize"].ToString()),
            .SuitID = FromJson<int>(row["SuitID"])};
}

// The text "1.5,2,8" with its quotes loses them and gives the three numbers 1.5, 2 and 8. A value
// that is just a pair of quotes gives none, which callers must tell apart from a list.
std::optional<std::vector<float>> SkinPackageData::Str2FloatArr(const std::string& text) {
    if (IsNull(text)) return std::nullopt;
    std::string_view list = text;
    // A single quote character is both front and back of its text, so the length is checked before
    // a pair is cut off.
    if (list.size() >= 2 && list.front() == '"' && list.back() == '"') list = list.substr(1, list.size() - 2);
    std::vector<float> numbers;
    for (const std::string& part : Split(list, ',')) numbers.push_back(Parse<float>(part));
    return numbers;
}

void SkinPackageData::DebugTest(const std::vector<float>& numbers) {
    std::string text;
    for (const float number : numbers) text += ToText(number);
    Log::Error(text);
}

void SkinPackageData::Save() const {
    std::string text = "Key          value\n";
    // A suit's entry is created by its first push_back, so its list has a front. The map is
    // sorted, so the lines come out by rising suit id.
    for (const auto& [suitId, skins] : m_SkinsBySuitIdData)
        text += fmt::format(" {}    {}\n", suitId, skins.front().SkinId);
    WriteDesktopFile(text);
}

void UI_ShowSkinPackage::Init() {
    GetSceneObject().SetActive(true);
    // Starts from empty tables, since SkinPackageData::Init only adds.
    SkinsData = {};
    SkinsData.Init();
    mapCam = engine::Scenes::FindComponent<map::MapCamera>();
    m_RoomNameText = Child<engine::TextGraphic>("Room_Name/Text");
    m_SkinSuitIDInput = Child<engine::InputField>("Skin_SuitID/InputField");
    m_LeftBtn = Child<engine::Button>("LeftBtn");
    m_RightBtn = Child<engine::Button>("RightBtn");
    m_SkinSuitIDInput->onEndEdit.Add({this, &UI_ShowSkinPackage::Search});
    m_LeftBtn->onClick.Add({this, &UI_ShowSkinPackage::LastOne});
    m_RightBtn->onClick.Add({this, &UI_ShowSkinPackage::NextOne});
    // The order matters: the suits are gathered from the rooms found here, and LoadUI needs both.
    LoadRoomDataInScene();
    LoadSkinsBySuitIdData();
    LoadUI();
}

void UI_ShowSkinPackage::LoadRoomDataInScene() {
    engine::SceneObject& house = engine::Scenes::FindComponent<map::MapViewRoot>()->GetSceneObject();
    for (const auto& room : house.GetComponentsInChildren<map::MapViewRoom>()) {
        // Add refuses a key that is already there, hence the test before it.
        if (!m_ObjByRoomInSceneDic.Contains(room->RoomId)) m_ObjByRoomInSceneDic.Add(room->RoomId, room);
    }
}

// Builds the panel's own suit map, narrower than the one in SkinsData. A suit that spans two rooms
// of the scene gets the skins of both, room after room.
void UI_ShowSkinPackage::LoadSkinsBySuitIdData() {
    for (const auto& [roomId, room] : m_ObjByRoomInSceneDic) {
        if (!SkinsData.SkinsByRoomDic().Contains(roomId)) continue;
        for (const auto& skin : SkinsData.SkinsByRoomDic().At(roomId)) m_SkinsBySuitIdData[skin.SuitID].push_back(skin);
    }
}

// With four suits, Index goes from 2 to 1, and from 0 round to 3.
void UI_ShowSkinPackage::LastOne() {
    Index = Index > 0 ? Index - 1 : static_cast<int>(m_SkinsBySuitIdData.size()) - 1;
    LoadUI();
}

void UI_ShowSkinPackage::NextOne() {
    Index = Index + 1 < static_cast<int>(m_SkinsBySuitIdData.size()) ? Index + 1 : 0;
    LoadUI();
}

// Turns a suit id into its position, so that the buttons go on from there. With suits 3, 7 and 12,
// entering 12 sets Index to 2. An id that is not in the map leaves Index alone, and the current
// suit is drawn again.
void UI_ShowSkinPackage::Search(const std::string& suitId) {
    const auto found = m_SkinsBySuitIdData.find(Parse<int>(suitId));
    if (found != m_SkinsBySuitIdData.end()) Index = static_cast<int>(std::distance(m_SkinsBySuitIdData.begin(), found));
    m_SkinSuitIDInput->SetText("");
    LoadUI();
}

// The first skin's room stands for the whole suit: it gives the name, the camera view and the
// furniture to dress. That room is in the scene map, because suits are gathered only from rooms
// found there, but it must also have a row in "MapRoom".
void UI_ShowSkinPackage::LoadUI() {
    const auto& [suitId, suit] = *std::next(m_SkinsBySuitIdData.begin(), CheckIndex(Index, m_SkinsBySuitIdData.size()));
    const std::string& roomId = At(suit, 0).RoomType;
    PlaceholderOf(*m_SkinSuitIDInput).SetText(ToText(suitId));
    m_RoomNameText->SetText(roomId);
    // A room without a camera value leaves the camera where it is.
    if (const auto& view = SkinsData.RoomName2IdDic().At(roomId).CameraPosSize) SetCamera2Target(*mapCam, *view);
    ShowSkinPackage(suit, *m_ObjByRoomInSceneDic.At(roomId));
}

// Starts by showing everything, which undoes what the last suit hid, then picks one skin for each
// object of the suit, and hides the untouched slots last. A skin without objects, or an object
// without a slot in this room, is logged and the rest goes on.
void UI_ShowSkinPackage::ShowSkinPackage(const Suit& suit, map::MapViewRoom& room) const {
    ShowObjAll(room);
    const auto slots = List2Dic(room.Slots());
    std::vector<std::string> used;
    for (const auto& skin : suit) {
        if (!SkinsData.ObjBySkinIdDic().Contains(skin.SkinId)) {
            Log::Error("SkinID:{}", skin.SkinId);
            continue;
        }
        const std::vector<std::string>& objIds = SkinsData.ObjBySkinIdDic().At(skin.SkinId);
        // Ids count as used even if the room has no slot for them; HideUnUseObj looks only at the
        // room's slots, so the extra ones do no harm.
        ListAddList(used, objIds);
        for (const std::string& objId : objIds) {
            if (slots.Contains(objId)) {
                SetTargetObjActive(*slots.At(objId), skin.Idx);
            } else {
                Log::Error("{}未换肤成功    皮肤Index:{}", objId, skin.Idx);
            }
        }
    }
    HideUnUseObj(room, used);
}

void UI_ShowSkinPackage::ListAddList(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

OrderedMap<std::string, Ref<map::MapViewObject>> UI_ShowSkinPackage::List2Dic(
    const std::vector<Ref<map::MapViewObject>>& slots) {
    OrderedMap<std::string, Ref<map::MapViewObject>> byId;
    for (const auto& slot : slots) byId.Set(slot->ObjId, slot);
    return byId;
}

void UI_ShowSkinPackage::ShowObjAll(map::MapViewRoom& room) {
    // The argument asks for inactive parts too. Without them, whatever an earlier suit hid would
    // stay hidden.
    for (const auto& part : room.GetSceneObject().GetComponentsInChildren<engine::Transform>(true)) {
        if (part) part->GetSceneObject().SetActive(true);
    }
}

OrderedMap<Ref<map::MapViewObject>, bool> UI_ShowSkinPackage::List2Dic_2(
    const std::vector<Ref<map::MapViewObject>>& slots) {
    OrderedMap<Ref<map::MapViewObject>, bool> map;
    for (const auto& slot : slots) map.Set(slot, false);
    return map;
}

OrderedMap<std::string, bool> UI_ShowSkinPackage::List2Dic_3(const std::vector<std::string>& objIds) {
    OrderedMap<std::string, bool> map;
    for (const std::string& objId : objIds) map.Set(objId, false);
    return map;
}

// Skins are found by name: for object "sofa" and index 2, the child "sofa_2" is shown and its
// siblings are hidden. If no child has that name, all of them end up hidden.
void UI_ShowSkinPackage::SetTargetObjActive(const map::MapViewObject& slot, int index) {
    const std::string name = slot.ObjId.Get() + "_" + ToText(index);
    for (const auto& skin : slot.SkinParentTrans->CopyChildren())
        skin->GetSceneObject().SetActive(skin->Name() == name);
}

void UI_ShowSkinPackage::HideUnUseObj(map::MapViewRoom& room, const std::vector<std::string>& used) {
    for (const auto& slot : room.Slots()) {
        // Switches off the slot's whole object, not its skins one by one, so ShowObjAll has to
        // switch it on again before the next suit.
        if (!Contains(used, slot->ObjId)) slot->GetSceneObject().SetActive(false);
    }
}

void SkinSuitManager::Start() {
    // The switch is read as the object starts; changing it later neither opens nor closes the
    // panel.
    SuitTestSwitch ? uI_ShowSkinPackage->Init() : uI_ShowSkinPackage->GetSceneObject().SetActive(false);
}

void DescribeSkinSuitPreview(TypeRegistry& types) {
    types.NativeClass<UI_ShowSkinPackage, engine::Behaviour>("UI_ShowSkinPackage");
    types.NativeClass<SkinSuitManager, engine::Behaviour>("SkinSuitManager")
        .Field("SuitTestSwitch", &SkinSuitManager::SuitTestSwitch)
        .Field("uI_ShowSkinPackage", &SkinSuitManager::uI_ShowSkinPackage);
}

}  // namespace brannock::devtools
