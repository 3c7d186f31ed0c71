/*
 * Turns the rows of the object, skin, room and area tables into indexes that answer in the other
 * direction, from a group, task or room to what belongs to it. The object indexes are filled by
 * Init, which instance() runs at first use; the skin indexes and the room-to-area map wait for
 * their own first query. The getters that read the object indexes dereference them untested, so
 * callers should come through instance(). Questions about a single object go straight to its table
 * row. The last function describes the same object to scripts.
 */
#include "map/house/map_config.h"

#include "base/geometry.h"
#include "base/log.h"
#include "base/reflection/type_registry.h"

namespace brannock::map {
namespace {

using tables::ConfMapObj;
using tables::ConfMapSkin;

// Puts an item at the end of the key's list and makes that list when the key is new, so items keep
// the order of the table.
template <class T>
void Append(Dictionary<int, Ref<List<T>>>& index, int key, const T& item) {
    // For a new key this makes a null entry, and the reference lets the list be stored in it
    // without a second lookup.
    Ref<List<T>>& list = index[key];
    if (!list) list = MakeRef<List<T>>();
    list->push_back(item);
}

// For an unknown key the list is a fresh one that is not put in the index, so what a caller adds
// to it is not seen by later queries. A change to a known key's list is.
template <class T>
Ref<List<T>> ListOrEmpty(const Dictionary<int, Ref<List<T>>>& index, int key) {
    const Ref<List<T>> list = index.ValueOr(key);
    return list ? list : MakeRef<List<T>>();
}

}  // namespace

MapConfig& MapConfig::instance() {
    static MapConfig config;
    // The first index that Init makes serves as the sign that it has run, so an earlier direct
    // call of Init counts too.
    if (!config.m_skinToObjs) config.Init();
    return config;
}

// Built anew each time, so that a second call does not list every object twice.
void MapConfig::Init() {
    const ConfMapObj::Records& objects = ConfMapObj::GetAll();
    m_skinToObjs = MakeRef<ObjectIndex>();
    m_taskToObjs = MakeRef<ObjectIndex>();
    // Keyed by the object that comes after: a row "a" whose PostObjId is "b" is stored as b -> a,
    // and then only if "b" has a row of its own.
    m_previousObjs = MakeRef<Dictionary<std::string, std::string>>();
    for (const ConfMapObj::Record& object : objects) {
        Append(*m_skinToObjs, object->SkinId, object->id);
        // An object with TaskIds {5, 7} is listed under both tasks; one with no tasks is not in
        // this index at all.
        for (const int taskId : object->TaskIds) Append(*m_taskToObjs, taskId, object->id);
        if (!object->PostObjId.empty() && ConfMapObj::Get(object->PostObjId))
            m_previousObjs->Set(object->PostObjId, object->id);
    }
}

ConfMapObj::Record MapConfig::GetObjectByObjectKey(const std::string& objId) const { return ConfMapObj::Get(objId); }

int MapConfig::GetSkinByObjectKey(const std::string& objId) const {
    const ConfMapObj::Record object = ConfMapObj::Get(objId);
    // 0 stands for an object without a row, which a caller cannot tell from a row whose SkinId is
    // 0.
    return object ? object->SkinId : 0;
}

Ref<MapConfig::ObjectIds> MapConfig::GetObjsBySkinId(int skinId) const { return ListOrEmpty(*m_skinToObjs, skinId); }

Ref<MapConfig::ObjectIds> MapConfig::GetTaskRelateMapObjIDs(int taskId) const {
    return ListOrEmpty(*m_taskToObjs, taskId);
}

OptionalText MapConfig::GetPreviousMapObjKey(const std::string& objId) const {
    const std::string* previous = m_previousObjs->Find(objId);
    return previous ? OptionalText(*previous) : std::nullopt;
}

// Built at first use and then kept. Scripts can replace it through the DicSkin property; if they
// set it to null, the next call reads the table again.
MapConfig::SkinIndexes& MapConfig::DicSkin() {
    if (!m_dicSkin) {
        const ConfMapSkin::Records& skins = ConfMapSkin::GetAll();
        m_dicSkin = MakeRef<SkinIndexes>();
        for (const ConfMapSkin::Record& skin : skins) Append(*m_dicSkin, skin->SkinId, skin->Idx);
    }
    return *m_dicSkin;
}

Ref<List<int>> MapConfig::GetSkinIdxList(int skinId) {
    const Ref<List<int>> indexes = ListOrEmpty(DicSkin(), skinId);
    // Sorts the stored list in place, so DicSkin holds it in order from then on: rows with Idx 3,
    // 1, 2 become 1, 2, 3.
    std::ranges::sort(*indexes);
    return indexes;
}

// Counts rows, not distinct indexes; an unknown group gives 0.
int MapConfig::GetSkinTotalCount(int skinId) { return static_cast<int>(ListOrEmpty(DicSkin(), skinId)->size()); }

OrderedMap<int, std::vector<int>> MapConfig::GetAllMapSkinID_BindSkinsIDDic() const {
    OrderedMap<int, std::vector<int>> bound;
    for (const ConfMapSkin::Record& skin : ConfMapSkin::GetAll()) {
        // Keyed by the row's own id, not by its SkinId as in DicSkin. Rows that bind nothing are
        // left out.
        if (!skin->BindSkins.empty()) bound.Set(skin->id, skin->BindSkins);
    }
    return bound;
}

std::vector<int> MapConfig::GetBindSkinsIDBySkinID(int skinId) const {
    std::vector<int> bound;
    for (const ConfMapSkin::Record& skin : ConfMapSkin::GetAll()) {
        // Joins the lists of the group's rows in table order and keeps repeats: rows that bind {4,
        // 5} and {5} give 4, 5, 5.
        if (skin->SkinId == skinId) std::ranges::copy(skin->BindSkins, std::back_inserter(bound));
    }
    return bound;
}

std::string MapConfig::GetRoomBySkinId(int skinId) const {
    const Ref<ObjectIds> objects = GetObjsBySkinId(skinId);
    // The group's first object in table order answers for the rest, even if they stand in other
    // rooms. A group without objects gives an empty text.
    return objects->empty() ? "" : GetRoomByObjId(objects->front());
}

std::string MapConfig::GetRoomByObjId(const std::string& objId) const {
    const ConfMapObj::Record object = ConfMapObj::Get(objId);
    // Trimmed because a stray blank would make the name fail an exact match such as the one in
    // GetAreaNameByRoomName. An object without a row gives an empty text, as a blank District
    // does.
    return object ? std::string(Trim(object->District)) : "";
}

// Of two rooms with one number the later counts, and of two areas with one room the earlier.
void MapConfig::IndexRooms() {
    // Areas list their rooms by number while queries come by room id, so the rooms are first
    // indexed by number: a room with num 12 and id "hall", and an area that lists 12, give "hall"
    // -> that area's MapRootName.
    std::unordered_map<int, std::string> roomsByNumber;
    for (const auto& room : tables::ConfMapRoom::GetAll()) roomsByNumber[room->num] = room->id;
    for (const auto& area : tables::ConfArea::GetAll()) {
        for (const int number : area->RoomIdList) {
            // emplace leaves an existing entry alone, which is what makes the earlier area win. A
            // number without a room is skipped, since operator[] would add an empty id for it.
            if (roomsByNumber.contains(number)) m_roomToArea.emplace(roomsByNumber[number], area->MapRootName);
        }
    }
}

OptionalText MapConfig::GetAreaNameByRoomName(const std::string& roomName) {
    // An empty map is the sign that it has not been built yet; should the tables give no pair at
    // all, the next query builds it again.
    if (m_roomToArea.empty()) IndexRooms();
    if (const auto found = m_roomToArea.find(roomName); found != m_roomToArea.end()) return found->second;
    Log::Error("找不到房间：{}", roomName);
    return std::nullopt;
}

void DescribeMapConfig(TypeRegistry& types) {
    using Self = MapConfig;
    types.Class<ConfMapObj>("ConfMapObj")
        .Property("id", [](ConfMapObj& row) { return row.id; })
        .Property("SkinId", [](ConfMapObj& row) { return row.SkinId; })
        .Property("PostObjId", [](ConfMapObj& row) { return row.PostObjId; })
        .Property("District", [](ConfMapObj& row) { return row.District; })
        .Property("ShakeStrength", [](ConfMapObj& row) { return row.ShakeStrength; })
        .Property("TaskIds", [](ConfMapObj& row) { return row.TaskIds; })
        .Property("SkinType", [](ConfMapObj& row) { return row.SkinType; })
        .Property("AreaID", [](ConfMapObj& row) { return row.AreaID; })
        .Property("bubblePos", [](ConfMapObj& row) { return row.bubblePos; });
    types.Class<Self>("MapConfig")
        .StaticProperty("instance", &Self::instance)
        .Property("mapSkinToObjs", &Self::m_skinToObjs)
        .Property("mapTaskToObjs", &Self::m_taskToObjs)
        .Property("mapPostObjsDic", &Self::m_previousObjs)
        .Property(
            "DicSkin", [](Self& self) { return Ref<Self::SkinIndexes>(self.DicSkin()); },
            [](Self& self, const Ref<Self::SkinIndexes>& indexes) { self.m_dicSkin = indexes; })
        .Method("Init", &Self::Init)
        .Method("GetSkinIdxList", &Self::GetSkinIdxList, {"skinId"})
        .Method("GetSkinTotalCount", &Self::GetSkinTotalCount, {"skinId"})
        // The row's properties have no setters, so it stays as constant as it is for native code.
        .Method("GetObjectByObjectKey",
                [](Self& self, const std::string& objId) {
                    return Ref<ConfMapObj>(static_cast<ConfMapObj*>(self.GetObjectByObjectKey(objId).Identity()));
                },
                {"objId"})
        .Method("GetSkinByObjectKey", &Self::GetSkinByObjectKey, {"objId"})
        .Method("GetObjsBySkinId", &Self::GetObjsBySkinId, {"skinId"})
        .Method("GetPreviousMapObjKey", &Self::GetPreviousMapObjKey, {"objId"})
        .Method("GetTaskRelateMapObjIDs", &Self::GetTaskRelateMapObjIDs, {"taskId"})
        .Method("GetRoomBySkinId", &Self::GetRoomBySkinId, {"skinId"})
        .Method("GetRoomByObjId", &Self::GetRoomByObjId, {"objId"})
        .Method("GetAreaNameByRoomName", &Self::GetAreaNameByRoomName, {"roomName"})
        .Method("GetTaskWorldPos", [](Self&, int) { return Vector3(0); }, {"taskId"})
        .Method("GetAllMapSkinID_BindSkinsIDDic",
                [](Self& self) {
                    // The native result is made for this call, so the script gets a dictionary of
                    // its own, unlike the shared lists of GetObjsBySkinId.
                    return MakeRef<Dictionary<int, std::vector<int>>>(self.GetAllMapSkinID_BindSkinsIDDic());
                })
        .Method("GetBindSkinsIDBySkinID",
                [](Self& self, int skinId) { return MakeRef<List<int>>(self.GetBindSkinsIDBySkinID(skinId)); },
                {"skinId"});
}

}  // namespace brannock::map
