// The scripts' vocabulary for UI assets: the paths of pictures and skeletons, and the names of the forms.
#pragma once

#include "base/object.h"

namespace brannock::ui {

void DescribeAssetPaths(TypeRegistry& types);

}  // namespace brannock::ui
