#pragma once
// The program's one pseudo-random generator, seeded once at start-up from the
// clock; tests seed it with a fixed value to get golden results.

#include <cstdint>

namespace wf {

void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();
// Uniform integer in [0, bound); 0 when bound <= 0.
int RandomBelow(int bound);
// Uniform real in [0, 1).
double RandomReal();

}  // namespace wf
