#pragma once

// The state the main window keeps for the whole run: the pending paint request and the
// document it works on. A new window starts with everything zero, so its first paint is a
// restart.

#include "state/document.hpp"
#include "state/paint_request.hpp"

namespace fourier {

struct FormState : PaintRequest, Document {};

}  // namespace fourier
