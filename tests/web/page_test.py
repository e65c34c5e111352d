#!/usr/bin/python3
"""The web page end to end in headless Chromium: the lesson, a drag, undo and redo, the chart's
keys, a view, English, and the refusal of a harmonic grown past a double. The page's document
is read back (window.fourierTest) and compared with what the desktop core gives for the same
actions and the same noise seed (tools/lesson_document); the canvas's pixels are read for the
red curve and the yellow bars.

    page_test.py SITE LESSON_DOCUMENT TS_FILE
"""
import io
import math
import os
import shutil
import struct
import sys
import tempfile
import unittest
import wave

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser

SITE, TOOL, TS = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
CLOCK = 7  # every pass reseeds its noise with this, on the page and in the core


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server, cls.url = browser.serve(SITE)
        cls.driver, cls.profile = browser.chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.profile, ignore_errors=True)

    # ---- The page.
    def open(self, query=""):
        self.driver.get(self.url + query)
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script("return !!window.fourierTest"))
        self.js(f"fourierTest.fixNoiseClock({CLOCK})")
        self.box = self.js("return fourierTest.box()")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector)

    def document(self):
        return self.js("return fourierTest.document()")

    def click_canvas(self, x, y):
        """A real press and release at (x, y) of the paint box."""
        self.drag_canvas([(x, y)])

    def drag_canvas(self, points):
        """Presses at the first point, moves through the others with the button held, releases."""
        left, top = self.js("const r = document.getElementById('ramka').getBoundingClientRect(); return [r.left, r.top]")
        actions = ActionBuilder(self.driver)
        pointer = actions.pointer_action
        pointer.move_to_location(int(left + points[0][0]), int(top + points[0][1]))
        pointer.pointer_down()
        for x, y in points[1:]:
            pointer.move_to_location(int(left + x), int(top + y))
        pointer.pointer_up()
        actions.perform()

    def pixels(self):
        return browser.canvas_pixels(self.driver)

    colour_at = staticmethod(browser.colour_at)
    count = staticmethod(browser.count_colour)

    def core(self, *actions):
        """The core's answer; its "bars" as (x, baseline y) points, the tops of the chart apart."""
        answer = browser.core_answer(TOOL, self.box, "clock", CLOCK, *actions)
        answer["tops"] = [top for _, _, top in answer["bars"]]
        answer["bars"] = [(x, base) for x, base, _ in answer["bars"]]
        return answer

    def assertSameDocument(self, page, core):
        """The page's document against the core's: equal but for the last bits that WebAssembly's
        128-bit long double rounds otherwise than x86's 80-bit one (docs/web.md)."""
        self.assertEqual(page["zeroed"], core["zeroed"])
        for name in ("signal", "spectrum"):
            self.assertEqual(len(page[name]), len(core[name]))
            scale = max(1.0, max(abs(v) for v in core[name]))
            for i, (a, b) in enumerate(zip(page[name], core[name])):
                self.assertTrue(math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-12 * scale),
                                f"{name}[{i + 1}]: page {a!r}, core {b!r}")

    # ---- The lesson.
    LESSON = ("zero", "waveform", 1, "period", 100, "add")

    def play_lesson(self):
        self.element("#kl-zero").click()
        self.element("input[name=waveform][value='1']").click()
        self.element("#sb-t").send_keys(Keys.END)
        self.assertEqual(self.js("return document.getElementById('sb-t').value"), "100")
        self.element("#kl-plus").click()

    def test_lesson_removes_the_third_and_fifth_harmonics_as_the_core_does(self):
        self.open()
        self.play_lesson()
        bars = self.core("bar", 3, "bar", 5)["bars"]
        before = self.pixels()
        for x, y in bars:
            self.click_canvas(x, y)
        expected = self.core(*self.LESSON, "press", *bars[0], "release", "press", *bars[1], "release")
        self.assertEqual(expected["refusals"], [])
        self.assertSameDocument(self.document(), expected)
        # The square wave's spectrum lost harmonics 3 and 5 and kept 1 and 7.
        spectrum = self.document()["spectrum"]
        amplitude = lambda h: math.hypot(spectrum[2 * h], spectrum[2 * h + 1])
        self.assertLess(amplitude(3), 1e-9)
        self.assertLess(amplitude(5), 1e-9)
        self.assertGreater(amplitude(1), 1)
        self.assertGreater(amplitude(7), 1)
        # What the user sees: the red curves in the top two bands, the yellow bars below, and no
        # yellow left in the columns of the removed harmonics while it stayed in the first one's.
        after = self.pixels()
        base = bars[0][1]
        self.assertGreater(self.count(after, (255, 0, 0), (0, base // 2)), 200)
        self.assertGreater(self.count(after, (255, 255, 0), (base // 2, after["height"])), 100)
        for (x, y), gone in ((bars[0], True), (bars[1], True), (self.core("bar", 1)["bars"][0], False)):
            yellow_before = any(self.colour_at(before, x, row) == (255, 255, 0) for row in range(y // 2, y))
            yellow_after = any(self.colour_at(after, x, row) == (255, 255, 0) for row in range(y // 2, y))
            self.assertTrue(yellow_before, f"no bar at x={x} before the click")
            self.assertEqual(yellow_after, not gone, f"column x={x}")

    def test_drag_undo_redo_and_keys_follow_the_core(self):
        self.open()
        self.play_lesson()
        self.element("#kl-szum").click()
        bars = self.core("bar", 2, "bar", 3, "bar", 4, "bar", 6)["bars"]
        height = bars[0][1] - 40
        path = [(bars[0][0], height), (bars[1][0], height - 10), (bars[2][0], height - 20), (bars[3][0], height - 30)]
        self.drag_canvas(path)
        actions = list(self.LESSON) + ["noise", "press", *path[0]]
        for x, y in path[1:]:
            actions += ["drag", x, y]
        actions.append("release")
        self.assertSameDocument(self.document(), self.core(*actions))
        # The Edycja menu's names, in the desktop's words.
        self.assertEqual(self.element("#undo").text, "Cofnij przeciągnięcie po widmie")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertSameDocument(self.document(), self.core(*actions, "undo"))
        self.assertEqual(self.element("#undo").text, "Cofnij dodanie szumu")
        self.assertEqual(self.element("#redo").text, "Ponów przeciągnięcie po widmie")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("y").key_up(Keys.CONTROL).perform()
        self.assertSameDocument(self.document(), self.core(*actions, "undo", "redo"))
        self.element("#undo").click()
        self.element("#redo").click()
        self.assertSameDocument(self.document(), self.core(*actions, "undo", "redo", "undo", "redo"))
        # The chart's keys on the focused canvas: the third harmonic up a dB, the fourth removed.
        canvas = self.element("#ramka")
        canvas.send_keys(Keys.HOME, Keys.RIGHT, Keys.RIGHT, Keys.UP, Keys.RIGHT, Keys.DELETE)
        self.assertSameDocument(self.document(), self.core(*actions, "undo", "redo", "undo", "redo",
                                                          "key", 2, "key", 1, "key", 1, "key", 4, "key", 1, "key", 6))
        self.assertIn("Harmoniczna 4", self.element("#readout").text)

    def test_views_redraw_the_chart_and_edit_by_their_own_scale(self):
        self.open()
        self.play_lesson()
        amplitude = self.pixels()
        self.element("input[name=view][value='1']").click()
        phase = self.pixels()
        self.assertNotEqual(amplitude["data"], phase["data"])
        x, y = self.core("bar", 1)["bars"][0]
        self.click_canvas(x, y - 30)
        self.assertSameDocument(self.document(), self.core(*self.LESSON, "view", 1, "press", x, y - 30, "release"))
        self.element("input[name=view][value='2']").click()
        self.click_canvas(x, y - 30)
        self.assertSameDocument(self.document(), self.core(*self.LESSON, "view", 1, "press", x, y - 30, "release",
                                                           "view", 2, "press", x, y - 30, "release"))

    def test_english_words_come_from_the_translation_file(self):
        words = browser.translations(TS)
        english = lambda context, source: words[context][source].replace("&", "")
        self.open("?lang=en")
        self.assertEqual(self.element("#kl-plus").text, english("fourier::TF_FFT", "&Dodaj sin"))
        self.assertEqual(self.element("#label1").text, english("fourier::TF_FFT", "Klikaj na transformacie"))
        self.assertEqual(self.js("return document.documentElement.lang"), "en")
        self.play_lesson()
        self.assertEqual(self.element("#undo").text, english("fourier::MainWindow", "&Cofnij %1")
                         .replace("%1", words["fourier::Session"]["dodanie sinusa"]))
        # A readout in English numbers: a decimal point.
        x, y = self.core("bar", 1)["bars"][0]
        self.js("""const c = document.getElementById('ramka'), r = c.getBoundingClientRect();
                   c.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left + arguments[0], clientY: r.top + arguments[1], bubbles: true}));""",
                x, y - 5)
        readout = self.element("#readout").text
        self.assertTrue(readout.startswith(english("fourier::Readout", "Harmoniczna %1").replace("%1", "1")), readout)
        self.assertRegex(readout, r"\d\.\d")
        # And back to Polish by the switch: the words and the numbers' comma.
        self.element("#language").send_keys("Polski")
        self.assertEqual(self.element("#kl-plus").text, "Dodaj sin")
        self.assertEqual(self.js("return location.search"), "")  # the address follows the switch

    def test_a_harmonic_grown_past_a_double_is_refused_and_changes_nothing(self):
        self.open()
        self.play_lesson()
        # Presses at the top of the box over the first harmonic's bar: each makes it taller
        # than the chart's scale, so it grows until the core refuses one.
        x = self.core("bar", 1)["bars"][0][0]
        y = 1
        answer = self.core(*self.LESSON, "presses", 5000, x, y)
        refused = answer["refusedPress"]
        self.assertGreater(refused, 1, "the core never refused, or at once")
        self.assertEqual(answer["refusals"], ["Floating point overflow"])
        # On the page: all but the last press through the page's own pointer handlers, then the
        # last one by the real mouse.
        self.js("""const c = document.getElementById('ramka'), r = c.getBoundingClientRect();
                   for (let i = 0; i < arguments[2]; ++i) {
                     const at = {clientX: r.left + arguments[0], clientY: r.top + arguments[1], bubbles: true,
                                 pointerId: 1, button: 0, buttons: 1};
                     c.dispatchEvent(new PointerEvent('pointerdown', at));
                     c.dispatchEvent(new PointerEvent('pointerup', Object.assign({}, at, {buttons: 0})));
                   }""", x, y, refused - 1)
        self.assertFalse(self.js("return document.getElementById('refusal').open"))
        before = self.document()
        self.assertSameDocument(before, self.core(*self.LESSON, "presses", refused - 1, x, y))
        self.click_canvas(x, y)
        self.assertTrue(self.js("return document.getElementById('refusal').open"))
        # The desktop's box text: the exception's text with "." appended.
        self.assertEqual(self.element("#refusal-text").text, answer["refusals"][0] + ".")
        self.assertEqual(self.element("#refusal").get_attribute("aria-describedby"), "refusal-text")
        self.assertEqual(self.document(), before)
        self.assertEqual(self.js("return document.activeElement.id"), "refusal-ok")
        self.element("#refusal-ok").click()
        self.assertFalse(self.js("return document.getElementById('refusal').open"))
        self.assertEqual(self.document(), before)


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
            self.assertEqual(page[0], "sample,value,harmonic,period,re,im,amplitude,phase_deg")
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
    unittest.main(argv=sys.argv[:1], verbosity=2)
