#include "core/config/config_base.h"

#include "base/reflection/type.h"
#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"

namespace brannock::core {

void ReadSettingsInto(Object& record) {
    const std::string& name = record.GetType().name;
    if (const std::optional<Json> json = engine::Assets::ReadSettings(name)) {
        engine::ReadFields(*json, record, "Settings/" + name + ".json");
    }
}

}  // namespace brannock::core
