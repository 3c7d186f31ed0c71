// What a development build must know of its team's surroundings, from "Settings/DeveloperSettings.json".
#pragma once

#include <string>
#include <vector>

#include "core/config/config_base.h"

namespace brannock::devtools {

struct DeveloperSettings : core::ConfigBase<DeveloperSettings> {
    // The test accounts that the panel unbinds.
    std::vector<std::string> facebookTestIds{"100000000000001", "100000000000002"};
    std::string intranetLevelServer = "http://127.0.0.1:9002";
};

}  // namespace brannock::devtools
