#include "pass/paint_cycle.hpp"

#include "dsp/fft.hpp"
#include "dsp/spectrum_edit.hpp"
#include "dsp/waveform.hpp"
#include "platform/random.hpp"
#include "plot/spectrum_chart.hpp"
#include "plot/waveform_plot.hpp"

namespace fourier {
namespace {

// Drops the request however the pass ends.
struct IdleOnExit {
  FormState& form;
  ~IdleOnExit() { form.Mode = ModeIdle; }
};

bool ModeIs(const FormState& form, std::initializer_list<int32_t> modes) {
  for (const int32_t mode : modes) {
    if (form.Mode == mode) return true;
  }
  return false;
}

void SetUpCanvas(Canvas& canvas) {
  canvas.SetPenColor(TColor::clBlack);
  canvas.SetPenWidth(1);
  canvas.SetBrushColor(TColor::clWhite);
  canvas.SetFontSize(8);
  canvas.SetFontColor(TColor::clBlack);
  canvas.SetFontName("Arial");
  canvas.SetFontStyle(TFontStyle::fsRegular);
}

// Three draws per sample: noise in [0, 3) with mean 1.5.
double Noise() { return Random() + Random() + Random(); }

void Refill(PaintContext& ctx) {
  TSampleArray& Signal = ctx.Form.Signal;
  for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
    Signal[i] = ctx.Form.Zeroed ? 1.0 : Noise();
  }
}

void AddNoise(PaintContext& ctx) {
  TSampleArray& Signal = ctx.Form.Signal;
  for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
    Signal[i] = Signal[i] + Random() + Random() + Random();
  }
}

void AddWave(PaintContext& ctx) {
  ctx.Form.Zeroed = false;
  TSampleArray& Signal = ctx.Form.Signal;
  for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
    Signal[i] = Signal[i] + ctx.Wave[i];
  }
}

void PlotTopBand(PaintContext& ctx) {
  PlotSamples(ctx.Surface, 10, 10, ctx.AreaWidth + 10, Fit32(Round(0.2L * ctx.AreaHeight.value())), ctx.SampleCount,
              ctx.Wave);
}

void PlotMiddleBand(PaintContext& ctx) {
  PlotSamples(ctx.Surface, 10, Round(0.2L * ctx.AreaHeight.value()) + 20, ctx.AreaWidth + 10,
              Fit32(Round(0.6L * ctx.AreaHeight.value())), ctx.SampleCount, ctx.Form.Signal);
}

void TransformSignal(PaintContext& ctx) {
  ctx.Form.Spectrum = ctx.Form.Signal;
  if (!ctx.Form.Zeroed) RealFFT(ctx.Form.Spectrum, ctx.BinCount.value(), +1);
}

}  // namespace

void RunPaintPass(FormState& form, Canvas& canvas, Int32 width, Int32 height, const GeneratorControls& controls) {
  IdleOnExit dropRequest{form};
  PaintContext ctx{form, canvas, controls};

  const Int32 W = width;
  const Int32 H = height;
  ctx.SampleCount = 256;
  ctx.AreaWidth = W - 20;
  ctx.AreaHeight = H - 60;
  ctx.BinCount = ctx.SampleCount / 2;

  Randomize();
  SetUpCanvas(canvas);

  if (form.Mode == ModeRestart) {
    canvas.Rectangle(0, 0, W, H);
    Refill(ctx);
  }
  if (form.Mode == ModeRelayout) {
    canvas.Rectangle(0, 0, W, H);
    form.Mode = ModeRestart;  // the rest as a restart, keeping Signal
  }
  if (form.Mode == ModeNoise) {
    AddNoise(ctx);
    form.Mode = ModeRestart;  // the rest as a restart, without clearing or refilling
  }
  if (ModeIs(form, {ModeRestart, ModeWaveform, ModeAdd})) GenerateWaveform(ctx);
  if (ModeIs(form, {ModeRestart, ModeWaveform})) PlotTopBand(ctx);
  if (form.Mode == ModeAdd) AddWave(ctx);
  if (ModeIs(form, {ModeRestart, ModeAdd})) {
    PlotMiddleBand(ctx);
    TransformSignal(ctx);
    DrawSpectrum(ctx);
  }
  if (form.Mode == ModeEdit && !form.Zeroed) EditSpectrum(ctx);
}

}  // namespace fourier
