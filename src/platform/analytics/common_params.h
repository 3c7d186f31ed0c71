// The parameters that every analytics event carries: who the player is, on which build and device.
#pragma once

#include "platform/datasdk/event_params.h"

namespace brannock::platform {

// They follow the caller's own keys. Most leave a value that the caller gave; a few overwrite it.
EventParams ConvertCustomParams(EventParams params);

}  // namespace brannock::platform
