// Behaviours that act by themselves once a template carries them: screen adaptors, a random-name button and links.
#pragma once

#include "base/object.h"

namespace brannock::ui {

void DescribeSmallWidgets(TypeRegistry& types);

}  // namespace brannock::ui
