#include "pass/paint_cycle.hpp"

#include <initializer_list>

#include "dsp/fft.hpp"
#include "dsp/noise.hpp"
#include "pass/blank_canvas.hpp"
#include "pass/paint_context.hpp"
#include "pass/pass_steps.hpp"
#include "pass/spectrum_edit.hpp"
#include "platform/random.hpp"

namespace fourier {
namespace {

// Drops the request however the pass ends.
struct IdleOnExit {
  FormState& form;
  ~IdleOnExit() { form.Mode = ModeIdle; }
};

bool ModeIs(const FormState& form, std::initializer_list<PaintMode> modes) {
  for (const PaintMode mode : modes) {
    if (form.Mode == mode) return true;
  }
  return false;
}

// Clears the whole paint box to white inside a black outline.
void Clear(PaintContext& ctx) {
  const PixelRect box = ctx.Layout.Box();
  ctx.Surface.Rectangle(box.Left, box.Top, box.Right, box.Bottom);
}

void Refill(PaintContext& ctx) {
  TSampleArray& Signal = ctx.Form.Signal;
  if (!ctx.Form.Zeroed) {
    FillWithNoise(Signal, ctx.SampleCount);
    return;
  }
  for (Int32 i = 1; i <= ctx.SampleCount; i += 1) Signal[i] = 1.0;
}

void AddWave(PaintContext& ctx) {
  ctx.Form.Zeroed = false;
  TSampleArray& Signal = ctx.Form.Signal;
  for (Int32 i = 1; i <= ctx.SampleCount; i += 1) {
    Signal[i] = Signal[i] + ctx.Wave[i];
  }
}

void TransformSignal(PaintContext& ctx) {
  ctx.Form.Spectrum = ctx.Form.Signal;
  if (!ctx.Form.Zeroed) RealFFT(ctx.Form.Spectrum, ctx.BinCount.value(), +1);
}

void DrawDocument(PaintContext& ctx) {
  Clear(ctx);
  FillWave(ctx);
  PlotTopBand(ctx);
  PlotMiddleBand(ctx);
  RedrawChart(ctx);
}

// The document in form replaces `shown`, whose picture the box holds, with the generator, the
// view and the box as they were: the top band stands as it is.
void DrawReplaced(PaintContext& ctx, const Document& shown) {
  RedrawChangedBars(ctx, MeasureShownChart(ctx, shown), 0);
  ctx.Surface.SetBrushColor(TColor::clWhite);
  PlotMiddleBand(ctx);
}

void CarryOutRequest(FormState& form, const Document& shown, Canvas& canvas, Int32 width, Int32 height,
                     const GeneratorControls& controls, ChartView view, WindowFunction window) {
  PaintContext ctx{form, canvas, controls, LayOutBands(width, height), view, window};
  ctx.SampleCount = 256;
  ctx.BinCount = ctx.SampleCount / 2;
  ctx.Shown = &shown;

  SetUpCanvas(canvas);

  if (form.Mode == ModeRestart) {
    Clear(ctx);
    Refill(ctx);
  }
  // A new size shows the document as it is. Transforming Signal again would put the
  // transform's rounding into a spectrum set exactly, a change no step records.
  if (form.Mode == ModeRelayout) form.Mode = ModeRedraw;
  if (form.Mode == ModeNoise) {
    AddNoise(form.Signal, ctx.SampleCount);
    form.Mode = ModeRestart;  // the rest as a restart, without clearing or refilling
  }
  if (ModeIs(form, {ModeRestart, ModeWaveform, ModeAdd})) FillWave(ctx);
  if (ModeIs(form, {ModeRestart, ModeWaveform})) PlotTopBand(ctx);
  if (form.Mode == ModeAdd) AddWave(ctx);
  if (ModeIs(form, {ModeRestart, ModeAdd})) {
    PlotMiddleBand(ctx);
    TransformSignal(ctx);
    RedrawChart(ctx);
  }
  if (form.Mode == ModeEdit && !form.Zeroed) EditSpectrum(ctx);
  if (form.Mode == ModeRedraw) DrawDocument(ctx);
  if (form.Mode == ModeSetHarmonic && !form.Zeroed) SetHarmonicPass(ctx);
  if (form.Mode == ModeReplace) DrawReplaced(ctx, shown);
}

}  // namespace

void RedrawDocument(const Document& document, Canvas& canvas, Int32 width, Int32 height,
                    const GeneratorControls& controls, ChartView view, WindowFunction window) {
  FormState copy;
  static_cast<Document&>(copy) = document;
  PaintContext ctx{copy, canvas, controls, LayOutBands(width, height), view, window};
  SetUpCanvas(canvas);
  DrawDocument(ctx);
}

void RunPaintPass(FormState& form, Document before, Canvas& canvas, Int32 width, Int32 height,
                  const GeneratorControls& controls, ChartView view, WindowFunction window, const Document* shown) {
  IdleOnExit dropRequest{form};
  try {
    Randomize();
    CarryOutRequest(form, shown != nullptr ? *shown : before, canvas, width, height, controls, view, window);
  } catch (...) {
    static_cast<Document&>(form) = before;
    try {
      RedrawDocument(before, canvas, width, height, controls, view, window);
    } catch (...) {
      // The failure being reported is the action's; the picture stays as far as it got.
    }
    throw;
  }
}

bool EditWithoutDrawing(FormState& form, Canvas& measure, Int32 width, Int32 height, const GeneratorControls& controls,
                        ChartView view, WindowFunction window) {
  IdleOnExit dropRequest{form};
  form.Mode = ModeEdit;
  BlankCanvas blank(measure);
  // The very steps of a pass: what the edit works out cannot differ from what it draws.
  CarryOutRequest(form, form, blank, width, height, controls, view, window);
  return blank.Drew();
}

}  // namespace fourier
