# The game in a browser (web/, src/web/), included by the Makefile:
#   make web        the page, its loader, module and data package into $(WEB_BUILD)/site
#   make web-play   serves that on http://localhost:$(WEB_PORT)
#   make test-web   drives the page in Debian's chromium (web/test/)
# The web libraries are built once into $(WEB_CACHE), keyed by their versions (web/deps.sh); the
# data package comes from the native build's generated Data/ and td.wav.
WEB_BUILD ?= build-web
WEB_CACHE ?= $(HOME)/.cache/skidmoor-web
WEB_PORT ?= 8000
PLAYWRIGHT_VERSION := 1.66.0
PLAYWRIGHT_DIR := $(WEB_CACHE)/playwright-core-$(PLAYWRIGHT_VERSION)
# The last Lighthouse that runs on Debian 12's Node.js (18).
LIGHTHOUSE_VERSION := 12.8.2
LIGHTHOUSE_DIR := $(WEB_CACHE)/lighthouse-$(LIGHTHOUSE_VERSION)

# npm comes with some Node.js builds; Debian's own npm package only goes with Debian's nodejs.
web web-play test-web web-measure: DEBIAN_PACKAGES += emscripten chromium nodejs dpkg-dev $(if $(shell command -v npm),,npm)
# Emscripten's optimizer needs Debian's acorn, which a node from elsewhere on the PATH does not see.
WEB_ENV := NODE_PATH=/usr/share/nodejs$(if $(NODE_PATH),:$(NODE_PATH))

.PHONY: web web-play test-web
web: build
	web_deps=$$(JOBS=$(JOBS) web/deps.sh "$(WEB_CACHE)") && \
	$(WEB_ENV) PKG_CONFIG_LIBDIR="$$web_deps/lib/pkgconfig" emcmake cmake -S . -B $(WEB_BUILD) \
	  -DCMAKE_BUILD_TYPE=Release -DSKID_WEB_DEPS="$$web_deps" -DSKID_WEB_DATA="$(abspath $(BUILD))"
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

web-play: web
	@echo "Skidmoor in a browser: http://localhost:$(WEB_PORT)/"
	node web/serve.mjs $(WEB_BUILD)/site $(WEB_PORT)

# playwright-core drives the system's chromium; it downloads no browser of its own.
$(PLAYWRIGHT_DIR)/node_modules/playwright-core/package.json:
	mkdir -p $(PLAYWRIGHT_DIR)
	npm install --prefix $(PLAYWRIGHT_DIR) --no-audit --no-fund --no-save playwright-core@$(PLAYWRIGHT_VERSION)

test-web: web $(PLAYWRIGHT_DIR)/node_modules/playwright-core/package.json
	PLAYWRIGHT_DIR=$(PLAYWRIGHT_DIR) node web/test/browser_test.mjs --site $(WEB_BUILD)/site \
	  --sim $(BUILD)/skidgame-sim --data $(BUILD) --out $(WEB_BUILD)/test

# Lighthouse, which drives the system's chromium too.
$(LIGHTHOUSE_DIR)/node_modules/lighthouse/package.json:
	mkdir -p $(LIGHTHOUSE_DIR)
	npm install --prefix $(LIGHTHOUSE_DIR) --no-audit --no-fund --no-save lighthouse@$(LIGHTHOUSE_VERSION)

# Sizes, bytes over the wire, time to the first picture, CPU of the browser and of the native game
# at the menu and in a race, Lighthouse's scores (some eight minutes).
.PHONY: web-measure
web-measure: web $(PLAYWRIGHT_DIR)/node_modules/playwright-core/package.json $(LIGHTHOUSE_DIR)/node_modules/lighthouse/package.json
	PLAYWRIGHT_DIR=$(PLAYWRIGHT_DIR) LIGHTHOUSE_DIR=$(LIGHTHOUSE_DIR) node web/test/measure.mjs --site $(WEB_BUILD)/site \
	  --native $(BUILD)
