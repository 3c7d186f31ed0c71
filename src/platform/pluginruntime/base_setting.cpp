#include "platform/pluginruntime/base_setting.h"

#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"

namespace brannock::platform {

bool BaseSetting::Load(const std::string& name) {
    const std::optional<Json> json = engine::Assets::ReadSettings(name);
    if (json) engine::ReadFields(*json, *this, "Settings/" + name + ".json");
    return json.has_value();
}

}  // namespace brannock::platform
