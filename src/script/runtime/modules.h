// The globals that every script finds: `require` and `console`.
#pragma once

namespace brannock::script {

class Realm;

void InstallGlobals(Realm& realm);

}  // namespace brannock::script
