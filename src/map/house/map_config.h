// The house's tables turned round: from a skin group, a task or a room to what belongs to it.
#pragma once

#include "base/collections.h"
#include "base/text.h"
#include "tables/house.h"

namespace brannock::map {

// The lists that it hands out are its own, not copies; for an unknown key they are empty.
class MapConfig : public Object {
public:
    using ObjectIds = List<std::string>;
    using SkinIndexes = Dictionary<int, Ref<List<int>>>;

    static MapConfig& instance();
    void Init();

    // Null, after an error line, for an object without a row.
    tables::ConfMapObj::Record GetObjectByObjectKey(const std::string& objId) const;
    int GetSkinByObjectKey(const std::string& objId) const;
    Ref<ObjectIds> GetObjsBySkinId(int skinId) const;
    Ref<ObjectIds> GetTaskRelateMapObjIDs(int taskId) const;
    // The object that this one replaces.
    OptionalText GetPreviousMapObjKey(const std::string& objId) const;

    // Ascending.
    Ref<List<int>> GetSkinIdxList(int skinId);
    int GetSkinTotalCount(int skinId);
    OrderedMap<int, std::vector<int>> GetAllMapSkinID_BindSkinsIDDic() const;
    std::vector<int> GetBindSkinsIDBySkinID(int skinId) const;

    std::string GetRoomBySkinId(int skinId) const;
    std::string GetRoomByObjId(const std::string& objId) const;
    // The name of the area's map root. None, after an error line, for a room that no area lists.
    OptionalText GetAreaNameByRoomName(const std::string& roomName);

private:
    friend void DescribeMapConfig(TypeRegistry& types);
    using ObjectIndex = Dictionary<int, Ref<ObjectIds>>;

    SkinIndexes& DicSkin();
    void IndexRooms();

    // `mapSkinToObjs` and `mapTaskToObjs`.
    Ref<ObjectIndex> m_skinToObjs, m_taskToObjs;
    // `mapPostObjsDic`.
    Ref<Dictionary<std::string, std::string>> m_previousObjs;
    Ref<SkinIndexes> m_dicSkin;
    // `m_roomToAreaDict`; `m_allRoomDict` is needed only while it is filled.
    std::unordered_map<std::string, std::string> m_roomToArea;
};

void DescribeMapConfig(TypeRegistry& types);

}  // namespace brannock::map
