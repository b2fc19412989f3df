# The two commands: `make run` builds and starts Gullrake, `make test` builds and passes the tests
# (then runs every fuzz target briefly on its corpus). `make install` puts the program under PREFIX,
# `make uninstall` takes it away again.
JOBS ?= $(shell nproc)
PREFIX ?= $(HOME)/.local

.PHONY: run test bootstrap install uninstall

bootstrap:
	@scripts/bootstrap

run: bootstrap
	cmake -S . -B build/run -G Ninja -DGULLRAKE_TESTS=OFF
	cmake --build build/run -j $(JOBS)
	scripts/run-app build/run/Gullrake.app/Gullrake

install: bootstrap
	cmake -S . -B build/run -G Ninja -DGULLRAKE_TESTS=OFF -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build build/run -j $(JOBS)
	cmake --install build/run

uninstall:
	cmake -DGULLRAKE_PREFIX="$(PREFIX)" -P cmake/install/Uninstall.cmake

test: bootstrap
	cmake -S . -B build/test -G Ninja -DGULLRAKE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	scripts/with-display ctest --test-dir build/test --output-on-failure -j $(JOBS)
	scripts/fuzz --all 20
