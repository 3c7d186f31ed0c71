/*
 * Fills a settings record from the JSON file named after its class; the result tells the caller
 * whether to keep the record.
 */
#include "core/config/config_base.h"

#include "base/reflection/type.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"

namespace brannock::core {

bool ReadSettingsInto(Object& record, bool isRequired) {
    // Taken from the object's runtime type: a `GameConfig` is read from
    // "Settings/GameConfig.json".
    const std::string& name = record.GetType().name;
    const std::string path = fmt::format("{}{}.json", CONFIG_PATH, name);
    if (isRequired) {
        if (!engine::Assets::Locate(path)) throw Error(ErrorKind::Io, "There is no " + path + ".");
        engine::ReadFields(engine::Assets::ReadJson(path), record, path);
        return true;
    }
    return engine::Assets::ReadSettings(name, [&](const Json& json) { engine::ReadFields(json, record, path); });
}

}  // namespace brannock::core
