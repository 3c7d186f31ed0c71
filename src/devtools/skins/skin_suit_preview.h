// Shows a designer each suit of skins as a whole, in its room.
#pragma once

#include "base/ordered_map.h"
#include "devtools/skins/designer_support.h"

namespace brannock::engine {
class Button;
}

namespace brannock::map {
class MapViewObject;
class MapViewRoom;
}  // namespace brannock::map

namespace brannock::devtools {

// The designers' copies of the map tables: "MapRoom", "MapSkin" and "MapObj". Lists are in the order of their rows.
class SkinPackageData {
public:
    struct MapRoom {
        std::string Id;
        bool IsOpen = false;
        // The camera target's local position, then the size.
        std::optional<std::vector<float>> CameraPosSize;
        int num = 0;
    };
    struct MapSkin {
        int Id = 0, SkinId = 0, Idx = 0;
        std::string Name, Icon, RoomType;
        int AreaID = 0;
        // The JSON text of the row's value.
        std::string Descriptions;
        int Price = 0;
        std::optional<std::vector<float>> CamPosSize;
        int SuitID = 0;
    };

    // A duplicate-key error for a room listed twice.
    void Init();
    // Lists each suit's first skin id in a file on the desktop.
    void Save() const;

    static MapRoom CreateMapRoom(const Json& row);
    static MapSkin CreateMapSkin(const Json& row);
    // From the JSON text of a value: none for an empty text, else the numbers between its commas.
    static std::optional<std::vector<float>> Str2FloatArr(const std::string& text);
    // Whether the JSON text holds an empty text.
    static bool IsNull(const std::string& text) { return text.find("\"\"") != text.npos; }
    // Logs the numbers as one error line, nothing between them.
    static void DebugTest(const std::vector<float>& numbers);

    const OrderedMap<std::string, MapRoom>& RoomName2IdDic() const { return m_RoomName2IdDic; }
    const OrderedMap<std::string, std::vector<MapSkin>>& SkinsByRoomDic() const { return m_SkinsByRoomDic; }
    const OrderedMap<int, std::vector<std::string>>& ObjBySkinIdDic() const { return m_ObjBySkinIdDic; }
    const std::map<int, std::vector<MapSkin>>& SkinsBySuitIdData() const { return m_SkinsBySuitIdData; }

private:
    void GetRoomName2IdData();
    void GetSkinsByRoomData();
    void GetSkinsBySuitIdData();
    void GetObjbySkinIdData();

    OrderedMap<std::string, MapRoom> m_RoomName2IdDic;
    OrderedMap<std::string, std::vector<MapSkin>> m_SkinsByRoomDic;
    OrderedMap<int, std::vector<std::string>> m_ObjBySkinIdDic;
    std::map<int, std::vector<MapSkin>> m_SkinsBySuitIdData;
};

// Its children: "Room_Name/Text", "Skin_SuitID/InputField", "LeftBtn" and "RightBtn".
class UI_ShowSkinPackage : public engine::Behaviour {
public:
    void Init();
    void Search(const std::string& suitId);
    // Both wrap at the ends.
    void LastOne();
    void NextOne();

    SkinPackageData SkinsData;
    // The position of the suit shown in `m_SkinsBySuitIdData`.
    int Index = 0;
    int last_Index = 0;

private:
    using Suit = std::vector<SkinPackageData::MapSkin>;

    template <class T>
    Ref<T> Child(std::string_view path) const {
        return GetTransform().Find(path)->GetComponent<T>();
    }
    // The first room of each id under the house's root.
    void LoadRoomDataInScene();
    void LoadSkinsBySuitIdData();
    void LoadUI();
    void ShowSkinPackage(const Suit& suit, map::MapViewRoom& room) const;
    static void ShowObjAll(map::MapViewRoom& room);
    static void ListAddList(std::vector<std::string>& list, const std::vector<std::string>& more);
    // By object id; of two slots with one id, the later.
    static OrderedMap<std::string, Ref<map::MapViewObject>> List2Dic(const std::vector<Ref<map::MapViewObject>>& slots);
    // Each to false; the preview itself has no use for these two.
    static OrderedMap<Ref<map::MapViewObject>, bool> List2Dic_2(const std::vector<Ref<map::MapViewObject>>& slots);
    static OrderedMap<std::string, bool> List2Dic_3(const std::vector<std::string>& objIds);
    // Shows skin `index` on the slot, and no other.
    static void SetTargetObjActive(const map::MapViewObject& slot, int index);
    static void HideUnUseObj(map::MapViewRoom& room, const std::vector<std::string>& used);

    Ref<engine::TextGraphic> m_RoomNameText;
    Ref<engine::InputField> m_SkinSuitIDInput;
    Ref<engine::Button> m_LeftBtn, m_RightBtn;
    Ref<map::MapCamera> mapCam;
    // Of the rooms that are in the scene.
    std::map<int, Suit> m_SkinsBySuitIdData;
    OrderedMap<std::string, Ref<map::MapViewRoom>> m_ObjByRoomInSceneDic;
};

// Starts the preview, or hides it.
class SkinSuitManager : public engine::Behaviour {
public:
    bool SuitTestSwitch = false;
    Ref<UI_ShowSkinPackage> uI_ShowSkinPackage;

private:
    void Start() override;
};

void DescribeSkinSuitPreview(TypeRegistry& types);

}  // namespace brannock::devtools
