# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: all deps build run test screenshot sanitize clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j$$(nproc)

run: build
	$(BUILD)/fourier

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)

# The README's pictures, made by the program itself (offscreen).
screenshot: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/screenshot docs

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-sanitize CMAKE_FLAGS=-DFOURIER_SANITIZE=ON

clean:
	rm -rf build build-sanitize
