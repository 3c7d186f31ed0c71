// Operations that an area switch leaves to run once the new house has loaded its rooms.
#pragma once

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "base/reflection/value.h"
#include "progress/player/triangle.h"

namespace brannock::engine {
class SceneObject;
}

namespace brannock::map {

// `init` takes the operation's arguments in order; a count that does not fit leaves its fields as they were.
class AOPBase : public Object {
public:
    virtual void init(const std::vector<Value>& objects) = 0;
    virtual void execute() = 0;
};

// Its fields are set by whoever creates it.
class AOPCutscene : public AOPBase {
public:
    void init(const std::vector<Value>& /*objects*/) override {}
    void execute() override;

    std::string cutsceneName;
    int taskID = 0;
};

class AOPEndTask : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    int taskID = 0;
    bool isPayTask = false;
};

class AOPStartTask : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    int taskID = 0, cost = 0;
    bool isPayTask = false;
};

// The argument maps each room to pairs of an id and an object, each pair an array of two.
class AOPLockRoom : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    OrderedMap<std::string, std::vector<std::pair<int, Ref<engine::SceneObject>>>> mRoomSkinDic;
};

class AOPMapSetSkin : public AOPBase {
public:
    // One skin triple, or a list of them.
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    std::vector<progress::Triangle<>> list;
};

class AOPOpenUI : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    std::string _ui;
    std::vector<Value> objs;
};

class AOPPreview : public AOPBase {
public:
    // The furniture, then the camera's place and size as an array of two, then whether a room is shown and the
    // objects to hide.
    void init(const std::vector<Value>& objects) override;
    void execute() override {}

    int paramCount = 0;
    OrderedMap<int, int> furnitureDic;
    std::pair<Vector3, float> camPos_Size{Vector3(0), 0};
    bool isRoom = false;
    std::vector<std::string> needHideMapObj;
};

class AOPSkinShop : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override { myParams = objects; }
    void execute() override {}

    std::vector<Value> myParams;
};

// Never built: both operations fail.
class AOPFurniture : public AOPBase {
public:
    void init(const std::vector<Value>& objects) override;
    void execute() override;
};

// A room whose skins are held back.
struct LockRoomData {
    explicit LockRoomData(std::string roomId) : roomid(std::move(roomId)) {}

    std::string roomid;
    OrderedMap<int, std::vector<int>> skinIDs;
};

}  // namespace brannock::map
