#!/usr/bin/python3
"""What the web page gives out, in headless Chromium: its CSV, WAV and PNG downloads against the
desktop core's files, the tone switched on and off, sharp device pixels on a screen of twice
the density, what is drawn over the picture (a challenge's target, the axes) on a canvas of its
own, and the guided lessons: a lesson's steps moved on by the controls they outline, and the
leakage lesson played to its end in English beside the core playing it.

    page_output_test.py SITE LESSON_DOCUMENT TS_FILE
"""
import io
import json
import math
import os
import shutil
import struct
import tempfile
import wave

from selenium.webdriver.common.by import By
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
            # The overlay's canvas at the same density: the axes' ticks are whole device pixels
            # of the ink, each logical pixel a 2 x 2 block, with nothing smeared beside them.
            driver.find_element(By.CSS_SELECTOR, "#axes").click()
            overlay = browser.canvas_pixels(driver, "overlay")
            self.assertEqual((overlay["width"], overlay["height"]), (2 * box[0], 2 * box[1]))
            ticks = driver.execute_script("return fourierTest.overlay().ticks")
            self.assertGreater(len(ticks), 10)
            ink = (0, 70, 140)
            for t in ticks:
                left, top = 2 * min(t["x1"], t["x2"]), 2 * min(t["y1"], t["y2"])
                right, bottom = 2 * max(t["x1"], t["x2"]) + 2, 2 * max(t["y1"], t["y2"]) + 2
                for y in range(top, bottom):
                    for x in range(left, right):
                        self.assertEqual((browser.colour_at(overlay, x, y), browser.alpha_at(overlay, x, y)), (ink, 255), t)
                if left > 0:
                    self.assertEqual(browser.alpha_at(overlay, left - 1, top), 0, t)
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

    def test_the_overlay_leaves_the_picture_and_a_guided_lesson_moves_on(self):
        self.open()
        self.element("#lessons-panel summary").click()
        self.refit()
        own = self.document()
        # The challenge: the core's level 1 for the page's seed, the target drawn in gray on the
        # overlay's canvas and not into the lesson's picture, and the desktop's score line.
        seed = 20240607
        self.js(f"fourierTest.fixChallengeSeed({seed})")
        self.element("#challenge").click()
        self.assertSameDocument(self.document(), self.core("challenge", seed))
        self.assertRegex(self.element("#score").text, r"^Poziom 1 \((fala prostokątna|piła|trójkąt)\): błąd \d+,\d %, do poprawy: \d")
        target = self.js("return fourierTest.overlay().target")
        self.assertEqual(len(target), 2 * 256)
        picture, overlay = self.pixels(), self.pixels("overlay")
        self.assertEqual((overlay["width"], overlay["height"]), (picture["width"], picture["height"]))
        points = list(zip(target[0::2], target[1::2]))
        self.assertTrue(all(browser.alpha_at(overlay, x, y) > 0 for x, y in points), "the target is not on the overlay")
        # Under the target the picture holds only the pass's own colours: white, the red curve,
        # the black frame, the gray zero line; none of the target's gray blended into white.
        drawn = {(255, 255, 255), (255, 0, 0), (0, 0, 0), (128, 128, 128)}
        self.assertEqual([(p, self.colour_at(picture, *p)) for p in points if self.colour_at(picture, *p) not in drawn], [])
        # The axes on: the overlay gains its blue ticks; the picture keeps every pixel.
        requests = self.js("return fourierTest.requests()")
        self.element("#axes").click()
        self.assertEqual(self.js("return fourierTest.requests()"), requests)
        self.assertEqual(self.pixels()["data"], picture["data"])
        self.assertGreater(self.count(self.pixels("overlay"), (0, 70, 140), (0, overlay["height"])), 50)
        # Leaving gives back the user's own signal, and the target goes.
        self.element("#challenge").click()
        self.assertEqual(self.document(), own)
        self.assertEqual(self.element("#score").text, "")
        self.assertEqual(self.js("return fourierTest.overlay().target"), [])

        # The first shipped lesson: each step outlines the control it asks for, and a click on
        # that control moves it on.
        self.element("#lesson-list button").click()
        self.refit()
        asked = lambda: self.js("const a = document.querySelectorAll('.asked'); return a.length === 1 ? a[0] : null")
        self.assertEqual(self.element("#guide-title").text, "Szereg Fouriera fali prostokątnej")
        self.assertEqual(self.element("#guide-progress").text, "Krok 1 z 8")
        self.assertEqual(asked().get_attribute("id"), "kl-zero")
        asked().click()
        self.assertEqual(self.element("#guide-progress").text, "Krok 2 z 8")
        self.assertEqual(self.element("#guide-text").text, "Wybierz falę prostokątną (Prostok).")
        square = self.element("input[name=waveform][value='1']")
        self.assertEqual(self.js("return arguments[0].closest('label')", square), asked())
        asked().click()
        self.assertTrue(square.is_selected())
        self.assertEqual(self.element("#guide-progress").text, "Krok 3 z 8")
        self.assertEqual(asked().get_attribute("id"), "sb-t")
        # In English, the step's words from the translation file.
        words = browser.translations(page_case.TS)
        self.element("#language").send_keys("English")
        self.assertEqual(self.element("#guide-text").text, words["fourier::Lesson"][
            "Przesuń suwak na sam dół: okres 256 próbek, jeden okres w całym sygnale."])
        self.assertEqual(self.element("#guide-progress").text, "Step 3 of 8")
        self.element("#guide-end").click()
        self.assertFalse(self.element("#guide").is_displayed())
        self.assertIsNone(asked())

    def test_the_leakage_lesson_is_played_to_its_end_in_english(self):
        words = browser.translations(page_case.TS)
        english = lambda text: words["fourier::Lesson"][text]
        path = os.path.join(os.path.dirname(os.path.abspath(page_case.TS)), "..", "data", "lessons",
                            "2-przeciek-widma.json")
        with open(path, encoding="utf-8") as f:
            texts = [step["text"] for step in json.load(f)["steps"]]
        self.open("?lang=en")
        self.element("#lessons-panel summary").click()
        button = self.element("#lesson-list button:nth-of-type(2)")
        self.assertEqual(button.text, english("Przeciek widma i okna"))
        button.click()
        self.refit()
        self.assertEqual(self.element("#guide-title").text, english("Przeciek widma i okna"))
        actions = ["lesson", path]
        asked = lambda: self.js("const a = document.querySelectorAll('.asked'); return a.length === 1 ? a[0].id || a[0].querySelector('input').id : a.length")

        def shows(step, control):
            """The page is at `step` (1-based) in the translation file's words, outlines
            `control` (0: none), and the core, after the same actions, is at the same step."""
            self.assertEqual(self.element("#guide-progress").text, f"Step {step} of 8")
            self.assertEqual(self.element("#guide-text").text, english(texts[step - 1]))
            self.assertEqual(asked(), control)
            self.assertEqual(self.core(*actions)["lesson"], {"step": step - 1, "done": False})

        shows(1, "kl-zero")
        # Zeruj: the sine at the scroll bar's middle (67 samples) is what step 2 asks for
        # already, so the lesson goes on to step 3 by itself.
        self.element("#kl-zero").click()
        actions.append("zero")
        shows(3, "kl-plus")
        self.element("#kl-plus").click()
        actions.append("add")
        self.assertEqual(self.element("#readout").text, words["fourier::Readout"][
            "okres %1 nie mieści się w 256 próbkach całkowitą liczbę razy: widmo się rozmywa"].replace("%1", "67"))
        self.assertIsNotNone(self.js("return fourierTest.overlay().unfinished"))
        shows(4, "cb-dzielnik")
        self.element("#cb-dzielnik").click()
        actions += ["snap", 1]
        shows(5, "kl-plus")
        self.element("#kl-zero").click()
        self.element("#kl-plus").click()
        actions += ["zero", "add"]
        self.assertIsNone(self.js("return fourierTest.overlay().unfinished"))
        shows(6, "cb-dzielnik")
        # Back and Next move by hand; the lesson stays where it was put.
        self.element("#guide-back").click()
        actions.append("lessonback")
        shows(5, "kl-plus")
        self.element("#guide-next").click()
        actions.append("lessonnext")
        shows(6, "cb-dzielnik")
        self.element("#cb-dzielnik").click()
        self.element("#kl-zero").click()
        self.element("#kl-plus").click()
        actions += ["snap", 0, "zero", "add"]
        shows(7, 0)
        self.choose("#window", 1)
        actions += ["window", 1]
        shows(8, 0)
        self.choose("#window", 0)
        actions += ["window", 0]
        answer = self.core(*actions)
        self.assertEqual(answer["lesson"], {"step": 8, "done": True})
        self.assertSameDocument(self.document(), answer)
        self.assertEqual(self.element("#guide-progress").text, words["fourier::LessonPanel"]["Lekcja skończona"])
        self.assertFalse(self.element("#guide-next").is_enabled())
        self.assertEqual(asked(), 0)
        # Every word the page showed came from the translation file.
        self.assertEqual(self.js("return fourierTest.untranslated()"), [])
        self.element("#guide-end").click()
        self.assertFalse(self.element("#guide").is_displayed())


if __name__ == "__main__":
    page_case.main()
