# Fenwold: `make play` sets everything up and plays; `make test` sets everything up and runs every test.
# `make test SANITIZE=1` builds with the address and undefined-behaviour sanitizers.
# `make soak` plays six hours of game time headless in the sanitizer build and checks the heap stays bounded.
# `make install` (PREFIX=/usr/local, DESTDIR honoured) installs the program, its settings, desktop entries, manual page.

PACKAGES := g++ cmake ninja-build pkg-config python3 \
            libsdl2-dev libepoxy-dev libglm-dev libbullet-dev librecast-dev libopenal-dev \
            libfreetype-dev libfontconfig-dev fonts-wqy-microhei libsqlite3-dev \
            libfmt-dev libcli11-dev nlohmann-json3-dev libstb-dev \
            libgtest-dev libgmock-dev libbenchmark-dev \
            xvfb xauth libgl1-mesa-dri desktop-file-utils

ifeq ($(SANITIZE),1)
BUILD := build-asan
CMAKE_FLAGS := -DFENWOLD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
# System libraries' process-lifetime allocations are not the game's leaks.
export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
else
BUILD := build
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
JOBS := $(shell nproc 2>/dev/null || echo 2)
# Rendering tests need a display; without one they run on a virtual X server.
XRUN := $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x720x24")

PREFIX ?= /usr/local

.PHONY: play test build setup bench soak clean install

play: build
	./$(BUILD)/fenwold $(ARGS)

test: build
	cd $(BUILD) && $(XRUN) ctest --output-on-failure -j$(JOBS) --timeout 600

bench: build
	tools/run_benchmarks.sh $(BUILD)

# The soak plays six hours of game time. The same sanitizers on an optimised build play it about three times as
# fast as on the unoptimised one of `make test SANITIZE=1` (5 minutes instead of 18 on a busy 15-core server),
# so it has its own.
SOAK_BUILD := build-asan-soak
soak: setup
	@test -f $(SOAK_BUILD)/build.ninja || cmake -S . -B $(SOAK_BUILD) -G Ninja -DFENWOLD_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SOAK_BUILD) -j$(JOBS) --target fenwold tests_app
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  $(SOAK_BUILD)/tests/app/tests_app --gtest_also_run_disabled_tests --gtest_filter='*Soak*'

build: setup
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j$(JOBS)

setup:
	@tools/install_packages.sh $(PACKAGES)

# Installs into $(DESTDIR)$(PREFIX): the program, its settings, the desktop entries with their icons and the
# manual page.
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf build build-asan $(SOAK_BUILD)
