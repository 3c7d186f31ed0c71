// The game's random source, on the main thread. For secrets, see `SecureRandomBytes`.
#pragma once

#include <cstdint>

namespace brannock::inline base::Random {

void Seed(uint32_t seed);
// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
// Both ends included.
float Range(float min, float max);

}  // namespace brannock::inline base::Random
