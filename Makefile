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

# Each test executable runs whole, in shuffled order (its shards side by side); the summary adds up
# every test's result, then the fuzz targets run JOBS at a time.
test: bootstrap
	cmake -S . -B build/test -G Ninja -DGULLRAKE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	rm -rf build/test/results
	status=0; scripts/with-display ctest --test-dir build/test --output-on-failure -j $(JOBS) || status=$$?; \
	  scripts/test-summary build/test/results $$(ctest --test-dir build/test -N | sed -n 's/^Total Tests: //p') && \
	  exit $$status
	FUZZ_JOBS=$(JOBS) scripts/fuzz --all 20
