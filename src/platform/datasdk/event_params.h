// The parameters of an analytics event.
#pragma once

#include "base/ordered_map.h"
#include "base/text.h"

namespace brannock::platform {

using EventParams = OrderedMap<std::string, OptionalText>;

}  // namespace brannock::platform
