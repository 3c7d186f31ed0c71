#include "ui/types.h"

#include "ui/tweens/curve_motion.h"

namespace brannock::ui {

void DescribeUi(TypeRegistry& types) { DescribeCurveMotion(types); }

}  // namespace brannock::ui
