// A mark for a property whose first read the script keeps.
#pragma once

namespace brannock::inline base {

// Annotates a property: from its first read on, the value belongs to the object's script wrapper, so that a
// script's writes into it stay. The getter runs once for each object.
struct KeptByScripts {};

}  // namespace brannock::inline base
