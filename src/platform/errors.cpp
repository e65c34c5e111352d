/*
 * Builds and throws the range and overflow exceptions for failed integer checks.
 */
#include "platform/errors.hpp"

namespace fourier {

void ThrowRangeError() { throw ERangeError(); }

void ThrowIntOverflow() { throw EIntOverflow(); }

}  // namespace fourier
