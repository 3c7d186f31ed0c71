#include "map/types.h"

#include "map/flights/bezier.h"
#include "map/flights/fly_item.h"

namespace brannock::map {

void DescribeMap(TypeRegistry& types) {
    DescribeBezierTools(types);
    DescribeFlyItem(types);
}

}  // namespace brannock::map
