// The house world: areas, rooms, furniture slots and their skins.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the house from the outside in: areas list their rooms, furniture slots name their room
// and skin group, and skins belong to a group. The links are plain ids and names that the types
// don't check, and they don't all point at the id column, so see the comments at the members
// before joining two tables. Junk, scene objects and the town have layouts of their own.
struct AreaColumns : Columns {
    int id = Column("id");
    bool IsOpen = Column("IsOpen");
    int StoreId = Column("StoreId");
    std::string MapRootName = Column("MapRootName");
    IntList RoomIdList = Column("RoomIdList");  // `num` of `ConfMapRoom`.
    int ConditionID = Column("ConditionID");
    int sideType = Column("sideType");
    int actorId = Column("actorId");
    std::string sceneName = Column("sceneName");
    IntList BranchTask = Column("BranchTask");
    std::string Icon = Column("Icon");
    IntList Furnitures = Column("Furnitures");
    TextList HideList = Column("HideList");
    FloatList CameraPosSize = Column("CameraPosSize");
};
using ConfArea = Table<"ConfArea", AreaColumns>;

struct MapRoomColumns : Columns {
    // Areas don't refer to a room by this name but by num, so going from an area to its rooms
    // means a search on num and not a lookup by key.
    std::string id = Column("id");  // The room's name.
    bool IsOpen = Column("IsOpen");
    bool IsNewAnimal = Column("IsNewAnimal");  // Its skin assets are addressed without the area.
    IntList taskId = Column("taskId");
    int giftId = Column("giftId");
    IntList OpenTaskID = Column("OpenTaskID");
    FloatList CameraPosSize = Column("CameraPosSize");
    bool IsAllowStaticSkin = Column("IsAllowStaticSkin");
    bool IsLock = Column("IsLock");
    int num = Column("num");
};
using ConfMapRoom = Table<"ConfMapRoom", MapRoomColumns>;

struct MapObjColumns : Columns {
    std::string id = Column("id");
    int SkinId = Column("SkinId");  // The skin group; below 1, none.
    std::string PostObjId = Column("PostObjId");
    // Trim it before comparing it with the id of a room: " Kitchen" and "Kitchen" are the same
    // room but unequal strings.
    std::string District = Column("District");  // The room; may have blanks around it.
    float ShakeStrength = Column("ShakeStrength");
    // The order carries meaning, so don't sort the list or remove entries from the middle.
    IntList TaskIds = Column("TaskIds");        // The tasks that build it, in order.
    std::string SkinType = Column("SkinType");  // "Normal", "Collection" or "Don'tSetSkin".
    int AreaID = Column("AreaID");
    FloatList bubblePos = Column("bubblePos");
};
using ConfMapObj = Table<"ConfMapObj", MapObjColumns>;

struct MapSkinColumns : Columns {
    // Group 12 with index 3 gives 12003. Indexes have to stay below 1000, because 12 * 1000 + 1000
    // is 13000, which is also index 0 of group 13.
    int id = Column("id");  // Skin group * 1000 + index.
    int SkinId = Column("SkinId");
    int Idx = Column("Idx");
    std::string Name = Column("Name");
    std::string Icon = Column("Icon");
    std::string RoomType = Column("RoomType");
    // The rule needs a list of exactly one entry: {0} unlocks with the object, {0, 3} does not.
    // Test the size before reading the first entry, since a list may be empty.
    IntList Channel = Column("Channel");  // A lone 0 unlocks the skin with its object.
    int Price = Column("Price");
    // Four numbers by position, so check that there are four before reading the size at index 3.
    FloatList CamPosSize = Column("CamPosSize");  // x, y, z and size.
    int SuitID = Column("SuitID");
    std::string ObjId = Column("ObjId");
    IntList BindSkins = Column("BindSkins");
    IntList HeroID = Column("HeroID");
};
using ConfMapSkin = Table<"ConfMapSkin", MapSkinColumns>;

struct MapSkinCostLayerColumns : Columns {
    int id = Column("id");
    IntList layerInterval = Column("layerInterval");
};
using ConfMapSkinCostLayer = Table<"ConfMapSkinCostLayer", MapSkinCostLayerColumns>;

struct MapJunkColumns : Columns {
    std::string id = Column("id");
    TextList junklist = Column("junklist");
};
using ConfMapJunk = Table<"ConfMapJunk", MapJunkColumns>;

struct SceneObjColumns : Columns {
    int id = Column("id");
    std::string path = Column("path");
    int groupID = Column("groupID");
};
using ConfSceneObj = Table<"ConfSceneObj", SceneObjColumns>;

struct SceneObjGroupAndScaleColumns : Columns {
    int id = Column("id");
    float startsize = Column("startsize");
    float oversize = Column("oversize");
    float Startscale = Column("Startscale");
    float overScale = Column("overScale");
    FloatList showBetween = Column("showBetween");
    FloatList GroupCenter = Column("GroupCenter");
    float startAlpha = Column("startAlpha");
    float TargetAlpha = Column("TargetAlpha");
    bool isLockCamera = Column("isLockCamera");
};
using ConfSceneObjGroupAndScale = Table<"ConfSceneObjGroupAndScale", SceneObjGroupAndScaleColumns>;

struct TownColumns : Columns {
    int id = Column("id");
    std::string roomName = Column("roomName");
    int openTime = Column("openTime");
    int delayTime = Column("delayTime");
};
using ConfTown = Table<"ConfTown", TownColumns>;

}  // namespace brannock::tables
