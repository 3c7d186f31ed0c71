// The conditions that content rows name by id: each is all or any of a list of tests on the player.
#pragma once

#include "base/object.h"

namespace brannock::progress {
namespace ConditionManager {

// Reads the tables. Until then only 0 holds.
void Init();
// 0 always holds; -1 and unknown ids never do. A malformed argument is an error once a check reaches it.
bool CheckCondition(int id);
// The player's value on the left; an unknown operator is false.
bool Compare2Num(int64_t num1, int64_t num2, int op);

}  // namespace ConditionManager

void DescribeConditions(TypeRegistry& types);

}  // namespace brannock::progress
