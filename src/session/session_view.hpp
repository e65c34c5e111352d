#pragma once

// What a front end is told by the session: where to draw a pass and what to show afterwards,
// that a pass is wanted, and that the document, the history or the readout changed. The
// session calls these from within its own calls, on the front end's one thread; none of them
// may call back into the session.

#include "platform/canvas.hpp"

namespace fourier {

class SessionView {
 public:
  virtual ~SessionView() = default;

  // A pass is about to draw: the canvas on the paint box's picture at the session's box size.
  // `clearsWholeBox`: the pass will write every pixel, so the picture needs no background
  // first. A box without area gives a canvas that draws nowhere. May throw when there is no
  // picture to draw on (no memory for it): the request then ends as a refused one does.
  virtual Canvas& BeginPass(bool clearsWholeBox) = 0;
  // The pass has ended, drawn or refused: show what it drew.
  virtual void EndPass() = 0;
  // A request waits for the next pass: run Session::Rysuj soon (a repaint).
  virtual void PassWanted() = 0;

  // The document is other than it was (an action, an undo, a redo): the tone follows it.
  virtual void DocumentChanged() = 0;
  // A step was recorded, undone or redone: the menu names what undo and redo would do.
  virtual void HistoryChanged() = 0;
  // The readout or the outline may have changed (a pointer move, a key, a pass).
  virtual void ReadoutChanged() = 0;
  // A guided lesson started, moved to another step or ended.
  virtual void LessonChanged() {}
};

}  // namespace fourier
