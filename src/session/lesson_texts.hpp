#pragma once

// The titles and step texts of the lessons shipped in data/lessons, as written: what the
// translation files translate them from (written by scripts/lesson-texts).

#include <vector>

#include "session/step_name.hpp"

namespace fourier {

const std::vector<const char*>& LessonTexts();

}  // namespace fourier
