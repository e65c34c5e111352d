#include "platform/random.hpp"

#include <chrono>

namespace fourier {
namespace {

// xoshiro256** (Blackman and Vigna): small, fast and good enough for noise; its four words are
// filled from the seed by splitmix64 so that nearby seeds give unrelated sequences.
struct Generator {
  uint64_t s[4];

  static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  void Seed(uint64_t seed) {
    for (uint64_t& word : s) word = SplitMix(seed);
  }
  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& TheGenerator() {
  static Generator generator{{1, 2, 3, 4}};
  return generator;
}

uint64_t Nanoseconds() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

uint64_t (*theClock)() = Nanoseconds;

}  // namespace

void Randomize() { RandSeed(theClock()); }

void SetRandomizeClock(uint64_t (*clock)()) { theClock = clock ? clock : Nanoseconds; }

void RandSeed(uint64_t seed) { TheGenerator().Seed(seed); }

double Random() { return static_cast<double>(TheGenerator().Next() >> 11) * 0x1.0p-53; }

}  // namespace fourier
