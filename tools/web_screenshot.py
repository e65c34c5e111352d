#!/usr/bin/python3
"""The README's picture of the web page (docs/web.png): the page in headless Chromium after
the lesson (Zeruj, Prostok, the longest period, Dodaj sin, a click on the baseline under the
3rd and the 5th harmonics), with the pointer's readout over the first harmonic.

    tools/web_screenshot.py SITE LESSON_DOCUMENT OUTPUT.png
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


def main(site, tool, output):
    server, url = browser.serve(site)
    driver, profile = browser.chromium(760, 640)
    try:
        driver.get(url)
        for _ in range(200):
            if driver.execute_script("return window.fourierReady || null"):
                break
            time.sleep(0.05)
        box = driver.execute_script("return fourierTest.box()")
        find = lambda selector: driver.find_element(By.CSS_SELECTOR, selector)
        find("#kl-zero").click()
        find("input[name=waveform][value='1']").click()
        find("#sb-t").send_keys(Keys.END)
        find("#kl-plus").click()
        bars = browser.core_answer(tool, box, "bar", 3, "bar", 5, "bar", 1)["bars"]
        left, top = driver.execute_script("const r = document.getElementById('ramka').getBoundingClientRect(); return [r.left, r.top]")
        for x, y, _ in bars[:2]:
            actions = ActionBuilder(driver)
            actions.pointer_action.move_to_location(int(left + x), int(top + y)).pointer_down().pointer_up()
            actions.perform()
        actions = ActionBuilder(driver)
        actions.pointer_action.move_to_location(int(left + bars[2][0]), int(top + bars[2][1] - 20))
        actions.perform()
        time.sleep(0.2)
        driver.save_screenshot(output)
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main(*sys.argv[1:4])
