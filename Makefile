# Set-up, build, play and test on a Debian machine.
DEBIAN_PACKAGES := build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core \
                   libbox2d-dev googletest libgtest-dev libbenchmark-dev
# Only `make fuzz` and `make soak` need these; the normal build stays g++.
FUZZ_PACKAGES := clang
SOAK_PACKAGES := time
# Only `make deb` and the package check of CI need these.
DEB_PACKAGES := dpkg-dev debhelper lintian desktop-file-utils appstream xvfb xauth
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS := $(shell nproc)
BUILD := build
BUILD_ASAN := build-asan
BUILD_FUZZ := build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := prefs_file input_script
SOAK_SEEDS ?= 8
SOAK_FRAMES ?= 20000
# Extra CMake settings for both builds, e.g. KILAT_CMAKE_FLAGS=-DKILAT_WERROR=ON (CI).
KILAT_CMAKE_FLAGS ?=

.PHONY: web web-deps web-libs web-play web-test web-bench
.PHONY: all deps fuzz-deps soak-deps deb-deps install deb build build-asan play test test-asan bench tidy fuzz soak golden-update format clean

all: build

# Installs only what is missing, so a prepared machine does not touch apt at all.
define install_missing
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi
endef

deps:
	$(call install_missing,$(DEBIAN_PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

soak-deps: deps
	$(call install_missing,$(SOAK_PACKAGES))

deb-deps: deps
	$(call install_missing,$(DEB_PACKAGES))

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(KILAT_CMAKE_FLAGS)

build: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)

# Only the game: the tests and benchmarks are built by `make test` and `make bench`.
play: deps $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target kilat
	./$(BUILD)/kilat

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build makes only what its tests and the soak run (no benchmarks).
build-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DKILAT_SANITIZE=ON $(KILAT_CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS) --target kilat kilat_tests

test-asan: build-asan
	cd $(BUILD_ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The game, its desktop entry, metainfo, icons and manual page under $(DESTDIR)$(PREFIX).
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, built from a copy of the tree in build-deb/ (scripts/deb.sh), checked
# with lintian, desktop-file-validate and appstreamcli.
deb: deb-deps
	JOBS=$(JOBS) scripts/deb.sh

bench: build
	./$(BUILD)/kilat_bench

# clang-tidy with the repo's .clang-tidy over src/; any warning fails.
tidy: build
	# clang does not know GCC's link-time optimisation flags of the optimised build.
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet -extra-arg=-Wno-ignored-optimization-argument \
	  "$(CURDIR)/src/.*" > $(BUILD)/tidy.log 2>&1 || true
	@if grep -E 'warning:|error:' $(BUILD)/tidy.log; then echo "clang-tidy: see $(BUILD)/tidy.log"; exit 1; fi
	@echo "clang-tidy: clean"

# Each target runs FUZZ_SECONDS on a working corpus in build-fuzz/, seeded from fuzz/corpus/;
# a finding is saved as build-fuzz/crash-<target>-* and fails the run.
fuzz: fuzz-deps
	cmake -S . -B $(BUILD_FUZZ) -DKILAT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1"
	cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD_FUZZ)/corpus-$$t; \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  ./$(BUILD_FUZZ)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/$$t.dict \
	    -artifact_prefix=$(BUILD_FUZZ)/crash-$$t- -print_final_stats=1 \
	    $(BUILD_FUZZ)/corpus-$$t fuzz/corpus/$$t > $(BUILD_FUZZ)/fuzz-$$t.log 2>&1 \
	    || { tail -40 $(BUILD_FUZZ)/fuzz-$$t.log; exit 1; }; \
	  grep -E '^Done [0-9]+ runs' $(BUILD_FUZZ)/fuzz-$$t.log | sed "s/^/fuzz_$$t: /"; \
	done

# The sanitizer build plays both scenes over SOAK_SEEDS seeds for SOAK_FRAMES frames each; then
# a long release sitting with --autoplay must keep its peak memory flat.
soak: soak-deps build-asan build
	scripts/soak.sh $(BUILD_ASAN)/kilat $(SOAK_SEEDS) $(SOAK_FRAMES)
	scripts/soak_memory.sh $(BUILD)/kilat

# The golden replay (scripts/golden.sh) is a ctest test of both builds. After a change of the
# game's behaviour made on purpose, write the new hash and trace and give the reason in the commit.
golden-update: build
	scripts/golden.sh $(BUILD)/kilat --update

# The browser build (web/): Debian's emscripten, the libraries built from Debian's sources into
# WEB_CACHE once per machine, the page in build-web/.
WEB_PACKAGES := emscripten nodejs chromium python3 cmake xz-utils dpkg-dev
WEB_CACHE ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/kilat-web
BUILD_WEB := build-web
WEB_PORT ?= 8080
export NODE_PATH ?= /usr/share/nodejs

# npm comes with some builds of node rather than as a package of its own.
web-deps:
	$(call install_missing,$(WEB_PACKAGES) fonts-dejavu-core)
	@command -v npm > /dev/null || { $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q npm; }

web-libs: web-deps
	@mkdir -p $(BUILD_WEB)
	JOBS=$(JOBS) web/build-libs.sh $(WEB_CACHE) > $(BUILD_WEB)/libs.out
	tail -1 $(BUILD_WEB)/libs.out > $(BUILD_WEB)/libs.prefix

web: web-libs
	@prefix=$$(cat $(BUILD_WEB)/libs.prefix); \
	emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$$prefix" \
	  -DCMAKE_FIND_ROOT_PATH="$$prefix" $(KILAT_CMAKE_FLAGS) > $(BUILD_WEB)/configure.log || { cat $(BUILD_WEB)/configure.log; exit 1; }
	cmake --build $(BUILD_WEB) -j $(JOBS)

# Serves the page on this machine only; the address is printed.
web-play: web
	@echo "Kilat in the browser: http://127.0.0.1:$(WEB_PORT)/kilat.html"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_WEB)

# The page played in headless Chromium, and the golden replay under node.
web-test: web
	web/test/run.sh $(BUILD_WEB)

# The page's download, start and 30 s autoplay figures in headless Chromium (bench/web_page.mjs).
web-bench: web-test
	node bench/web_page.mjs $(BUILD_WEB)

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) build-deb $(BUILD_WEB)
