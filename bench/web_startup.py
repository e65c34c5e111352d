#!/usr/bin/python3
"""How fast the web page is usable: the time from navigation to the page's ready flag (the
lesson's first picture drawn and every control bound, window.fourierReady, in ms since the
navigation started) in headless Chromium, over fresh loads from a server on 127.0.0.1, and
the download: fourier.js and fourier.wasm, raw and gzip-compressed. A measurement, never a
test: it prints figures and asserts nothing.

    bench/web_startup.py SITE [LOADS]
"""
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402


def main():
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    total_raw = total_gz = 0
    for name in ("fourier.js", "fourier.wasm"):
        data = open(os.path.join(site, name), "rb").read()
        packed = len(gzip.compress(data, 9))
        total_raw += len(data)
        total_gz += packed
        print(f"{name:14} {len(data) / 1024:8.1f} KiB, gzip -9 {packed / 1024:8.1f} KiB")
    print(f"{'together':14} {total_raw / 1024:8.1f} KiB, gzip -9 {total_gz / 1024:8.1f} KiB")

    server, url = browser.serve(site)
    driver, profile = browser.chromium()
    try:
        # Every load without the cache: what a student's first visit costs.
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        times = []
        for _ in range(loads):
            driver.get("about:blank")
            driver.get(url)
            ready = None
            for _ in range(200):
                ready = driver.execute_script("return window.fourierReady || null")
                if ready is not None:
                    break
                driver.implicitly_wait(0)
                import time
                time.sleep(0.02)
            if ready is None:
                print("the page never became ready")
                return 1
            times.append(ready)
        print(f"navigation to ready over {loads} loads: median {statistics.median(times):.0f} ms, "
              f"min {min(times):.0f} ms, max {max(times):.0f} ms")
    finally:
        driver.quit()
        server.shutdown()
        import shutil
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
