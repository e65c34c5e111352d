#pragma once

// The page's lesson: one Session drawn on the page's <canvas>, the page's events turned into
// the session's calls, and the page told back what changed (Module.onPassWanted,
// onDocumentChanged, onHistoryChanged, onReadoutChanged, onOverlayChanged, onLessonChanged).
// Each call that can be refused returns
// the text of the refusal's box, with "." appended by the desktop's rule, or "" when it went
// through; the page shows the box. The tone of the signal is rendered here for the page's
// audio output, from the same synthesis as the desktop's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dsp/tone.hpp"
#include "platform/web/html_surface.hpp"
#include "platform/web/web_canvas.hpp"
#include "session/session.hpp"

namespace fourier {

class WebFront : private SessionView {
 public:
  WebFront();

  Session& Lesson() { return session_; }

  // The paint box is now `width` x `height` logical pixels, drawn at `ratio` device pixels to
  // the logical one on a canvas of deviceWidth x deviceHeight.
  std::string Resize(int width, int height, int deviceWidth, int deviceHeight, double ratio);
  // Runs the pending request, if any: the page's repaint.
  std::string Paint();
  // The generator's controls: the period's position 0..100, the waveform (0 sine, 1 square
  // wave, 2 impulses, 3 sawtooth, 4 triangle) and whether the period snaps to a divisor of 256.
  std::string SetGenerator(int position, int waveform, bool snap);

  // Runs a session call, catching a refusal: its box's text, or "".
  template <class Call>
  std::string Run(Call&& call) {
    try {
      call();
      return {};
    } catch (const std::exception& failure) {
      return BoxText(failure.what());
    }
  }
  // The exception's text as the box shows it: with "." appended unless it ends in one (or in
  // a character sorting before it), as the desktop's box does.
  static std::string BoxText(const std::string& message);

  // The tone: started at `rate` samples per second (false when the rate cannot be played),
  // changed whenever the document changes, and rendered a block at a time.
  bool StartTone(int rate);
  void StopTone();
  bool Sounding() const { return tone_ && tone_->Sounding(); }
  // The next `count` samples, valid until the next call.
  const std::vector<float>& RenderTone(int count);

  // The document's data as the desktop exports it: CSV text and a 2 s WAV at 44.1 kHz.
  std::string Csv() const;
  std::vector<uint8_t> Wav() const;

 private:
  // SessionView.
  Canvas& BeginPass(bool clearsWholeBox) override;
  void EndPass() override;
  void PassWanted() override;
  void DocumentChanged() override;
  void HistoryChanged() override;
  void ReadoutChanged() override;
  void LessonChanged() override;
  // Tells the page when what is drawn over the picture changed; the session refreshes it
  // within the calls that end in ReadoutChanged or HistoryChanged.
  void NoteOverlay();

  HtmlSurface surface_;
  WebCanvas canvas_;
  Session session_;
  int deviceWidth_ = 0;
  int deviceHeight_ = 0;
  double ratio_ = 1;
  AxisOverlay shownOverlay_;
  std::optional<ToneGenerator> tone_;
  std::vector<double> rendered_;
  std::vector<float> block_;
};

}  // namespace fourier
