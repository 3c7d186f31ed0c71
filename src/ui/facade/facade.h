// `TSUIComponentExtension`, through which the scripts make, drive and destroy UI components by id. Its operations lie
// in the files of this folder, a family each.
#pragma once

#include "base/object.h"

namespace brannock::ui {

void DescribeComponentRegistry(TypeRegistry& types);
void DescribeHierarchyOperations(TypeRegistry& types);
void DescribeGraphicOperations(TypeRegistry& types);
void DescribeInteractiveOperations(TypeRegistry& types);
void DescribeLayoutOperations(TypeRegistry& types);
void DescribeAnimationOperations(TypeRegistry& types);
void DescribeTweenOperations(TypeRegistry& types);
void DescribeValueRecords(TypeRegistry& types);

}  // namespace brannock::ui
