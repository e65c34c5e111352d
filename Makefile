# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps build run test screenshot sanitize sound-stress soak fuzz bench package clean web serve-web test-web bench-web \
        screenshot-web

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$$(nproc)

# The window needs a display: say so at once, before anything is installed or built.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY)$(QT_QPA_PLATFORM),)
$(error no display for the window: run "make run" in a desktop session; without one, "make screenshot" saves pictures of it in docs/)
endif
endif

# Builds only the program; the tests and tools are built by the targets that use them.
run: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$$(nproc) --target fourier
	$(BUILD)/fourier

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

# The README's pictures, made by the program itself (offscreen).
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/screenshot docs
	QT_QPA_PLATFORM=offscreen $(BUILD)/recording_pictures docs

# The tests again under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer;
# .ci/run runs it after `make test`.
sanitize: export ASAN_OPTIONS = detect_leaks=1
sanitize: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
sanitize: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DFOURIER_SANITIZE=ON

# The sound stress test at full count (10,000 cycles of play, stop, change and record, the sound
# server killed and started again half-way) under AddressSanitizer with LeakSanitizer in
# build-sanitize, then under ThreadSanitizer in build-tsan with the other sound tests.
SOUND_CYCLES ?= 10000
SOUND_TESTS = ^(SoundStress|Playback|SoundServerRestart|Microphone)\.
sound-stress: export ASAN_OPTIONS = detect_leaks=1
sound-stress: export LSAN_OPTIONS = suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
sound-stress: export TSAN_OPTIONS = halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$(CURDIR)/tests/sanitizers/tsan.supp:print_suppressions=0
sound-stress: deps
	@cmake -S . -B build-sanitize -DFOURIER_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j$$(nproc) --target sound_stress_tests
	cd build-sanitize && FOURIER_SOUND_CYCLES=$(SOUND_CYCLES) tests/sound_stress_tests
	@cmake -S . -B build-tsan -DFOURIER_THREAD_SANITIZE=ON >/dev/null
	@cmake --build build-tsan -j$$(nproc) --target sound_stress_tests playback_tests sound_restart_tests microphone_tests
	cd build-tsan && FOURIER_SOUND_CYCLES=$(SOUND_CYCLES) tests/sound_stress_tests
	cd build-tsan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -R '$(SOUND_TESTS)' -E '^SoundStress\.'

# Hours of randomized and extreme use (scripts/soak): 1,000,000 monkey events across seeds and
# display scales, and the extreme-use tests at full counts.
soak: build
	scripts/soak $(BUILD)

# Coverage-guided fuzzing of the core (scripts/fuzz: clang and libFuzzer, in build-fuzz);
# FUZZ_SECONDS per target, 60 by default.
fuzz: deps
	scripts/fuzz $(FUZZ_SECONDS)

# Benchmarks (bench/, docs/performance.md): a Release build of their own in build-bench, then
# every program, each figure printed with its ratio to a yardstick measured in the same run.
bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DFOURIER_BENCH=ON >/dev/null
	@cmake --build build-bench -j$$(nproc) --target benchmarks
	bench/run build-bench

# A Debian package of the program (CPack), from a Release build of its own in build-package:
# build-package/fourier_<version>_<arch>.deb. Only what the package holds is built, not the tests,
# and only what building and packing need is installed, not the test toolchain.
package:
	@scripts/install-deps package
	@cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DFOURIER_TESTS=OFF >/dev/null
	@cmake --build build-package -j$$(nproc) --target fourier manual
	cd build-package && cpack -G DEB

# The lesson as a web page (src/web, Debian's emscripten): the static site in build-web/
# (index.html, fourier.js, fourier.wasm and assets), its CMake tree in build-wasm/.
WEB_PORT ?= 8000
web: deps
	@scripts/build-web build-wasm build-web

# Serves the page on this machine only: http://127.0.0.1:$(WEB_PORT)/ (?lang=en for English).
serve-web: web
	cd build-web && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

# The core's unit tests compiled by emscripten and run under Node.
test-web: deps
	@scripts/build-web build-wasm build-web --tests
	cd build-wasm && ctest --output-on-failure

# The README's picture of the page (docs/web.png), from headless Chromium after the lesson.
screenshot-web: web
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j2 --target lesson_document
	/usr/bin/python3 tools/web_screenshot.py build-web $(BUILD)/lesson_document docs/web.png

# How long the page takes from navigation to ready in headless Chromium, and what it downloads.
bench-web: web
	/usr/bin/python3 bench/web_startup.py build-web

clean:
	rm -rf build build-sanitize build-tsan build-fuzz build-bench build-package build-wasm build-web
