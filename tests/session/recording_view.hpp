#pragma once

// A front end for the session without a toolkit: it hands out a recording canvas, notes where
// each pass began in its log and everything the session tells it, and can refuse a picture as
// a machine short of memory would.

#include <new>
#include <vector>

#include "session/session_view.hpp"
#include "support/recording_canvas.hpp"

namespace fourier {

class RecordingView : public SessionView {
 public:
  RecordingCanvas canvas;
  std::vector<std::size_t> passStarts;  // where each pass's calls begin in canvas.Calls()
  std::vector<bool> passClears;         // whether the pass said it clears the whole box
  int passesEnded = 0;
  int passesWanted = 0;
  int documentChanges = 0;
  int historyChanges = 0;
  int readoutChanges = 0;
  bool noPicture = false;  // BeginPass fails as an allocation would

  Canvas& BeginPass(bool clearsWholeBox) override {
    if (noPicture) throw std::bad_alloc();
    passStarts.push_back(canvas.Calls().size());
    passClears.push_back(clearsWholeBox);
    return canvas;
  }
  void EndPass() override { ++passesEnded; }
  void PassWanted() override { ++passesWanted; }
  void DocumentChanged() override { ++documentChanges; }
  void HistoryChanged() override { ++historyChanges; }
  void ReadoutChanged() override { ++readoutChanges; }

  // The calls of pass n (0 the first since the log was cleared).
  std::vector<CanvasCall> PassCalls(std::size_t n) const {
    const auto& calls = canvas.Calls();
    const std::size_t end = n + 1 < passStarts.size() ? passStarts[n + 1] : calls.size();
    return {calls.begin() + static_cast<std::ptrdiff_t>(passStarts[n]),
            calls.begin() + static_cast<std::ptrdiff_t>(end)};
  }
  void Forget() {
    canvas.Clear();
    passStarts.clear();
    passClears.clear();
  }
};

}  // namespace fourier
