/*
 * Lets libFuzzer drive FuzzGuidedLesson, where failures abort rather than change the returned 0.
 */
#include "fuzz/fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fourier::fuzz::FuzzGuidedLesson(data, size);
  return 0;
}
