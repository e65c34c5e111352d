#!/usr/bin/env python3
"""Every test of the build has a time limit of its own: a test that hangs then fails at it,
instead of holding the whole run (ctest's default limit is 10,000,000 s).

    time_limits_test.py BUILD_DIR
"""
import json
import subprocess
import sys

build = sys.argv[1]
listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True, capture_output=True, text=True)
tests = json.loads(listing.stdout)["tests"]
unlimited = []
for test in tests:
    limits = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
    if not limits or not 0 < float(limits[0]) <= 3600:
        unlimited.append(test["name"])
print(f"{len(tests)} tests, {len(unlimited)} without a time limit of an hour or less")
for name in unlimited:
    print(f"  {name}")
# A listing that lost the gtest cases would pass for the wrong reason.
if not any(t["name"].startswith("MainWindowTest.") for t in tests):
    print("the window's gtest cases are not in the listing")
    sys.exit(1)
sys.exit(1 if unlimited else 0)
