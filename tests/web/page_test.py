#!/usr/bin/python3
"""The web page end to end in headless Chromium: the lesson, a drag, undo and redo, the chart's
keys, the views, English, the refusal of a harmonic grown past a double, the spectrum built
term by term with normalising off and a window that refuses edits, the sawtooth, the triangle
and the divisor snap, the leakage told and shaded and gathered by a window, and a challenge
solved level by level. The page's
document is read back (window.fourierTest) and compared with what the desktop core gives for
the same actions and the same noise seed (tools/lesson_document); the canvas's pixels are read
for the red curve and the yellow bars.

    page_test.py SITE LESSON_DOCUMENT TS_FILE
"""
import math

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
import page_case


class PageTest(page_case.PageCase):
    def shown_rows(self):
        """The harmonic table's rows as shown, top to bottom, by their harmonics."""
        return self.js("return [...document.querySelectorAll('#harmonics tbody tr')]"
                       ".filter((r) => !r.hidden).map((r) => Number(r.dataset.h))")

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
        words = browser.translations(page_case.TS)
        english = lambda context, source: words[context][source].replace("&", "")
        self.open("?lang=en")
        self.assertEqual(self.element("#kl-plus").text, english("fourier::TF_FFT", "&Dodaj sin"))
        self.assertEqual(self.element("#label1").text, english("fourier::TF_FFT", "Klikaj na transformacie"))
        self.assertEqual(self.js("return document.documentElement.lang"), "en")
        self.play_lesson()
        self.assertEqual(self.element("#undo").text, english("fourier::MainWindow", "&Cofnij %1")
                         .replace("%1", words["fourier::Session"]["dodanie fali prostokątnej"]))
        # A readout in English numbers: a decimal point.
        x, y = self.core("bar", 1)["bars"][0]
        self.js("""const c = document.getElementById('ramka'), r = c.getBoundingClientRect();
                   c.dispatchEvent(new PointerEvent('pointermove', {clientX: r.left + arguments[0], clientY: r.top + arguments[1], bubbles: true}));""",
                x, y - 5)
        readout = self.element("#readout").text
        self.assertTrue(readout.startswith(english("fourier::Readout", "Harmoniczna %1").replace("%1", "1")), readout)
        self.assertRegex(readout, r"\d\.\d")
        # No word the page showed in English was missing from the translation file.
        self.assertEqual(self.js("return fourierTest.untranslated()"), [])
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

    def test_terms_normalising_and_windows_follow_the_core(self):
        self.open()
        self.element("#terms-panel summary").click()
        self.refit()
        # A square wave's series of 5 terms (Szereg fali prostokątnej, wyrazy: 5, Zbuduj): the
        # core's document for the same call, and the undo step named by the desktop.
        self.enter("#terms", 5)
        self.choose("#series", 0)
        self.element("#build-series").click()
        actions = ["series", 0, 5]
        self.assertSameDocument(self.document(), self.core(*actions))
        self.assertEqual(self.element("#undo").text, "Cofnij szereg fali prostokątnej (5)")
        series = self.amplitudes(self.document()["signal"])
        # Its odd terms 4/(pi k) of a unit square wave, 1..9, and nothing else.
        for h, a in enumerate(series, start=1):
            expected = 4 / (math.pi * h) if h % 2 == 1 and h <= 9 else 0
            self.assertAlmostEqual(a / 128, expected, delta=1e-9, msg=f"harmonic {h}")
        # The table: a row per harmonic, its period and figures in Polish numbers; only the
        # present ones on request; sorted by a column's title, again the other way.
        self.assertEqual(len(self.shown_rows()), 127)
        third = self.js("const r = document.querySelector(\"#harmonics tr[data-h='3']\");"
                        "return [r.cells[0].textContent, r.cells[1].textContent, r.querySelector('.amplitude').value]")
        self.assertEqual(third, ["3", "85,33", f"{4 / (3 * math.pi):.6f}".replace(".", ",")])
        self.element("#only-present").click()
        self.assertEqual(self.shown_rows(), [1, 3, 5, 7, 9])
        self.element("#harmonics-amplitude button").click()
        self.assertEqual(self.shown_rows(), [9, 7, 5, 3, 1])
        self.assertEqual(self.element("#harmonics-amplitude").get_attribute("aria-sort"), "ascending")
        self.element("#harmonics-period button").click()
        self.assertEqual(self.shown_rows(), [9, 7, 5, 3, 1])
        self.element("#harmonics-period button").click()
        self.assertEqual(self.shown_rows(), [1, 3, 5, 7, 9])
        self.assertEqual(self.element("#harmonics-period").get_attribute("aria-sort"), "descending")
        self.element("#harmonics-h button").click()
        self.element("#only-present").click()

        # Normalising off: a click on the 3rd harmonic's column changes that harmonic only, and
        # the readout says the scale is kept. (Normalised, the signal would be rescaled to a
        # range of 5 and every harmonic would change with it.)
        self.element("#normalize").click()
        self.assertFalse(self.element("#normalize").is_selected())
        x, base = self.core("bar", 3)["bars"][0]
        self.click_canvas(x, base - 25)
        actions += ["normalize", 0, "press", x, base - 25, "release"]
        self.assertSameDocument(self.document(), self.core(*actions))
        edited = self.amplitudes(self.document()["signal"])
        for h, (a, b) in enumerate(zip(series, edited), start=1):
            if h == 3:
                self.assertGreater(abs(a - b), 1e-3, "the 3rd harmonic did not change")
            else:
                self.assertAlmostEqual(a, b, delta=1e-9 * max(series), msg=f"harmonic {h} changed")
        self.assertTrue(self.element("#readout").text.endswith(" · skala zachowana"), self.element("#readout").text)

        # One harmonic typed into its row of the table, in Polish numbers: the 2nd at 0,5, then
        # its phase at 30°; each one step, the other part kept.
        row = lambda h, kind: self.element(f"#harmonics tr[data-h='{h}'] .{kind}")
        self.enter("#harmonics tr[data-h='2'] .amplitude", "0,5")
        self.enter("#harmonics tr[data-h='2'] .phase", "30")
        actions += ["set", 2, 0.5, 0]  # the amplitude entered first, the phase it had (none: 0)
        actions += ["set", 2, 0.5, 30]
        self.assertSameDocument(self.document(), self.core(*actions))
        self.assertEqual(row(2, "amplitude").get_attribute("value"), "0,500000")
        self.assertEqual(row(2, "phase").get_attribute("value"), "30,00")
        self.assertEqual(self.element("#undo").text, "Cofnij ustawienie harmonicznej 2")
        # What cannot be an amplitude is refused and goes back; undo takes the phase back.
        before = self.document()
        self.enter("#harmonics tr[data-h='2'] .amplitude", "-1")
        self.assertEqual(self.document(), before)
        self.assertEqual(row(2, "amplitude").get_attribute("value"), "0,500000")
        self.element("#undo").click()
        self.assertSameDocument(self.document(), self.core(*actions, "undo"))
        self.assertEqual(row(2, "phase").get_attribute("value"), "0,00")
        self.element("#redo").click()
        self.assertSameDocument(self.document(), self.core(*actions, "undo", "redo"))
        actions += ["undo", "redo"]
        # Zostaw pierwsze with 3 terms: harmonics 1, 2 and 3 stay, and the table lists them.
        self.enter("#terms", 3)
        self.element("#keep-first").click()
        actions += ["keep", 3]
        self.assertSameDocument(self.document(), self.core(*actions))
        self.element("#only-present").click()
        self.assertEqual(self.shown_rows(), [1, 2, 3])
        self.element("#only-present").click()

        # The Hann window: the chart is for looking, a click is refused with the status line's
        # word and the document stays; the rectangular window lets edits through again.
        self.choose("#window", 1)
        before = self.document()
        self.click_canvas(x, base - 40)
        self.assertEqual(self.element("#readout").text,
                         "Widmo z oknem tylko się ogląda: aby edytować, wybierz Widok → Okno → prostokątne")
        self.assertEqual(self.document(), before)
        self.assertFalse(self.js("return document.getElementById('refusal').open"))
        self.choose("#window", 0)
        self.click_canvas(x, base - 40)
        actions += ["window", 1, "press", x, base - 40, "release", "window", 0, "press", x, base - 40, "release"]
        self.assertSameDocument(self.document(), self.core(*actions))
        self.assertNotEqual(self.document(), before)

    def test_sawtooth_triangle_and_the_divisor_snap_follow_the_core(self):
        self.open()
        # Zeruj, Piła, Dodaj sin; Trójkąt, Dodaj sin: the core's document for the same controls.
        self.element("#kl-zero").click()
        self.element("input[name=waveform][value='3']").click()
        self.element("#kl-plus").click()
        actions = ["zero", "waveform", 3, "add"]
        sawtooth = self.document()
        self.assertSameDocument(sawtooth, self.core(*actions))
        self.element("input[name=waveform][value='4']").click()
        self.element("#kl-plus").click()
        actions += ["waveform", 4, "add"]
        self.assertSameDocument(self.document(), self.core(*actions))
        # Each waveform is its own: a sine added the same way gives another document.
        self.assertNotEqual(sawtooth["signal"], self.core("zero", "waveform", 0, "add")["signal"])
        # The sawtooth's shape at the longest period, from the document's own samples: one even
        # slope over the period, every step the same but for the one jump back.
        self.element("#kl-zero").click()
        self.element("input[name=waveform][value='3']").click()
        self.element("#sb-t").send_keys(Keys.END)
        self.element("#kl-plus").click()
        signal = self.document()["signal"]
        steps = sorted(b - a for a, b in zip(signal, signal[1:]))
        slope = steps[len(steps) // 2]
        even = [d for d in steps if math.isclose(d, slope, rel_tol=1e-9)]
        self.assertGreaterEqual(len(even), 254, f"the sawtooth is no even slope: {steps[:3]} .. {steps[-3:]}")
        self.assertAlmostEqual(abs(slope), 2 / 256, delta=1e-12)  # from -1 to 1 over the period
        actions += ["zero", "waveform", 3, "period", 100, "add"]
        self.assertSameDocument(self.document(), self.core(*actions))

        # Dzielnik 256 in the middle of the scroll bar: the period 67 snaps to 64, which the
        # status line says; a sine at it is one harmonic, the 4th, with nothing leaking.
        self.element("#kl-zero").click()
        self.element("input[name=waveform][value='0']").click()
        self.element("#sb-t").send_keys(Keys.HOME)
        for _ in range(50):  # downwards, as on the desktop's scroll bar: the period grows
            self.element("#sb-t").send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.js("return document.getElementById('sb-t').value"), "50")
        self.element("#cb-dzielnik").click()
        actions += ["zero", "waveform", 0, "period", 50, "snap", 1]
        answer = self.core(*actions)
        self.assertEqual(answer["status"], {"what": 4, "period": 64})
        self.assertEqual(self.text("#readout"), "Okres generatora: 64,00 próbki")
        self.element("#kl-plus").click()
        actions.append("add")
        answer = self.core(*actions)
        self.assertSameDocument(self.document(), answer)
        self.assertFalse(answer["leaks"])
        amplitudes = self.amplitudes(self.document()["signal"])
        self.assertGreater(amplitudes[3], 100)
        self.assertLess(max(a for h, a in enumerate(amplitudes, start=1) if h != 4), 1e-9 * amplitudes[3])
        self.assertIsNone(self.js("return fourierTest.overlay().unfinished"))
        # Unchecked, the same position is 67 again, and the sine added there leaks.
        self.element("#cb-dzielnik").click()
        self.assertEqual(self.text("#readout"), "Okres generatora: 67,00 próbki")
        self.element("#kl-zero").click()
        self.element("#kl-plus").click()
        actions += ["snap", 0, "zero", "add"]
        answer = self.core(*actions)
        self.assertSameDocument(self.document(), answer)
        self.assertTrue(answer["leaks"])
        amplitudes = self.amplitudes(self.document()["signal"])
        self.assertGreater(sum(1 for a in amplitudes if a > 0.01 * max(amplitudes)), 10)

    def test_leakage_is_told_and_shaded_and_a_window_gathers_the_spectrum(self):
        words = browser.translations(page_case.TS)
        self.open("?lang=en")
        # The generator's own period, 67 samples, which 256 does not divide: the status line
        # says why the spectrum smears, in the translation file's words, and the top band is
        # shaded past the last whole period on the overlay's canvas.
        self.element("#kl-zero").click()
        self.element("#kl-plus").click()
        actions = ["zero", "add"]
        answer = self.core(*actions)
        self.assertSameDocument(self.document(), answer)
        self.assertEqual(answer["status"], {"what": 5, "period": 67})
        self.assertEqual(self.text("#readout"), words["fourier::Readout"][
            "okres %1 nie mieści się w 256 próbkach całkowitą liczbę razy: widmo się rozmywa"].replace("%1", "67"))
        overlay = self.js("return fourierTest.overlay()")
        self.assertEqual(overlay["unfinished"], answer["unfinished"])
        left, top, right, bottom = answer["unfinished"]
        shade = self.pixels("overlay")
        self.assertTrue(all(self.alpha_at(shade, x, y) > 0 for x in range(left + 1, right) for y in (top + 1, bottom - 1)))
        self.assertEqual(self.alpha_at(shade, left - 5, (top + bottom) // 2), 0)
        self.assertEqual(self.alpha_at(shade, right - 5, bottom + 20), 0)
        rectangular = self.pixels()

        # Its chart spreads over many bars; the Hann window gathers it into the few nearest
        # 256/67 = 3.8, draws its shape over the signal, and leaves the document as it was.
        # (Measured: of the bars' pixels in the first 40 columns, 23 % lie outside harmonics 3 to
        # 5 in 14 columns, through the Hann window 2 % in 2.)
        harmonics = range(1, 41)
        share_away = lambda heights: 1 - sum(heights[2:5]) / sum(heights)
        columns_away = lambda heights: sum(1 for h in heights[:2] + heights[5:] if h > 0)
        spread = self.bar_heights(rectangular, harmonics)
        self.choose("#window", 1)
        gathered = self.bar_heights(self.pixels(), harmonics)
        self.assertGreater(share_away(spread), 0.15, spread)
        self.assertGreaterEqual(columns_away(spread), 10, spread)
        self.assertLess(share_away(gathered), 0.05, gathered)
        self.assertLessEqual(columns_away(gathered), 3, gathered)
        self.assertSameDocument(self.document(), answer)
        shape = self.js("return fourierTest.overlay().windowShape")
        self.assertEqual(len(shape), 2 * 256)
        self.assertEqual(self.core(*actions, "window", 1)["windowShape"], 256)
        drawn = self.pixels("overlay")
        points = list(zip(shape[0::2], shape[1::2]))
        self.assertTrue(all(self.alpha_at(drawn, x, y) > 0 for x, y in points[1:-1]), "no window shape")
        # Back to the rectangular window: the shape goes and the picture is the same to the pixel.
        self.choose("#window", 0)
        self.assertEqual(self.js("return fourierTest.overlay().windowShape"), [])
        self.assertEqual(self.pixels()["data"], rectangular["data"])
        cleared = self.pixels("overlay")
        self.assertFalse(any(self.alpha_at(cleared, x, y) for x, y in points[1:-1]))
        # Every word the page showed came from the translation file.
        self.assertEqual(self.js("return fourierTest.untranslated()"), [])

    def test_a_challenge_is_solved_term_by_term_and_the_next_level_follows(self):
        self.open()
        self.element("#kl-zero").click()
        self.element("#kl-szum").click()
        own = self.document()
        self.element("#lessons-panel summary").click()
        self.element("#terms-panel summary").click()
        self.refit()
        # Lekcje → Wyzwanie: level 1 of the seed, a square wave's first three terms over the
        # whole record; the flat start and its score line, as the core has them.
        self.js("fourierTest.fixChallengeSeed(20240607)")
        self.element("#challenge").click()
        actions = ["zero", "noise", "challenge", 20240607]
        answer = self.core(*actions)
        self.assertSameDocument(self.document(), answer)
        self.assertEqual((answer["challenge"]["level"], answer["challenge"]["period"]), (1, 256))
        self.assertEqual(self.text("#score"), "Poziom 1 (fala prostokątna): błąd 145,0 %, do poprawy: 1, 2, 3, 4, 5, 6, 7, 8, …")
        self.assertFalse(self.element("#next-level").is_enabled())
        # Edits keep the scale while it lasts: the switch says so.
        self.assertFalse(self.element("#normalize").is_selected())
        # An empty spectrum: the target's three harmonics are still wrong; undo and redo work
        # inside the challenge.
        self.element("#clear-spectrum").click()
        actions.append("clear")
        self.assertSameDocument(self.document(), self.core(*actions))
        self.assertEqual(self.core(*actions)["challenge"]["wrong"], [1, 3, 5])
        self.assertEqual(self.text("#score"), "Poziom 1 (fala prostokątna): błąd 100,0 %, do poprawy: 1, 3, 5")
        self.element("#undo").click()
        self.assertSameDocument(self.document(), self.core(*actions, "undo"))
        self.assertRegex(self.text("#score"), r"^Poziom 1 \(fala prostokątna\): błąd 145,0 %")
        self.element("#redo").click()
        # The square wave's series of 3 terms: solved, and the next level offered.
        self.enter("#terms", 3)
        self.choose("#series", 0)
        self.element("#build-series").click()
        actions += ["series", 0, 3]
        answer = self.core(*actions)
        self.assertTrue(answer["challenge"]["solved"])
        self.assertEqual(self.text("#score"), "Poziom 1 (fala prostokątna) rozwiązany, błąd 0,0 %: Lekcje → Następny poziom")
        self.assertTrue(self.element("#next-level").is_enabled())
        # Level 2: a sawtooth, from a flat start of its own and a history of its own.
        self.element("#next-level").click()
        actions.append("nextlevel")
        answer = self.core(*actions)
        self.assertSameDocument(self.document(), answer)
        self.assertEqual(answer["challenge"]["level"], 2)
        self.assertRegex(self.text("#score"), r"^Poziom 2 \(piła\): błąd \d+,\d %, do poprawy: ")
        self.assertFalse(self.element("#next-level").is_enabled())
        self.assertFalse(self.element("#undo").is_enabled())
        self.element("#clear-spectrum").click()
        self.choose("#series", 1)
        self.element("#build-series").click()
        self.assertEqual(self.text("#score"), "Poziom 2 (piła) rozwiązany, błąd 0,0 %: Lekcje → Następny poziom")
        # Leaving gives back the user's own document to the bit, and normalising with it.
        self.element("#challenge").click()
        self.assertEqual(self.document(), own)
        self.assertEqual(self.text("#score"), "")
        self.assertTrue(self.element("#normalize").is_selected())
        self.assertFalse(self.element("#next-level").is_enabled())
        self.assertEqual(self.element("#undo").text, "Cofnij dodanie szumu")

    def test_the_axes_stand_where_the_core_puts_them(self):
        self.open()
        self.element("#kl-zero").click()
        self.element("#kl-plus").click()
        # Widok → Osie: the core's ticks for the page's digit width, the signal before the last
        # step drawn faintly; in the phase view the phase marks.
        self.element("#axes").click()
        digits = self.js("return FourierOverlay.digitWidth(document.getElementById('overlay'))")
        actions = ["zero", "add", "axes", digits]
        ticks = lambda: [[t["x1"], t["y1"], t["x2"], t["y2"], t["label"]] for t in self.js("return fourierTest.overlay().ticks")]
        answer = self.core(*actions)
        self.assertGreater(len(answer["ticks"]), 10)
        self.assertEqual(ticks(), answer["ticks"])
        self.assertEqual(len(self.js("return fourierTest.overlay().ghost")), 2 * answer["ghost"])
        self.assertEqual(answer["ghost"], 256)
        self.element("input[name=view][value='1']").click()
        answer = self.core(*actions, "view", 1)
        self.assertEqual(ticks(), answer["ticks"])
        self.assertIn("180°", [t[4] for t in answer["ticks"]])
        ink = (0, 70, 140)
        drawn = self.pixels("overlay")
        self.assertGreater(self.count(drawn, ink, (0, drawn["height"])), 50)
        # Off: no tick is left over the picture.
        self.element("#axes").click()
        self.assertEqual(ticks(), [])
        drawn = self.pixels("overlay")
        self.assertEqual(self.count(drawn, ink, (0, drawn["height"])), 0)


if __name__ == "__main__":
    page_case.main()
