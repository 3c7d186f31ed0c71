/*
 * Splits the save text into named items, parses each into the part whose key it carries, and last
 * reads the tasks out of the user module. A name that fits no part is passed over.
 */
#include "net/account/cloud_save.h"

#include <fmt/format.h>

namespace brannock::net {
namespace {

template <class T>
void ReadIfNamed(CloudSave::Part<T>& part, std::string_view name, std::string_view json) {
    if (name != T::StorageModukeKey || json.empty()) return;
    try {
        part = {T::Parse(json), std::string(json)};
        if (!part.module) throw Error(ErrorKind::Format, "It reads as nothing.");
    } catch (const Error& error) {
        throw Error(ErrorKind::Format, fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace

CloudSave CloudSave::Parse(std::string_view text) {
    CloudSave save;
    for (const std::string& item : Split(text, ';')) {
        if (item.empty()) break;
        const size_t colon = item.find(':');
        if (colon == item.npos) throw Error(ErrorKind::Format, "An item of the save has no name.");
        // Cut at the first colon only, as the JSON has colons of its own: `Name:{"a":1}` gives
        // `Name` and `{"a":1}`.
        const std::string_view name = std::string_view(item).substr(0, colon),
                               json = std::string_view(item).substr(colon + 1);
        const auto read = [&](auto&... parts) { (ReadIfNamed(parts, name, json), ...); };
        // The choice goes by the first version record.
        if (!save.version.module) read(save.version);
        // For these, unlike the version, a later item with the same name replaces the earlier one.
        read(save.user, save.task, save.map, save.account, save.chat);
    }
    if (const auto& user = save.user.module; user && !IsNullOrEmpty(user->taskData())) {
        save.tasks = progress::TaskData::Parse(*user->taskData());
    }
    return save;
}

}  // namespace brannock::net
