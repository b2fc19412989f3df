# The two commands: `make run` builds and starts Gullrake, `make test` builds and passes the tests
# (then runs every fuzz target briefly on its corpus).
JOBS ?= $(shell nproc)

.PHONY: run test bootstrap

bootstrap:
	@scripts/bootstrap

run: bootstrap
	cmake -S . -B build/run -G Ninja -DGULLRAKE_TESTS=OFF
	cmake --build build/run -j $(JOBS)
	scripts/run-app build/run/Gullrake.app/Gullrake

test: bootstrap
	cmake -S . -B build/test -G Ninja -DGULLRAKE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	scripts/with-display ctest --test-dir build/test --output-on-failure -j $(JOBS)
	scripts/fuzz --all 20
