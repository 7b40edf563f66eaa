# make run: install what is missing, build, start the program.
# make test: the same, then the whole test suite (also the real-window test under Xvfb).
# make bench: the same, then the speed figures.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps build run test bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null
	@cmake --build $(BUILD_DIR)

run: build
	$(BUILD_DIR)/zedazud

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j 2

bench: build
	$(BUILD_DIR)/bench/zedazud_bench

clean:
	rm -rf $(BUILD_DIR)
