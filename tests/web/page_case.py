"""What the page's tests share: a case that serves the site, opens it in headless Chromium,
plays the lesson's steps with real input, reads the page's document back and asks the desktop
core (tools/lesson_document) for its own. The programs take SITE LESSON_DOCUMENT TS_FILE."""
import math
import shutil
import sys
import time
import unittest

from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

import browser

SITE, TOOL, TS = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
CLOCK = 7  # every pass reseeds its noise with this, on the page and in the core


class PageCase(unittest.TestCase):
    """A page in headless Chromium, the site served on 127.0.0.1, the core's answers at hand."""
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

    def pixels(self, canvas="ramka"):
        return browser.canvas_pixels(self.driver, canvas)

    def refit(self):
        """Waits until the paint box keeps its size after the page's layout changed (a panel
        opened) and its pass has drawn; the core's answers then use the new size."""
        last = None
        for _ in range(100):
            now = self.js("return [fourierTest.box(), fourierTest.requests()]")
            if now == last:
                break
            last = now
            time.sleep(0.05)
        self.box = last[0]

    def choose(self, select, value):
        """Picks an option of a <select> by its value, with the keyboard as a user would."""
        Select(self.element(select)).select_by_value(str(value))

    def enter(self, selector, text):
        """Types into a field and enters it (Enter), as a user does."""
        field = self.element(selector)
        field.send_keys(Keys.CONTROL, "a")  # what it held is replaced, with no change in between
        field.send_keys(str(text), Keys.ENTER)

    def text(self, selector):
        """An element's text as the page shows it, whether or not it is on screen."""
        return self.js("return document.querySelector(arguments[0]).textContent", selector)

    def bar_heights(self, picture, harmonics):
        """How many yellow pixels each harmonic's column of the chart holds: its bar's height."""
        answer = self.core(*[a for h in harmonics for a in ("bar", h)])
        heights = []
        for (x, base), top in zip(answer["bars"], answer["tops"]):
            heights.append(sum(1 for y in range(top, base + 1) if self.colour_at(picture, x, y) == (255, 255, 0)))
        return heights

    colour_at = staticmethod(browser.colour_at)
    alpha_at = staticmethod(browser.alpha_at)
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

    @staticmethod
    def amplitudes(signal):
        """Harmonics 1..127 of a signal's 256 samples by the direct sum of the definition:
        element h - 1 is |sum of x_j exp(-2 pi i h j / 256)|."""
        n = len(signal)
        out = []
        for h in range(1, n // 2):
            re = sum(x * math.cos(2 * math.pi * h * j / n) for j, x in enumerate(signal))
            im = sum(x * math.sin(2 * math.pi * h * j / n) for j, x in enumerate(signal))
            out.append(math.hypot(re, im))
        return out

    # ---- The lesson.
    LESSON = ("zero", "waveform", 1, "period", 100, "add")

    def play_lesson(self):
        self.element("#kl-zero").click()
        self.element("input[name=waveform][value='1']").click()
        self.element("#sb-t").send_keys(Keys.END)
        self.assertEqual(self.js("return document.getElementById('sb-t').value"), "100")
        self.element("#kl-plus").click()


def main():
    unittest.main(argv=sys.argv[:1], verbosity=2)
