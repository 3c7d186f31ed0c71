// The desktop's stand-ins for the Java halves of the SDKs: a test store, a data sink and a test ad network.
#pragma once

#include "base/file.h"

namespace brannock::app {

// Installs the engine's sandbox with these classes in it. Needs the resource folders and the data folder.
void InstallSandbox(const Path& journalFile = {});

// Its steps.
void AddTestStore();
void AddTestAdNetwork();

}  // namespace brannock::app
