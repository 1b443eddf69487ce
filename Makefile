# The two commands a new machine needs: `make run` and `make test`.
# `make package` builds the Debian package and checks it with lintian.
BUILD_DIR ?= build
PACKAGE_DIR ?= build-package
CMAKE_FLAGS ?=

.PHONY: run test build deps package

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)

run: build
	./$(BUILD_DIR)/bin/gridon

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j2

# Built for /usr, programs in /usr/games as Debian wants for games, with all of Debian's
# hardening flags and no test programs; cpack strips the programs (dist/StripPrograms.cmake).
package: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
package:
	./scripts/install-deps.sh --package
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games -DGRIDON_BENCH=OFF -DGRIDON_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(PACKAGE_DIR)
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --display-info --fail-on error $(PACKAGE_DIR)/gridon_*.deb
