SHELL := /bin/bash
# make run: install what running needs, build, start the program.
# make test: install what testing needs too, build, run the whole test suite
# (also the real-window tests under Xvfb).
# make bench: the same, then the speed figures.
# make package: the Debian package; make package-check builds it twice and
# checks it.
# make windows: the Windows edition (its folder, installer and zip);
# make windows-check runs its tests under Wine.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
RELEASE_DIR ?= build-release
DEPS ?= run

.PHONY: all deps configure build run test bench clean translations sanitize fuzz package package-check arm64-check plain-pixels-check windows windows-check

all: build

test bench sanitize fuzz package-check arm64-check plain-pixels-check: DEPS = test

deps:
	@scripts/install-deps $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZEDAZUD_WERROR=ON

build: configure
	@cmake --build $(BUILD_DIR)

# The program alone: no tests, no benchmarks, whatever else is configured.
run: configure
	@cmake --build $(BUILD_DIR) --target zedazud
	$(BUILD_DIR)/zedazud

# The translation files take the texts of the sources: new ones to be
# translated, and none the sources lost.
translations: configure
	@cmake --build $(BUILD_DIR) --target translations

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure --no-tests=error -j 2

bench: build
	$(BUILD_DIR)/bench/zedazud_bench
	scripts/startup-report $(BUILD_DIR)/zedazud $(BUILD_DIR)/bench/bare_window 5
	scripts/simulation-report $(BUILD_DIR)/zedazud

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(PLAIN_DIR)

# The Debian package, built as Debian builds one (debian/, dpkg-buildpackage,
# Debian's flags) in $(RELEASE_DIR); the last line printed is the .deb.
package: DEPS = package
package: deps
	@scripts/build-package $(RELEASE_DIR)

# The package built twice at two paths (byte for byte the same), then
# checked as a packager would: lintian, its files, installed, hardened, run
# and removed.
package-check: deps
	scripts/package-check $(RELEASE_DIR)

# The plain pixel loops only (as on arm64): their pixel tests, and the same
# figures as the usual build's, pixel for pixel.
PLAIN_DIR ?= build-plain
plain-pixels-check: build
	@cmake -S . -B $(PLAIN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZEDAZUD_PLAIN_PIXELS=ON \
	  -DZEDAZUD_WERROR=ON
	@cmake --build $(PLAIN_DIR)
	scripts/plain-pixels-check $(BUILD_DIR) $(PLAIN_DIR)

# The program and its tests built for arm64 against an arm64 Debian root,
# run under qemu-user, and compared with the x86 program's pictures.
ARM64_DIR ?= build-arm64
arm64-check: build
	ARM64_DIR=$(ARM64_DIR) scripts/arm64-check $(BUILD_DIR)

# The Windows edition, cross-built from Debian's packages and source
# packages (scripts/windows-root, kept in the cache): zedazud.exe, its
# folder, the installer and the portable zip in $(WINDOWS_DIR).
WINDOWS_DIR ?= build-windows
windows: DEPS = windows
windows: deps
	WINDOWS_DIR=$(WINDOWS_DIR) scripts/windows-build
# Its tests under Wine, its pictures against this machine's, the installer
# run silently, the program started, the uninstaller run.
windows-check: DEPS = windows
windows-check: build
	WINDOWS_DIR=$(WINDOWS_DIR) scripts/windows-check $(BUILD_DIR)

# The whole test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, on Qt's offscreen platform.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEDAZUD_SANITIZE=ON -DZEDAZUD_WERROR=ON
	@cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizers.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --no-tests=error -j 2 -E '_e2e$$'

# Each fuzz target for FUZZ_SECONDS; with FUZZ_SEED and FUZZ_RUNS (six counts:
# numtext script events shapes commandline figure) the run is the same on every machine.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SEED ?= 0
FUZZ_RUNS ?= -1 -1 -1 -1 -1 -1
fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEDAZUD_FUZZ=ON -DZEDAZUD_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=clang++
	@cmake --build $(FUZZ_DIR)
	scripts/fuzz-run $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_SEED) $(FUZZ_RUNS)
