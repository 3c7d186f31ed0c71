// The versions that the client shows and reports.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::core {

namespace BrannockVersionHelper {

// Nothing sets it, and the servers expect the "0" that it gives in every request.
inline constexpr int InternalGameVersion = 0;

// The application's version text.
std::string GameVersion();
// The resource manager's.
int InternalResVersion();
// "V", the application's version and that of the resources.
std::string VersionStr();

}  // namespace BrannockVersionHelper

void DescribeShowVersion(TypeRegistry& types);

}  // namespace brannock::core
