// The one client that all benchmarks share.
#pragma once

#include "base/file.h"

namespace brannock::bench {

// Describes the types and runs the sample, with an empty bundle, to its main scene. Only the first call does anything.
void BootClient();
// The overlay of that client, for a benchmark's own templates.
const Path& Overlay();
void Frames(int count);

}  // namespace brannock::bench
