// The whole-pass targets: a click edit, and a pass of any request.

#include "fuzz/fuzz_targets.hpp"
#include "fuzz/pass_case.hpp"

namespace fourier::fuzz {

void FuzzClickEdit(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  PassCase c = DecodePassCase(in);
  c.request.Mode = ModeEdit;
  c.before = c.document;  // a click records its request and changes nothing else
  RunCheckedPass("click_edit", c);
}

void FuzzPaintPass(const uint8_t* data, size_t size) {
  ByteReader in(data, size);
  const PaintMode mode = DecodeMode(in);
  PaintRequest request;
  request.Mode = mode;
  if (mode == ModeSetHarmonic) {
    request.Harmonic = DecodeHarmonic(in);
    request.Re = in.Double();
    request.Im = in.Double();
  }
  PassCase c = DecodePassCase(in);
  request.ClickX = c.request.ClickX;
  request.ClickY = c.request.ClickY;
  c.request = request;
  RunCheckedPass("paint_pass", c);
}

}  // namespace fourier::fuzz
