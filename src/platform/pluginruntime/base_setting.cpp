#include "platform/pluginruntime/base_setting.h"

#include "engine/assets/assets.h"
#include "engine/assets/object_reader.h"

namespace brannock::platform {

bool BaseSetting::Load(const std::string& name) {
    bool isRead = false;
    engine::Assets::ReadSettings(name, [&](const Json& json) {
        engine::ReadFields(json, *this, "Settings/" + name + ".json");
        isRead = true;
    });
    return isRead;
}

}  // namespace brannock::platform
