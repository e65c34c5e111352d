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

# ---- click_edit and paint_pass: [mode + 4], width height clickX clickY position, waves, flags,
# noise seed, number of signal doubles, signal doubles, spectrum doubles


def document_pass(width, height, click_x, click_y, position, waves, flags, signal, spectrum=(), seed=0):
    return (coordinate(width) + coordinate(height) + coordinate(click_x) + coordinate(click_y) + coordinate(position)
            + u8(waves) + u8(flags) + u16(seed) + u8(len(signal)) + doubles(signal) + doubles(spectrum))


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
}


def paint(mode, *args, **kwargs):
    return u8(mode + 4) + document_pass(*args, **kwargs)


PAINT_PASS = {
    "restart_513x480": paint(0, 513, 480, 0, 0, 50, SINE, 0, []),
    "restart_after_zeruj": paint(0, 513, 480, 0, 0, 50, SINE, ZEROED | ZEROED_CHANGED, SIGNAL[:16]),
    "waveform_square_period_256": paint(1, 513, 480, 0, 0, 100, SQUARE, TRANSFORMED, SIGNAL),
    "idle": paint(2, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "add_impulses": paint(3, 513, 480, 0, 0, 0, IMPULSES, TRANSFORMED, SIGNAL),
    "noise_after_zeruj": paint(4, 513, 480, 0, 0, 50, SINE, ZEROED | ZEROED_CHANGED, [1.0]),
    "edit_bar_2": paint(5, 513, 480, 71, 300, 50, SINE, TRANSFORMED, SIGNAL),
    "relayout_to_800x600": paint(6, 800, 600, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "unknown_mode_9": paint(9, 513, 480, 0, 0, 50, SINE, TRANSFORMED, SIGNAL),
    "restart_in_a_box_too_small": paint(0, 15, 40, 0, 0, 50, SINE, 0, []),
}

for target, seeds in [("transforms", TRANSFORMS), ("plot_samples", PLOT_SAMPLES),
                      ("spectrum_chart", SPECTRUM_CHART), ("click_edit", CLICK_EDIT), ("paint_pass", PAINT_PASS)]:
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)
