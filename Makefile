# The two set-up commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench fuzz clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# KEMX writes its settings on exit: it runs in a copy of the example profile.
run: build
	@rm -rf $(BUILD)/profile && cp -r examples/profile $(BUILD)/profile
	@cd $(BUILD)/profile && ../src/gui/kemx

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@$(BUILD)/bench/kemx_bench

clean:
	rm -rf $(BUILD)

.PHONY: check bench-report screenshots package package-check

# Every test under the sanitizers, then a short run of every fuzz target.
check:
	@JOBS=$(JOBS) bash scripts/check.sh

# The Debian package, $(BUILD)/kemx_VERSION_ARCH.deb; dpkg-shlibdeps (dpkg-dev, with
# file) names the packages of the libraries it links.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	@cd $(BUILD) && cpack

# The package unpacked into a scratch folder: its contents, and each program's --help from there.
package-check:
	@BUILD=$(BUILD) bash scripts/package-check.sh

bench-report: build
	@bash scripts/bench-report.sh $(BUILD)

# Pictures of the running program for the documentation, into docs/images/.
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)
