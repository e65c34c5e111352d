#!/usr/bin/python3
"""What the web page gives out, in headless Chromium: its CSV, WAV and PNG downloads against the
desktop core's files, the tone switched on and off, and sharp device pixels on a screen of
twice the density.

    page_output_test.py SITE LESSON_DOCUMENT TS_FILE
"""
import io
import math
import os
import shutil
import struct
import tempfile
import wave

from selenium.webdriver.support.ui import WebDriverWait

import browser
import page_case


class PageOutputTest(page_case.PageCase):
    def test_a_high_density_screen_gets_sharp_device_pixels(self):
        driver, profile = browser.chromium(scale=2)
        try:
            driver.get(self.url)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script("return !!window.fourierTest"))
            box = driver.execute_script("return fourierTest.box()")
            picture = browser.canvas_pixels(driver)
            self.assertEqual((picture["width"], picture["height"]), (2 * box[0], 2 * box[1]))
            # The curves are whole device pixels of pure red, in 2 x 2 blocks: no blend of red
            # into the white behind it, as anti-aliasing or a blurred upscale would leave.
            blends = red = 0
            for y in range(0, picture["height"] // 3):
                for x in range(picture["width"]):
                    r, g, b = browser.colour_at(picture, x, y)
                    if (r, g, b) == (255, 0, 0):
                        red += 1
                        self.assertEqual(browser.colour_at(picture, x ^ 1, y ^ 1), (255, 0, 0), f"({x}, {y})")
                    elif r == 255 and g == b and 0 < g < 255:
                        blends += 1
            self.assertGreater(red, 400)
            self.assertEqual(blends, 0)
        finally:
            driver.quit()
            shutil.rmtree(profile, ignore_errors=True)

    def wait_for_file(self, folder, name):
        path = os.path.join(folder, name)
        WebDriverWait(self.driver, 20).until(
            lambda d: os.path.exists(path) and not os.path.exists(path + ".crdownload") and os.path.getsize(path) > 0)
        with open(path, "rb") as f:
            return f.read()

    def test_downloads_are_the_desktops_files_and_the_tone_plays(self):
        self.open()
        self.play_lesson()
        self.element("#kl-szum").click()
        folder = tempfile.mkdtemp(prefix="fourier-downloads-")
        try:
            self.driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            # The CSV: the core's table for the same document, number for number.
            self.element("#save-csv").click()
            page = self.wait_for_file(folder, "fourier.csv").decode().split("\n")
            core = self.core(*self.LESSON, "noise")["csv"].split("\n")
            self.assertEqual(page[0], "sample,value,harmonic,period,re,im,magnitude,amplitude,phase_deg")
            self.assertEqual(len(page), len(core))
            for row, (a, b) in enumerate(zip(page[1:], core[1:])):
                for x, y in zip(a.split(","), b.split(",")):
                    if x != y:
                        self.assertTrue(math.isclose(float(x), float(y), rel_tol=1e-12, abs_tol=1e-9), f"row {row}: {a} / {b}")
            # The WAV: 2 s of 16-bit mono at 44.1 kHz, faded in from 0 and out to 0, its peak at -3 dBFS.
            self.element("#save-wav").click()
            with wave.open(io.BytesIO(self.wait_for_file(folder, "fourier.wav"))) as w:
                self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes()), (1, 2, 44100, 88200))
                samples = struct.unpack("<88200h", w.readframes(88200))
            self.assertEqual((samples[0], samples[-1]), (0, 0))
            self.assertLessEqual(max(abs(v) for v in samples), round(0.70794578438413791 * 32767))
            self.assertGreater(max(abs(v) for v in samples), 0.6 * 32767)
            # The PNG: the canvas's own pixels at the screen's ratio.
            self.element("#save-png").click()
            png = self.wait_for_file(folder, "fourier.png")
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", png[16:24]), (self.box[0], self.box[1]))
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        # The tone: sounding from the switch on, rendered block by block, silent again after it.
        self.element("#play").click()
        self.assertTrue(self.js("return FourierPage.lesson().sounding()"))
        self.element("#play").click()
        WebDriverWait(self.driver, 5).until(lambda d: not d.execute_script("return FourierPage.lesson().sounding()"))


if __name__ == "__main__":
    page_case.main()
