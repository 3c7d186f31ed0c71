/*
 * Unpacks loosely typed argument lists into the fields of operations that wait for an area switch.
 * `init` comes first and converts the arguments by position, and several operations take nothing
 * when the count is not theirs. `execute` comes later; of those defined here, one plays a cutscene
 * and the other throws.
 */
#include "map/camera/area_operations.h"

#include "base/reflection/convert.h"
#include "engine/scene/scene_object.h"
#include "map/cutscene/cutscene_manager.h"

namespace brannock::map {
namespace {

using progress::Triangle;

bool IsListOfTexts(const Value& value) {
    if (value.GetKind() != Kind::Array) return false;
    // An empty array passes too, as `all_of` holds for no items, and `AOPPreview::init` then gets
    // an empty list.
    return std::ranges::all_of(value.AsArray(), [](const Value& item) { return item.GetKind() == Kind::Text; });
}

}  // namespace

void AOPCutscene::execute() { CutsceneManager::Play(cutsceneName, false, 0, nullptr); }

void AOPEndTask::init(const std::vector<Value>& objects) {
    taskID = FromValue<int>(At(objects, 0));
    isPayTask = FromValue<bool>(At(objects, 1));
}

void AOPStartTask::init(const std::vector<Value>& objects) {
    taskID = FromValue<int>(At(objects, 0));
    cost = FromValue<int>(At(objects, 1));
    isPayTask = FromValue<bool>(At(objects, 2));
}

void AOPLockRoom::init(const std::vector<Value>& objects) {
    if (objects.size() != 1) return;
    // Built aside and moved in at the end, so that an exception on the way leaves the former
    // `mRoomSkinDic` whole.
    OrderedMap<std::string, std::vector<std::pair<int, Ref<engine::SceneObject>>>> copy;
    for (const auto& [room, pairs] : objects[0].AsMap()) {
        auto& entries = copy[FromValue<std::string>(room)];
        for (const Value& pair : pairs.AsArray())
            entries.emplace_back(FromValue<int>(At(pair.AsArray(), 0)),
                                 FromValue<Ref<engine::SceneObject>>(At(pair.AsArray(), 1)));
    }
    mRoomSkinDic = std::move(copy);
}

void AOPMapSetSkin::init(const std::vector<Value>& objects) {
    if (objects.size() != 1) return;
    // A lone triple becomes a list of one, so that readers of `list` meet a single shape.
    if (objects[0].GetKind() == Kind::Array) {
        list = FromValue<std::vector<Triangle<>>>(objects[0]);
    } else {
        list = {FromValue<Triangle<>>(objects[0])};
    }
}

void AOPOpenUI::init(const std::vector<Value>& objects) {
    if (objects.size() != 1 && objects.size() != 2) return;
    _ui = FromValue<std::string>(objects[0]);
    // With one argument, `objs` keeps what an earlier `init` gave it.
    if (objects.size() == 2) objs = objects[1].AsArray();
}

void AOPPreview::init(const std::vector<Value>& objects) {
    paramCount = static_cast<int>(objects.size());
    furnitureDic.Clear();
    for (const auto& [furniture, skin] : At(objects, 0).AsMap())
        furnitureDic.Set(FromValue<int>(furniture), FromValue<int>(skin));
    const Value::Items& camera = At(objects, 1).AsArray();
    camPos_Size = {FromValue<Vector3>(At(camera, 0)), FromValue<float>(At(camera, 1))};
    // With two arguments, `paramCount` is 2 and the furniture and camera are replaced, while
    // `isRoom` and `needHideMapObj` keep their former values.
    if (objects.size() != 4) return;
    isRoom = FromValue<bool>(objects[2]);
    needHideMapObj =
        IsListOfTexts(objects[3]) ? FromValue<std::vector<std::string>>(objects[3]) : std::vector<std::string>{};
}

void AOPFurniture::init(const std::vector<Value>&) { Throw(ErrorKind::NotImplemented); }

void AOPFurniture::execute() { Throw(ErrorKind::NotImplemented); }

}  // namespace brannock::map
