# The front door. Each target installs what it lacks and builds what it needs.
BUILD ?= build
JOBS  ?= $(shell nproc)

# Warnings stop the build only when asked, as CI does with WERROR=ON.
WERROR ?= OFF

# $(call configure,FOLDER,OPTIONS): once, and again when the folder was configured with another WERROR.
configure = { test -f $(1)/build.ninja && grep -qx 'TIZARO_WERROR:BOOL=$(WERROR)' $(1)/CMakeCache.txt; } || \
	cmake -S . -B $(1) -G Ninja -DTIZARO_WERROR:BOOL=$(WERROR) $(2)
run_tests = ctest --test-dir $(1) -j $(JOBS) --timeout 600 --output-on-failure --no-tests=error

.PHONY: all run test sanitize lint format bench packages configured clean

all: configured
	cmake --build $(BUILD) --parallel $(JOBS) --target tizaro tizaro-setup

# The first time, it asks for the supervisor's code and password.
run: all
	$(BUILD)/bin/tizaro-setup escuela
	cd escuela && $(abspath $(BUILD))/bin/tizaro

test: configured
	cmake --build $(BUILD) --parallel $(JOBS)
	$(call run_tests,$(BUILD))

sanitize: packages
	$(call configure,$(BUILD)/sanitize,-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTIZARO_SANITIZE=ON)
	cmake --build $(BUILD)/sanitize --parallel $(JOBS)
	$(call run_tests,$(BUILD)/sanitize)

lint: packages
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format-16 --dry-run --Werror
	tools/check-literals
	tools/tidy $(BUILD) $(JOBS) $$(find src -name '*.cpp')

format: packages
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format-16 -i

bench: configured
	tools/install-packages libbenchmark-dev libsqlite3-dev ledger
	cmake --build $(BUILD) --parallel $(JOBS) --target benchmarks
	for program in $(BUILD)/bin/*_bench; do $$program || exit 1; done

packages:
	@tools/install-packages $$(sed 's/#.*//' packages.txt)

configured: packages
	@$(call configure,$(BUILD),-DCMAKE_BUILD_TYPE=Release)

clean:
	rm -rf $(BUILD)
