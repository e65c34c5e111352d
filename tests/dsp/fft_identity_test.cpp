// The transforms give bit for bit what they gave before they were made faster: every
// power-of-two count from 1 to 256, both directions, both transforms, on data with large and
// small values, signed zeros and subnormals. Each result's hash is compared against the table
// recorded from the plain recurrence (FOURIER_PRINT_FFT_HASHES=1 prints the table anew).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dsp/fft.hpp"

namespace fourier {
namespace {

// Doubles of every size and sign, with exact zeros of both signs and subnormals among them.
TSampleArray Data(uint64_t seed) {
  TSampleArray d;
  uint64_t x = seed * 0x9e3779b97f4a7c15ULL + 1;
  for (int i = 1; i <= 512; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    const double unit = static_cast<double>(x >> 11) * 0x1.0p-53 - 0.5;
    switch (x % 16) {
      case 0: d[i] = 0.0; break;
      case 1: d[i] = -0.0; break;
      case 2: d[i] = unit * 1e-310; break;  // subnormal
      case 3: d[i] = unit * 1e12; break;
      default: d[i] = unit * static_cast<double>(1 + x % 1000);
    }
  }
  return d;
}

uint64_t HashOf(const TSampleArray& d) {
  uint64_t hash = 1469598103934665603ULL;
  for (int i = 1; i <= 512; ++i) {
    uint64_t bits;
    const double value = d[i];
    std::memcpy(&bits, &value, sizeof bits);
    for (int b = 0; b < 8; ++b) {
      hash ^= (bits >> (8 * b)) & 0xff;
      hash *= 1099511628211ULL;
    }
  }
  return hash;
}

struct Row {
  bool real;
  int32_t count;
  int32_t direction;
  uint64_t hash;
};

// Recorded from the recurrence computed afresh at every call, before the factors were tabled.
const Row kRecorded[] = {
#include "dsp/fft_hashes.inc"
};

TEST(FftIdentity, EveryPowerOfTwoCountGivesTheRecordedBits) {
  const bool print = std::getenv("FOURIER_PRINT_FFT_HASHES") != nullptr;
  int checked = 0;
  for (const bool real : {false, true}) {
    for (int32_t count = 1; count <= 256; count *= 2) {
      for (const int32_t direction : {+1, -1}) {
        TSampleArray d = Data(static_cast<uint64_t>(count * 4 + (real ? 2 : 0) + (direction == 1 ? 1 : 0)));
        if (real) {
          RealFFT(d, count, direction);
        } else {
          ComplexFFT(d, count, direction);
        }
        // The inverse of the result too: the same factors, met from the other side.
        TSampleArray back = d;
        if (real) {
          RealFFT(back, count, -direction);
        } else {
          ComplexFFT(back, count, -direction);
        }
        const uint64_t hash = HashOf(d) ^ (HashOf(back) * 31);
        if (print) {
          std::printf("    {%s, %d, %+d, 0x%016llxULL},\n", real ? "true" : "false", count, direction,
                      static_cast<unsigned long long>(hash));
          continue;
        }
        bool found = false;
        for (const Row& row : kRecorded) {
          if (row.real == real && row.count == count && row.direction == direction) {
            EXPECT_EQ(hash, row.hash) << (real ? "RealFFT" : "ComplexFFT") << " count " << count << " direction "
                                      << direction;
            found = true;
            ++checked;
          }
        }
        EXPECT_TRUE(found) << count;
      }
    }
  }
  if (!print) {
    EXPECT_EQ(checked, 36);
  }
}

}  // namespace
}  // namespace fourier
