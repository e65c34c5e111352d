"""What the browser tests share: the site served on a free port of 127.0.0.1, headless
Chromium driven by Selenium (Debian's chromium, chromium-driver and python3-selenium), and the
desktop core's answer from tools/lesson_document."""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Headless as root on a machine without a network: without the background-networking flags
# Chromium waits on services it cannot reach.
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage", "--force-device-scale-factor=1", "--autoplay-policy=no-user-gesture-required",
]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(site):
    """Serves the site on 127.0.0.1 at a port the system picks; returns (server, base URL)."""
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def chromium(width=900, height=700, scale=1):
    """Headless Chromium with a fresh profile, its window `width` x `height`; with its profile
    folder, to remove after quit."""
    profile = tempfile.mkdtemp(prefix="fourier-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS:
        options.add_argument(flag.replace("--force-device-scale-factor=1", f"--force-device-scale-factor={scale}"))
    options.add_argument(f"--user-data-dir={profile}")
    options.add_argument(f"--window-size={width},{height}")
    prefs = {"download.default_directory": profile, "download.prompt_for_download": False}
    options.add_experimental_option("prefs", prefs)
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    return driver, profile


def core_answer(tool, box, *actions):
    """The desktop core's document after the actions (tools/lesson_document)."""
    args = [tool, str(box[0]), str(box[1])] + [str(a) for a in actions]
    return json.loads(subprocess.run(args, check=True, capture_output=True, text=True).stdout)


def translations(ts_path):
    """The .ts file as {context: {source: translation}}, read as the build reads it."""
    import importlib.machinery
    import types
    script = os.path.join(os.path.dirname(ts_path), "..", "scripts", "ts-to-js")
    module = types.ModuleType("ts_to_js")
    module.__file__ = script
    importlib.machinery.SourceFileLoader("ts_to_js", script).exec_module(module)
    return module.dictionary(ts_path)[1]


def canvas_pixels(driver, canvas="ramka"):
    """A canvas of the page (the lesson's picture unless named) in device pixels: {width,
    height, data} with data RGBA bytes, row by row."""
    picture = driver.execute_script("""
        const c = document.getElementById(arguments[0]);
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let text = '';
        for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
        return {width: c.width, height: c.height, data: btoa(text)};""", canvas)
    picture["data"] = base64.b64decode(picture["data"])
    return picture


def colour_at(picture, x, y):
    i = 4 * (y * picture["width"] + x)
    return tuple(picture["data"][i:i + 3])


def alpha_at(picture, x, y):
    return picture["data"][4 * (y * picture["width"] + x) + 3]


def count_colour(picture, colour, rows):
    """How many pixels of the rows [rows[0], rows[1]) have the colour."""
    return sum(1 for y in range(*rows) for x in range(picture["width"]) if colour_at(picture, x, y) == colour)
