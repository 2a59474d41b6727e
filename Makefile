# The two commands of the README: `make play` and `make test`.
BUILD ?= build
JOBS ?= 2
DEBIAN_PACKAGES := cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev zlib1g-dev \
  libgtest-dev libbenchmark-dev fonts-liberation fonts-wine fonts-urw-base35 xvfb xauth x11-utils xdotool sox \
  openbox wmctrl libx11-dev desktop-file-utils appstream lintian man-db dpkg-dev file \
  imagemagick dbus-daemon xfwm4 icewm mutter kwin-x11 weston xwayland

.PHONY: play test deps build fuzz

play: build
	cd $(BUILD) && ./skidgame

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE soak

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# The game installed as Linux games are (packaging/): `make install` under PREFIX, DESTDIR honoured
# for staging; `make deb` builds the Debian package into $(BUILD).
PREFIX ?= /usr/local
.PHONY: install deb
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: build
	cd $(BUILD) && cpack -G DEB

# The Google Benchmark programs, then the game beside two peer games, each under its own Xvfb
# (bench/peers: CPU, memory, startup times, tick lateness; a few minutes).
.PHONY: bench
bench: DEBIAN_PACKAGES += lbreakout2 ltris
bench: build
	cd $(BUILD) && ./bench/skid-bench
	bench/peers --build $(BUILD) --growth

# The day-long soak (tests/soak/) in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD ?= build-asan
.PHONY: soak window-soak
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Release -DSKID_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -L soak

# The real game under Xvfb for MINUTES of random mouse and keys, watching its memory and descriptors.
MINUTES ?= 10
window-soak: build
	cd $(BUILD) && bash $(CURDIR)/tests/soak/window_soak.sh $(MINUTES) ./skidgame

# Installs the Debian packages that are missing (as root, or through sudo).
deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  sudo=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$sudo apt-get update && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y $$missing; \
	fi

# Fuzz targets (fuzz/): a separate clang build of the whole game with libFuzzer and the sanitizers,
# each target run for FUZZ_SECONDS (`FUZZ_SECONDS=600 make fuzz` for a longer hunt).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: DEBIAN_PACKAGES += clang libclang-rt-dev
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKID_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target icon_fuzz sound_fuzz script_fuzz fuzz_seeds
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The WebAssembly build and its browser tests.
-include web/web.mk
