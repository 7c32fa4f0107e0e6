# The two everyday commands: `make run` and `make test`. Both install what is missing.
# `make test` runs every test twice, as built for use and under AddressSanitizer and
# UndefinedBehaviorSanitizer, and gives every fuzzer a short run.
# `make install PREFIX=...` installs the program for one user (default ~/.local);
# `make deb` builds the Debian package build/default/fudemaru_VERSION_ARCH.deb.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
FUZZ_SECONDS ?= 60
CI_FUZZ_SECONDS ?= 10
PREFIX ?= $(HOME)/.local

.PHONY: deps configure build run test test-default test-asan fuzz-build fuzz-smoke fuzz install deb clean

deps:
	@./tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "make run: no display found (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	    echo "Start Fudemaru from a desktop session, or under Xvfb: xvfb-run make run"; \
	    exit 1; \
	fi
	@$(BUILD_DIR)/bin/fudemaru

test: test-default test-asan fuzz-smoke

test-default: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default
	@ctest --preset default

test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

fuzz-build: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

fuzz-smoke: fuzz-build
	@./tools/run-fuzzers.sh $(CI_FUZZ_SECONDS)

fuzz: fuzz-build
	@./tools/run-fuzzers.sh $(FUZZ_SECONDS)

# The program folder goes to PREFIX/lib/fudemaru, the launcher to PREFIX/bin/fudemaru,
# the desktop entry and icons to PREFIX/share. Word lists, sounds, Setup.ini and
# jukugo.ans already in the program folder are kept. DESTDIR=... stages the files.
install: build
	@prefix="$(PREFIX)"; case "$$prefix" in /*) ;; *) prefix="$(CURDIR)/$$prefix" ;; esac; \
	cmake --install $(BUILD_DIR) --prefix "$$prefix"

# Builds only what the package holds, not the tests.
deb: configure
	@cmake --build --preset $(PRESET) --target fudemaru_package_contents
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf build
