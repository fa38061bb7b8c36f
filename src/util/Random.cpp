#include "util/Random.h"

#include <chrono>
#include <random>

namespace wf {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(5489u);
  return generator;
}
}  // namespace

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

void SeedRandomFromClock() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  SeedRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int RandomBelow(int bound) {
  if (bound <= 0) return 0;
  // Multiply-shift keeps results identical on every standard library.
  return static_cast<int>((static_cast<std::uint64_t>(Generator()()) * static_cast<std::uint64_t>(bound)) >> 32);
}

double RandomReal() {
  // 53 random bits -> [0, 1); independent of the standard library's distribution code.
  std::uint64_t hi = Generator()() >> 5, lo = Generator()() >> 6;
  return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

}  // namespace wf
