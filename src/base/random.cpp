/*
 * Draws from one Mersenne Twister, seeded from the random device on first use and shared by both
 * `Range` overloads, so a draw from either advances the other's sequence.
 */
#include "base/random.h"

#include <random>

namespace brannock::inline base::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device()()};
    return generator;
}

}  // namespace

void Seed(uint32_t seed) { Generator().seed(seed); }

int Range(int min, int max) {
    if (min == max) return min;
    using Uniform = std::uniform_int_distribution<int>;
    // Reversed bounds still leave out `max`: `Range(5, 2)` draws from 3 to 5.
    return (min < max ? Uniform(min, max - 1) : Uniform(max + 1, min))(Generator());
}

float Range(float min, float max) {
    return std::lerp(min, max, static_cast<float>(Generator()()) / static_cast<float>(std::mt19937::max()));
}

}  // namespace brannock::inline base::Random
