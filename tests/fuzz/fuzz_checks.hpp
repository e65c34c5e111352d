#pragma once

// What every fuzz body uses to check what it ran: bit-for-bit comparisons of documents, the
// report of a broken invariant, and noise that the input seeds instead of the clock.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/random.hpp"
#include "state/document.hpp"
#include "support/recording_canvas.hpp"

namespace fourier::fuzz {

// A broken invariant: abort, which the fuzzer reports as a crash with this input, and which
// ends the regression test that runs the input with `what` on stderr.
[[noreturn]] inline void Broken(const char* target, const char* what) {
  std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
  std::abort();
}

// Documents are compared bit for bit: NaN != NaN would fail a NaN kept, and -0 == 0 would
// hide a sign lost.
static_assert(std::is_trivially_copyable_v<TSampleArray> && sizeof(TSampleArray) == 512 * sizeof(double));

inline bool SameBits(const TSampleArray& a, const TSampleArray& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool SameDocument(const Document& a, const Document& b) {
  return a.Zeroed == b.Zeroed && SameBits(a.Signal, b.Signal) && SameBits(a.Spectrum, b.Spectrum);
}

// Whether the elements that carry data, 1..256 of Signal and of Spectrum, are all finite: what
// every document the program makes is.
inline bool FiniteDocument(const Document& document) {
  for (int32_t i = 1; i <= 256; ++i) {
    if (!std::isfinite(document.Signal[i]) || !std::isfinite(document.Spectrum[i])) return false;
  }
  return true;
}

inline uint64_t BitsOf(double value) { return std::bit_cast<uint64_t>(value); }
inline uint64_t BitsOf(const TSampleArray& array, int32_t i) { return BitsOf(array[i]); }

// Every pass reseeds the noise from the clock; the input gives the clock instead, so that a
// reproducer repeats exactly. One at a time: it sets the generator's clock for the process.
class FixedNoise {
 public:
  explicit FixedNoise(uint64_t seed) {
    seed_ = seed;
    SetRandomizeClock(Clock);
  }
  ~FixedNoise() { SetRandomizeClock(nullptr); }
  FixedNoise(const FixedNoise&) = delete;
  FixedNoise& operator=(const FixedNoise&) = delete;

 private:
  static uint64_t Clock() { return seed_; }
  static inline uint64_t seed_ = 0;
};

inline void UseCharWidth(RecordingCanvas& canvas, int32_t pixelsPerChar) {
  canvas.SetTextWidthRule(
      [pixelsPerChar](std::string_view text) { return static_cast<int32_t>(pixelsPerChar * text.size()); });
}

}  // namespace fourier::fuzz
