// Packs resources as a client expects to download them.
#pragma once

#include <map>

#include "base/file.h"

namespace brannock::dev_server {

// Contents by name.
using Files = std::map<std::string, std::string, std::less<>>;
// The version record, the version list and the resources, by their names below the asset address.
using UpdatePackage = Files;

UpdatePackage PackUpdate(const Files& resources, int version);
UpdatePackage PackUpdate(const Path& folder, int version);

}  // namespace brannock::dev_server
