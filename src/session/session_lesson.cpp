// Guided lessons in the session: a lesson's steps, moved on when their conditions hold.

#include "session/session.hpp"

namespace fourier {

// The view is told before AdvanceLesson, so it sees the lesson at step 0 even when the document
// already meets the first conditions.
void Session::StartLesson(Lesson lesson) {
  lesson_ = std::move(lesson);
  lessonStep_ = 0;
  view_.LessonChanged();
  AdvanceLesson();
}

void Session::AdvanceLesson() { AdvanceLessonAt(state_); }

void Session::AdvanceLessonAt(const Document& document) {
  if (!lesson_) return;
  const LessonState state{document, generator_, chartView_, window_, Leaks()};
  bool moved = false;
  // One document may meet several conditions in a row, so the loop goes on until one fails or the
  // lesson is done.
  while (!LessonDone() && Holds(lesson_->Steps[static_cast<std::size_t>(lessonStep_)].Until, state)) {
    ++lessonStep_;
    moved = true;
  }
  if (moved) view_.LessonChanged();
}

void Session::LessonNext() {
  if (!lesson_ || LessonDone()) return;
  ++lessonStep_;
  view_.LessonChanged();
  AdvanceLesson();
}

// Conditions are not tested here: the step returned to may still hold, and AdvanceLesson would
// move straight past it.
void Session::LessonBack() {
  if (!lesson_ || lessonStep_ == 0) return;
  --lessonStep_;
  view_.LessonChanged();
}

void Session::EndLesson() {
  if (!lesson_) return;
  lesson_.reset();
  lessonStep_ = 0;
  view_.LessonChanged();
}

}  // namespace fourier
