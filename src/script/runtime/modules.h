// The globals that every script finds: `require` and `console`.
#pragma once

#include "script/environment.h"

namespace brannock::script {

// The file of the loader itself, whose frames a script's author never needs to see.
inline constexpr std::string_view kPreludeFile = "builtin/prelude.js";
static_assert(kPreludeFile.starts_with(kBuiltinModulePrefix));

class Realm;

void InstallGlobals(Realm& realm);

}  // namespace brannock::script
