# The two everyday commands: `make run` and `make test`. Both install what is missing.
PRESET ?= default
BUILD_DIR := build/$(PRESET)

.PHONY: deps configure build run test clean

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

test: build
	@ctest --preset $(PRESET)

clean:
	rm -rf build
