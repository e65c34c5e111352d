#!/usr/bin/env python3
"""Writes the hand-made seeds of tests/fuzz/corpus/<target>/, in the byte layouts that the
bodies in fuzz_targets.cpp decode. Run it again after changing a layout:

    python3 tests/fuzz/make_seeds.py
"""

import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def u8(v):
    return struct.pack("<B", v)


def u16(v):
    return struct.pack("<H", v)


def i32(v):
    return struct.pack("<i", v)


def doubles(values):
    return b"".join(struct.pack("<d", v) for v in values)


def coordinate(v):
    """An even selector and 16 bits for what fits them, an odd one and 32 bits otherwise."""
    if -32768 <= v <= 32767:
        return u8(0) + struct.pack("<h", v)
    return u8(1) + i32(v)


# ---- transforms: real flag, count selector, direction selector, doubles ----------------------

def transform(real, count, direction, values):
    out = u8(1 if real else 0)
    if count >= 1 and count & (count - 1) == 0 and count <= 256:
        out += u8(count.bit_length() - 1)
    else:
        out += u8(128) + u16(count)
    if direction in (1, -1, 0):
        out += u8({1: 0, -1: 1, 0: 2}[direction])
    else:
        out += u8(3) + i32(direction)
    return out + doubles(values)


# 8 samples: 1 + cos(pi j / 2) + sin(pi j / 4) + 0.5 (-1)^j, the worked example's kind of sum.
EIGHT = [1 + math.cos(math.pi * j / 2) + math.sin(math.pi * j / 4) + 0.5 * (-1) ** j for j in range(16)]
SPECIAL = [float("nan"), float("inf"), -float("inf"), -0.0, 5e-324, 1e308, -1e308, 2.2250738585072014e-308]

TRANSFORMS = {
    "real_forward_8_points": transform(True, 8, 1, EIGHT),
    "real_inverse_8_points": transform(True, 8, -1, EIGHT),
    "complex_forward_8_points": transform(False, 8, 1, EIGHT),
    "complex_inverse_256_points": transform(False, 256, -1, [math.sin(k) for k in range(37)]),
    "complex_300_points_out_of_range": transform(False, 300, 1, [1.0, 2.0, 3.0]),
    "real_0_points": transform(True, 0, 1, [1.0]),
    "complex_direction_0": transform(False, 4, 0, [1.0, -1.0]),
    "complex_direction_huge": transform(False, 64, 2**31 - 1, [0.5]),
    "real_special_values": transform(True, 16, 1, SPECIAL),
}

# ---- plot_samples: x1 y1 x2 y2, count + 5, text width per character, doubles -----------------


def plot(x1, y1, x2, y2, count, char_width, values):
    return (coordinate(x1) + coordinate(y1) + coordinate(x2) + coordinate(y2) + u16(count + 5) + u8(char_width)
            + doubles(values))


PLOT_SAMPLES = {
    "tiny_plot_5_samples": plot(0, 0, 40, 20, 5, 6, [1, 2, 3, 2, 1]),
    "top_band_of_513x480": plot(10, 10, 503, 84, 256, 6, [math.sin(2 * math.pi * k / 67) for k in range(67)]),
    "swapped_corners": plot(503, 252, 10, 104, 256, 6, [float(k % 7) for k in range(7)]),
    "flat_signal": plot(10, 10, 503, 84, 256, 6, [1.0]),
    "count_above_512": plot(10, 10, 503, 84, 513, 6, [1.0, 2.0]),
    "huge_frame": plot(-2**31, -2**31, 2**31 - 1, 2**31 - 1, 10, 6, [1.0, 2.0]),
}

# ---- spectrum_chart: width height, bin selector, sample selector, flags, char width, doubles --


def chart(width, height, flags, char_width, values, bins=None, samples=None, peak=None):
    out = coordinate(width) + coordinate(height)
    out += u8(0) if bins is None else u8(255) + u16(bins + 5)
    out += u8(0) if samples is None else u8(255) + coordinate(samples)
    out += u8(flags) + u8(char_width)
    if peak is not None:
        out += doubles([peak])
    return out + doubles(values)


SPECTRUM = [0.0, 0.0] + [300.0 / (h + 1) if h % 2 else 0.0 for h in range(1, 127)]  # a square wave's kind

SPECTRUM_CHART = {
    "chart_of_513x480": chart(513, 480, 0, 6, SPECTRUM),
    "flat_chart": chart(513, 480, 1, 6, SPECTRUM),
    "narrow_box": chart(100, 200, 0, 6, SPECTRUM),
    "raw_amplitudes_and_peak": chart(513, 480, 6, 6, [5.0, 7.0, 3.0], peak=7.0),
    "16_bars_of_64_samples": chart(513, 480, 0, 6, SPECTRUM, bins=16, samples=64),
}

# ---- click_edit, paint_pass and chart_keys: the pass case (pass_case.cpp): width height clickX
# clickY position, waves, flags, view, noise seed, number of signal doubles, signal doubles,
# spectrum doubles


AMPLITUDE, PHASE, DECIBEL = 0, 1, 2


def document_pass(width, height, click_x, click_y, position, waves, flags, signal, spectrum=(), seed=0,
                  view=AMPLITUDE):
    return (coordinate(width) + coordinate(height) + coordinate(click_x) + coordinate(click_y) + coordinate(position)
            + u8(waves) + u8(flags) + u8(view) + u16(seed) + u8(len(signal)) + doubles(signal) + doubles(spectrum))


SINE, SQUARE, IMPULSES = 1, 2, 4
ZEROED, ZEROED_CHANGED, TRANSFORMED = 1, 2, 4
# 255 samples of a sine of period 67 on a slow ramp: every harmonic has some amplitude.
SIGNAL = [1.5 + math.sin(2 * math.pi * k / 67) + 0.01 * k for k in range(255)]

# On a 513 x 480 box bars are 3 px wide from x = 64 + 3i, the baseline is at 445, the box top at 272.
CLICK_EDIT = {
    "click_bar_2_of_513x480": document_pass(513, 480, 71, 300, 50, SINE, TRANSFORMED, SIGNAL),
    "click_baseline_under_bar_4": document_pass(513, 480, 77, 445, 50, SINE, TRANSFORMED, SIGNAL),
    "click_above_the_box_on_bar_128": document_pass(513, 480, 64 + 3 * 128, 5, 50, SINE, TRANSFORMED, SIGNAL),
    "click_while_zeroed": document_pass(513, 480, 71, 300, 50, SINE, ZEROED | TRANSFORMED, [1.0]),
    "click_left_of_every_bar": document_pass(513, 480, 20, 300, 50, SINE, TRANSFORMED, SIGNAL),
    "click_in_a_tiny_box": document_pass(30, 70, 12, 20, 50, SINE, TRANSFORMED, SIGNAL),
    "click_phase_of_bar_3": document_pass(513, 480, 74, 300, 50, SINE, TRANSFORMED, SIGNAL, view=PHASE),
    "click_phase_above_the_box": document_pass(513, 480, 74, 100, 50, SINE, TRANSFORMED, SIGNAL, view=PHASE),
    "click_decibels_of_bar_5": document_pass(513, 480, 80, 350, 50, SINE, TRANSFORMED, SIGNAL, view=DECIBEL),
    "click_decibels_on_the_baseline": document_pass(513, 480, 80, 445, 50, SINE, TRANSFORMED, SIGNAL, view=DECIBEL),
    # 50 px high: the drawing area is -10 px high, the baseline at y = 15, and the scale negative.
    "click_in_a_box_50_px_high": document_pass(513, 50, 71, 10, 50, SINE, TRANSFORMED, SIGNAL),
}


def harmonic(h):
    """The selector of DecodeHarmonic: h - 1 for 1..127, 254 then 0 or 1 for 0 or 128, 255 then any."""
    if 1 <= h <= 127:
        return u8(h - 1)
    if h in (0, 128):
        return u8(254) + u8(h // 128)
    return u8(255) + i32(h)


REDRAW, SET_HARMONIC = 7, 8


def paint(mode, *args, set_harmonic=None, **kwargs):
    out = u8(mode + 4)
    if mode == SET_HARMONIC:
        h, re, im = set_harmonic
        out += harmonic(h) + doubles([re, im])
    return out + document_pass(*args, **kwargs)


PAINT_PASS = {
    "restart_513x480": paint(0, 513, 480, 0, 0, 50, SINE, 0, []),
    "restart_after_zeruj": paint(0, 513, 480, 0, 0, 50, SINE, ZEROED | ZEROED_CHANGED, SIGNAL[:16]),
    "restart_in_phase_view": paint(0, 513, 480, 0, 0, 50, SINE, 0, [], view=PHASE),
    "waveform_square_period_256": paint(1, 513, 480, 0, 0, 100, SQUARE, TRANSFORMED, SIGNAL),
    "idle": paint(2, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "add_impulses": paint(3, 513, 480, 0, 0, 0, IMPULSES, TRANSFORMED, SIGNAL),
    "add_in_decibel_view": paint(3, 513, 480, 0, 0, 20, SINE, TRANSFORMED, SIGNAL, view=DECIBEL),
    "noise_after_zeruj": paint(4, 513, 480, 0, 0, 50, SINE, ZEROED | ZEROED_CHANGED, [1.0]),
    "edit_bar_2": paint(5, 513, 480, 71, 300, 50, SINE, TRANSFORMED, SIGNAL),
    "edit_bar_2_in_phase_view": paint(5, 513, 480, 71, 300, 50, SINE, TRANSFORMED, SIGNAL, view=PHASE),
    "relayout_to_800x600": paint(6, 800, 600, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "redraw_513x480": paint(REDRAW, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "redraw_in_phase_view": paint(REDRAW, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL, view=PHASE),
    "redraw_in_decibel_view": paint(REDRAW, 513, 480, 0, 0, 50, SQUARE, TRANSFORMED, SIGNAL, view=DECIBEL),
    "redraw_while_zeroed": paint(REDRAW, 513, 480, 0, 0, 50, SINE, ZEROED | TRANSFORMED, [1.0]),
    "set_harmonic_3": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL, set_harmonic=(3, 40.0, -25.0)),
    "set_harmonic_127_to_0": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL,
                                   set_harmonic=(127, 0.0, -0.0)),
    "set_harmonic_0": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL, set_harmonic=(0, 1.0, 1.0)),
    "set_harmonic_128": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL, set_harmonic=(128, 1.0, 1.0)),
    "set_harmonic_while_zeroed": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, ZEROED | TRANSFORMED, [1.0],
                                       set_harmonic=(5, 3.0, 4.0)),
    "set_harmonic_huge": paint(SET_HARMONIC, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL,
                               set_harmonic=(9, 1e308, -1e308), view=DECIBEL),
    "unknown_mode_9": paint(9, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "unknown_mode_minus_4": paint(-4, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "restart_in_a_box_too_small": paint(0, 15, 40, 0, 0, 50, SINE, 0, []),
}

# ---- chart_keys: the pass case, the harmonic, the key (0 up, 1 down, 2 then a signed byte of
# steps, 3 removal)

UP, DOWN, STEPS, REMOVE = 0, 1, 2, 3


def key(h, action, *case, steps=None, **kwargs):
    return document_pass(*case, **kwargs) + harmonic(h) + u8(action) + (b"" if steps is None else struct.pack("<b", steps))


CASE = (513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL)
CHART_KEYS = {
    "up_harmonic_3": key(3, UP, *CASE),
    "down_harmonic_3_in_decibels": key(3, DOWN, *CASE, view=DECIBEL),
    "phase_up_harmonic_10": key(10, UP, *CASE, view=PHASE),
    "phase_down_20_steps": key(10, STEPS, *CASE, steps=-20, view=PHASE),
    "up_40_steps_harmonic_127": key(127, STEPS, *CASE, steps=40),
    "remove_harmonic_1": key(1, REMOVE, *CASE),
    "up_a_zero_harmonic": key(2, UP, 513, 480, 0, 0, 50, SINE, 0, [1.0], [0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0]),
    "down_a_zero_harmonic": key(2, DOWN, 513, 480, 0, 0, 50, SINE, 0, [1.0], [0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0]),
    "up_while_zeroed": key(3, UP, 513, 480, 0, 0, 50, SINE, ZEROED | TRANSFORMED, [1.0]),
    "up_harmonic_128": key(128, UP, *CASE),
    "up_near_the_largest_double": key(4, UP, 513, 480, 0, 0, 50, SINE, 0, [1.0], [1.7e308, 1e308]),
    "phase_step_of_the_largest_double": key(1, UP, 513, 480, 0, 0, 50, SINE, 0, [1.0],
                                            [0.0, 0.0, 1.7976931348623157e308, 1e-300], view=PHASE),
}

# ---- drag_path: width height, bin selector, x0 y0 x1 y1


def drag(width, height, x0, y0, x1, y1, bins=None):
    out = coordinate(width) + coordinate(height)
    out += u8(0) if bins is None else u8(255) + u16(bins - 1)
    return out + coordinate(x0) + coordinate(y0) + coordinate(x1) + coordinate(y1)


DRAG_PATH = {
    "stays_in_its_column": drag(513, 480, 70, 100, 72, 50),
    "right_across_three": drag(513, 480, 71, 100, 80, 100),
    "diagonal_leftwards": drag(513, 480, 80, 10, 71, 100),
    "from_the_ground_on_the_left": drag(513, 480, 10, 100, 74, 100),
    "off_the_right_end": drag(513, 480, 446, 445, 500, 445),
    "across_the_whole_chart": drag(513, 480, 0, 0, 513, 480),
    "wide_bars_of_16": drag(513, 480, 500, 300, 20, 400, bins=16),
    "a_box_too_narrow_for_the_bars": drag(60, 200, 0, 50, 200, 60),
}

# ---- csv_table: Zeroed, signal (selector, then doubles, or a scale and 16-bit integers), spectrum


def samples_raw(values):
    return u8(0) + doubles(values)


def samples_scaled(scale, integers):
    return u8(1) + doubles([scale]) + b"".join(struct.pack("<h", v) for v in integers)


SQUARE_WAVE = [1000 if (j // 32) % 2 == 0 else -1000 for j in range(256)]
CSV_TABLE = {
    "sine_on_a_ramp": u8(0) + samples_raw(SIGNAL + [SIGNAL[0]]),
    "square_wave_of_8_periods": u8(0) + samples_scaled(0.001, SQUARE_WAVE),
    "zeroed_ones": u8(1) + samples_raw([1.0]),
    "all_zero": u8(0) + samples_raw([0.0]),
    "impulse": u8(0) + samples_raw([1.0] + [0.0] * 255),
    "special_values": u8(0) + samples_raw(SPECIAL),
    "tiny_and_huge": u8(0) + samples_raw([5e-324, -1e300, 2.5e-310, 1e-300]),
}

# ---- tone: rate selector, what (0 period, 1 sound file, 2 generator), count + 5, script length
# and bytes, spectrum (as csv_table's signal)

RATES = [8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000, 192000, 384000]
PERIOD, SOUND_FILE, GENERATOR = 0, 1, 2
START_A, START_B, CHANGE, STOP, RENDER, OTHER_RATE = 0, 1, 2, 3, 4, 5


def tone(rate, what, spectrum, count=0, script=()):
    out = u8(RATES.index(rate)) if rate in RATES else u8(224) + struct.pack("<I", rate - 8000)
    return out + u8(what) + u16(count + 5) + u8(len(script)) + bytes(script) + spectrum


def render(blocks):
    """A render of 64 * blocks + 1 samples."""
    return RENDER + 6 * blocks


SQUARE_SPECTRUM = samples_raw([0.0, 0.0] + [v for h in range(1, 128) for v in ((128.0 / h, 0.0) if h % 2 else (0.0, 0.0))])
TONE = {
    "square_wave_period_44100": tone(44100, PERIOD, SQUARE_SPECTRUM),
    "square_wave_period_8000": tone(8000, PERIOD, SQUARE_SPECTRUM),
    "square_wave_period_384000": tone(384000, PERIOD, SQUARE_SPECTRUM),
    "odd_rate_12345": tone(12345, PERIOD, SQUARE_SPECTRUM),
    "silence_only_above_nyquist": tone(8000, PERIOD, samples_raw([3.0, 4.0] + [0.0] * 36 + [1.0, 1.0])),
    "sound_file_of_1000_samples": tone(48000, SOUND_FILE, SQUARE_SPECTRUM, count=1000),
    "sound_file_shorter_than_its_fades": tone(44100, SOUND_FILE, SQUARE_SPECTRUM, count=300),
    "huge_parts": tone(44100, SOUND_FILE, samples_raw([0.0, 0.0, 1e308, -1e308, 5e-324, 1e308]), count=2000),
    "start_change_stop": tone(44100, GENERATOR, SQUARE_SPECTRUM,
                              script=[START_A, render(5), CHANGE + 6, render(20), STOP, render(10)]),
    "changes_while_crossfading": tone(48000, GENERATOR, SQUARE_SPECTRUM,
                                      script=[START_B, render(2), CHANGE, render(0), CHANGE + 6, CHANGE, render(30)]),
    "restart_while_fading_out": tone(22050, GENERATOR, SQUARE_SPECTRUM,
                                     script=[START_A, render(4), STOP, render(1), START_B, render(8), OTHER_RATE,
                                             OTHER_RATE + 6 + 8, render(1)]),
}

for target, seeds in [("transforms", TRANSFORMS), ("plot_samples", PLOT_SAMPLES),
                      ("spectrum_chart", SPECTRUM_CHART), ("click_edit", CLICK_EDIT), ("paint_pass", PAINT_PASS),
                      ("chart_keys", CHART_KEYS), ("drag_path", DRAG_PATH), ("csv_table", CSV_TABLE), ("tone", TONE)]:
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)
