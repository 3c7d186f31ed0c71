// Shows a designer each suit of skins as a whole, in its room.
#pragma once

#include "base/ordered_map.h"
#include "devtools/skins/designer_support.h"

namespace brannock::map {
class MapViewRoom;
}

namespace brannock::devtools {

// The designers' copies of the map tables: "MapRoom", "MapSkin" and "MapObj". Lists are in the order of their rows.
struct SkinPackageData {
    struct MapRoom {
        // The camera target's local position, and the size as w.
        std::optional<Vector4> CameraPosSize;
    };
    struct MapSkin {
        int SkinId = 0, Idx = 0, SuitID = 0;
        std::string RoomType;
    };

    static SkinPackageData Load();
    // Lists each suit's first skin id in a file on the desktop.
    void Save() const;

    OrderedMap<std::string, MapRoom> RoomName2IdDic;
    OrderedMap<std::string, std::vector<MapSkin>> SkinsByRoomDic;
    std::map<int, std::vector<MapSkin>> SkinsBySuitIdData;
    OrderedMap<int, std::vector<std::string>> ObjBySkinIdDic;
};

// Its children: "Room_Name/Text", "Skin_SuitID/InputField", "LeftBtn" and "RightBtn".
class UI_ShowSkinPackage : public engine::Behaviour {
public:
    void Init();
    void Search(const std::string& suitId);
    void LastOne() {
        m_suits.Step(-1);
        LoadUI();
    }
    void NextOne() {
        m_suits.Step(1);
        LoadUI();
    }

    SkinPackageData SkinsData;

private:
    using Suit = std::vector<SkinPackageData::MapSkin>;

    template <class T>
    Ref<T> Child(std::string_view path) const {
        return GetTransform().Find(path)->GetComponent<T>();
    }
    engine::InputField& SuitInput() const;
    void LoadUI();
    void ShowSkinPackage(const Suit& suit, map::MapViewRoom& room) const;

    Ref<map::MapCamera> m_mapCamera;
    OrderedMap<std::string, Ref<map::MapViewRoom>> m_rooms;
    // Of the rooms that are in the scene.
    Browser<Suit> m_suits;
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
