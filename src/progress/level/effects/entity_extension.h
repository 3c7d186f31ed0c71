// `EntityExtension`, through which scripts start and stop the levels' effects and flights.
#pragma once

#include "base/object.h"

namespace brannock::progress {

void DescribeEntityExtension(TypeRegistry& types);
void DescribeCurveFlights(TypeRegistry& types);

}  // namespace brannock::progress
