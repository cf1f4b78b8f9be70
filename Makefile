# The two commands of a fresh machine: `make run` and `make test`.
# `make bench`: every benchmark program (fails when one does).
# Checks: `make format` (rewrite), `make format-check`, `make layers`, `make tidy`,
# `make clang` (clang build + tests), `make sanitize` (ASan + UBSan tests).
BUILD_DIR ?= build
CLANG_BUILD_DIR ?= build-clang
SANITIZE_BUILD_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Tidy reads the compile commands of this build folder (configured, not built).
TIDY_BUILD_DIR ?= $(BUILD_DIR)

.PHONY: run test build configure deps bench sanitize clang clang-build format format-check layers tidy clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# A window where a display exists, else the headless demo. Builds the game alone,
# not the tests and benchmarks.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target fighter
	@bash scripts/run-game $(BUILD_DIR)/bin/fighter

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Every benchmark program, each run to its end; fails when any program fails.
# BENCH_FLAGS go to each program: CI passes --benchmark_min_time=0.001 so that
# every benchmark starts and ends once, quickly.
bench: build
	@status=0; for b in $(BUILD_DIR)/bin/bench_*; do \
	  echo "== $$b"; $$b $(BENCH_FLAGS) || { echo "FAILED ($$?): $$b"; status=1; }; \
	done; exit $$status

# Address and undefined-behaviour sanitizers over the whole test suite; any
# undefined behaviour fails the test that trips it. Static libraries here, as
# the sanitizers have always been run: a change to the address sanitizer's view
# of globals across shared libraries is not worth its risk in this build.
sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFIGHTER_SANITIZE=ON -DFIGHTER_BENCH=OFF \
	  -DFIGHTER_SHARED_LIBS=OFF \
	  $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	@ctest --test-dir $(SANITIZE_BUILD_DIR) --output-on-failure -j $(JOBS)

# The same tree built by clang, with its own warnings, then its tests.
clang-build: deps
	@cmake -S . -B $(CLANG_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(CLANG_BUILD_DIR) -j $(JOBS)

clang: clang-build
	@ctest --test-dir $(CLANG_BUILD_DIR) --output-on-failure -j $(JOBS)

format: deps
	@bash scripts/format

format-check: deps
	@bash scripts/format --check

# The dependency direction, and every project path a comment names still there.
layers:
	@bash scripts/check-layers
	@bash scripts/check-comment-paths

# clang-tidy over every project source, in parallel; needs only a configured
# build folder (compile_commands.json and the header trees).
tidy: deps
	@cmake -S . -B $(TIDY_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null
	@bash scripts/tidy $(TIDY_BUILD_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(CLANG_BUILD_DIR) $(SANITIZE_BUILD_DIR)
