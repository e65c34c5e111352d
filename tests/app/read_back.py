#!/usr/bin/python3
"""Reads an exported file back with Python's standard library alone, as another program would,
and prints what it found for the C++ test to compare, floats as repr() so they read back exactly.

  read_back.py csv PATH   the header line, then each row's fields converted with float(), as
                          numpy.genfromtxt(PATH, delimiter=",", skip_header=1) would,
                          space-separated; an empty field (a phase not shown) as "empty"
  read_back.py wav PATH   "channels sample_width rate frames compression", then each frame
"""
import csv
import struct
import sys
import wave


def read_csv(path):
    with open(path, newline="", encoding="ascii") as text:
        rows = list(csv.reader(text))
    header = rows[0]
    print(",".join(header))
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != len(header):
            sys.exit(f"line {number}: {len(row)} fields, the header has {len(header)}")
        print(" ".join(repr(float(field)) if field else "empty" for field in row))


def read_wav(path):
    with wave.open(path, "rb") as sound:
        print(sound.getnchannels(), sound.getsampwidth(), sound.getframerate(), sound.getnframes(),
              sound.getcomptype())
        frames = sound.readframes(sound.getnframes())
    for (value,) in struct.iter_unpack("<h", frames):
        print(value)


if __name__ == "__main__":
    {"csv": read_csv, "wav": read_wav}[sys.argv[1]](sys.argv[2])
