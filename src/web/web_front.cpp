#include "web/web_front.hpp"

#include <emscripten.h>

#include "dsp/csv_table.hpp"
#include "dsp/wav_bytes.hpp"

namespace fourier {
namespace {

EM_JS(void, fourier_tell_page, (const char* what), {
  const handler = Module[UTF8ToString(what)];
  if (handler) handler();
});

// The desktop's sound file: 2 s of the tone at 44.1 kHz.
constexpr int32_t kWavRate = 44100;
constexpr int32_t kWavSeconds = 2;

}  // namespace

WebFront::WebFront() : canvas_(surface_), session_(*this, GeneratorControls{}, BoxSize{}) {}

std::string WebFront::BoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string WebFront::Resize(int width, int height, int deviceWidth, int deviceHeight, double ratio) {
  return Run([&] {
    deviceWidth_ = deviceWidth;
    deviceHeight_ = deviceHeight;
    ratio_ = ratio;
    session_.Resize({width, height});
  });
}

std::string WebFront::Paint() {
  return Run([&] { session_.Rysuj(); });
}

std::string WebFront::SetGenerator(int position, int waveform, bool snap) {
  return Run([&] {
    session_.RysujSinus(
        {position, waveform == 0, waveform == 1, waveform == 2, waveform == 3, waveform == 4, snap});
  });
}

Canvas& WebFront::BeginPass(bool) {
  // The page's canvas is the picture: a pass draws on it directly and the browser shows it
  // when the page's task ends.
  canvas_.Begin(deviceWidth_, deviceHeight_, ratio_);
  return canvas_;
}

void WebFront::EndPass() { canvas_.End(); }

void WebFront::PassWanted() { fourier_tell_page("onPassWanted"); }

void WebFront::DocumentChanged() {
  if (tone_ && tone_->Sounding()) {
    try {
      tone_->Change(TonePeriod(SignalSpectrum(session_.State()), tone_->Rate()));
    } catch (const std::exception&) {
      tone_->Stop();  // a spectrum that cannot sound: the tone stops rather than lie
    }
  }
  fourier_tell_page("onDocumentChanged");
}

void WebFront::HistoryChanged() {
  NoteOverlay();  // the faint earlier signal follows the history
  fourier_tell_page("onHistoryChanged");
}

void WebFront::ReadoutChanged() {
  NoteOverlay();
  fourier_tell_page("onReadoutChanged");
}

void WebFront::LessonChanged() { fourier_tell_page("onLessonChanged"); }

void WebFront::NoteOverlay() {
  // Most calls (a pointer move) leave it as it was: the page redraws it only when it changed.
  if (session_.Overlay() == shownOverlay_) return;
  shownOverlay_ = session_.Overlay();
  fourier_tell_page("onOverlayChanged");
}

bool WebFront::StartTone(int rate) {
  if (rate < kToneMinRate || rate > kToneMaxRate) return false;
  try {
    TonePeriod period(SignalSpectrum(session_.State()), rate);
    if (!tone_ || tone_->Rate() != rate) tone_.emplace(rate);
    tone_->Start(std::move(period));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void WebFront::StopTone() {
  if (tone_) tone_->Stop();
}

const std::vector<float>& WebFront::RenderTone(int count) {
  rendered_.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  if (tone_) tone_->Render(rendered_);
  block_.assign(rendered_.begin(), rendered_.end());
  return block_;
}

std::string WebFront::Csv() const { return DocumentCsv(session_.State()); }

std::vector<uint8_t> WebFront::Wav() const {
  const std::vector<double> samples =
      fourier::RenderTone(SignalSpectrum(session_.State()), kWavRate, kWavRate * kWavSeconds);
  return WavBytes(samples, kWavRate);
}

}  // namespace fourier
