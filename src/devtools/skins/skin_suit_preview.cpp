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
namespace {

// "x,y,z,size", or "" for none.
std::optional<Vector4> ParseView(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> parts = Split(text, ',');
    const auto number = [&](int index) { return Parse<float>(At(parts, index)); };
    return Vector4{number(0), number(1), number(2), number(3)};
}

void ShowOnlySkin(const map::MapViewObject& slot, int index) {
    const engine::Transform& parent = slot.SkinParentTrans ? *slot.SkinParentTrans : slot.GetTransform();
    const std::string name = slot.ObjId + "_" + ToText(index);
    for (const auto& skin : std::vector(parent.Children())) skin->GetSceneObject().SetActive(skin->Name() == name);
}

}  // namespace

SkinPackageData SkinPackageData::Load() {
    SkinPackageData data;
    for (const Json& row : ReadDesignerTable("MapRoom"))
        data.RoomName2IdDic.Add(FromJson<std::string>(row["Id"]),
                                {ParseView(FromJson<std::string>(row["CameraPosSize"]))});
    for (const Json& row : ReadDesignerTable("MapSkin")) {
        const MapSkin skin{FromJson<int>(row["SkinId"]), FromJson<int>(row["Idx"]), FromJson<int>(row["SuitID"]),
                           FromJson<std::string>(row["RoomType"])};
        data.SkinsByRoomDic[skin.RoomType].push_back(skin);
        data.SkinsBySuitIdData[skin.SuitID].push_back(skin);
    }
    for (const Json& row : ReadDesignerTable("MapObj"))
        data.ObjBySkinIdDic[FromJson<int>(row["SkinId"])].push_back(FromJson<std::string>(row["Id"]));
    return data;
}

void SkinPackageData::Save() const {
    std::string text = "Key          value\n";
    for (const auto& [suitId, skins] : SkinsBySuitIdData)
        text += fmt::format(" {}    {}\n", suitId, skins.front().SkinId);
    WriteDesktopFile(text);
}

engine::InputField& UI_ShowSkinPackage::SuitInput() const {
    return *Child<engine::InputField>("Skin_SuitID/InputField");
}

void UI_ShowSkinPackage::Init() {
    GetSceneObject().SetActive(true);
    SkinsData = SkinPackageData::Load();
    m_mapCamera = engine::Scenes::FindComponent<map::MapCamera>();
    SuitInput().onEndEdit.Add({this, &UI_ShowSkinPackage::Search});
    Child<engine::Button>("LeftBtn")->onClick.Add({this, &UI_ShowSkinPackage::LastOne});
    Child<engine::Button>("RightBtn")->onClick.Add({this, &UI_ShowSkinPackage::NextOne});

    engine::SceneObject& house = engine::Scenes::FindComponent<map::MapViewRoot>()->GetSceneObject();
    for (const auto& room : house.GetComponentsInChildren<map::MapViewRoom>()) {
        if (m_rooms.Contains(room->RoomId)) continue;
        m_rooms.Add(room->RoomId, room);
        for (const auto& skin : SkinsData.SkinsByRoomDic.ValueOr(room->RoomId))
            m_suits.entries[skin.SuitID].push_back(skin);
    }
    LoadUI();
}

void UI_ShowSkinPackage::Search(const std::string& suitId) {
    m_suits.GoTo(suitId);
    SuitInput().SetText("");
    LoadUI();
}

void UI_ShowSkinPackage::LoadUI() {
    const auto& [suitId, suit] = m_suits.Current();
    const std::string& roomId = suit.front().RoomType;
    PlaceholderOf(SuitInput()).SetText(ToText(suitId));
    Child<engine::TextGraphic>("Room_Name/Text")->SetText(roomId);
    if (const auto& view = SkinsData.RoomName2IdDic.At(roomId).CameraPosSize) SetCamera2Target(*m_mapCamera, *view);
    ShowSkinPackage(suit, *m_rooms.At(roomId));
}

void UI_ShowSkinPackage::ShowSkinPackage(const Suit& suit, map::MapViewRoom& room) const {
    for (const auto& part : room.GetSceneObject().GetComponentsInChildren<engine::Transform>(true)) {
        if (part) part->GetSceneObject().SetActive(true);
    }
    std::vector<std::string> used;
    for (const auto& skin : suit) {
        if (!SkinsData.ObjBySkinIdDic.Contains(skin.SkinId)) Log::Error("SkinID:{}", skin.SkinId);
        for (const std::string& objId : SkinsData.ObjBySkinIdDic.ValueOr(skin.SkinId)) {
            const Ref<map::MapViewObject> slot = room.GetObj(used.emplace_back(objId));
            slot ? ShowOnlySkin(*slot, skin.Idx) : Log::Error("{}未换肤成功    皮肤Index:{}", objId, skin.Idx);
        }
    }
    for (const auto& slot : room.Slots()) slot->GetSceneObject().SetActive(Contains(used, slot->ObjId));
}

void SkinSuitManager::Start() {
    SuitTestSwitch ? uI_ShowSkinPackage->Init() : uI_ShowSkinPackage->GetSceneObject().SetActive(false);
}

void DescribeSkinSuitPreview(TypeRegistry& types) {
    types.NativeClass<UI_ShowSkinPackage, engine::Behaviour>("UI_ShowSkinPackage");
    types.NativeClass<SkinSuitManager, engine::Behaviour>("SkinSuitManager")
        .Field("SuitTestSwitch", &SkinSuitManager::SuitTestSwitch)
        .Field("uI_ShowSkinPackage", &SkinSuitManager::uI_ShowSkinPackage);
}

}  // namespace brannock::devtools
