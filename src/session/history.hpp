#pragma once

// The undo history: every action that changed the document, as the document before and after
// it, so that undoing or redoing puts back a document bit for bit instead of replaying the
// action (noise is random, and a click depends on the size the chart had).

#include <cstddef>
#include <deque>

#include "session/step_name.hpp"
#include "state/document.hpp"

namespace fourier {

struct HistoryStep {
  StepName Name;
  Document Before;
  Document After;
};

class History {
 public:
  // Every step keeps two documents of about 8 kB each.
  static constexpr int kLimit = 200;

  // Records a step done just now: the steps undone before it are gone, and past kLimit the
  // oldest step is forgotten.
  void Push(const StepName& name, const Document& before, const Document& after);

  int Count() const { return static_cast<int>(steps_.size()); }
  // How many steps are done: the next undo takes back step Index() - 1, a redo does step Index().
  int Index() const { return index_; }
  bool CanUndo() const { return index_ > 0; }
  bool CanRedo() const { return index_ < Count(); }

  // The step an undo would take back and the one a redo would do again; only when there is one.
  const HistoryStep& ToUndo() const { return steps_[static_cast<std::size_t>(index_ - 1)]; }
  const HistoryStep& ToRedo() const { return steps_[static_cast<std::size_t>(index_)]; }
  const HistoryStep& Step(int i) const { return steps_[static_cast<std::size_t>(i)]; }

  // Moves past the step once its document is in place.
  void Undone() { --index_; }
  void Redone() { ++index_; }

 private:
  std::deque<HistoryStep> steps_;
  int index_ = 0;
};

}  // namespace fourier
