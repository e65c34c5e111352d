/*
 * Cuts the list at the undo position before appending, so nothing can be redone after a Push.
 */
#include "session/history.hpp"

namespace fourier {

void History::Push(const StepName& name, const Document& before, const Document& after) {
  steps_.resize(static_cast<std::size_t>(index_));
  steps_.push_back({name, before, after});
  if (Count() > kLimit) steps_.pop_front();
  // Taken from the count, not incremented, since pop_front shifts every step down: 201 becomes
  // 200.
  index_ = Count();
}

}  // namespace fourier
