// A save as the server returns it, "Name:{json};Name:{json};", read whole before anything is done with it.
#pragma once

#include "data/storage/modules.h"
#include "progress/tasks/task_data.h"

namespace brannock::net {

struct CloudSave {
    // Null, with an empty text, when the save lacks it.
    template <class T>
    struct Part {
        Ref<T> module;
        std::string json;
    };

    // The first empty item ends the save. A format error for an item without a name and for a bad module.
    static CloudSave Parse(std::string_view text);

    Part<data::StorageVersionData> version;
    Part<data::StorageUserInfo> user;
    Part<data::StorageTaskInfo> task;
    Part<data::StorageMapInfo> map;
    Part<data::StorageAccountInfo> account;
    Part<data::StorageChatInfo> chat;
    // From the user module's task text, when it has one.
    std::optional<progress::TaskData> tasks;
};

}  // namespace brannock::net
