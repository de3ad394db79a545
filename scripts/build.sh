# Configures and builds the two build trees. Sourced by test.sh and run.sh after setup.sh;
# defines build_deps, build_native and build_windows. TESSERA_BUILD_DIR (default: build)
# holds both. The functions return non-zero on failure without relying on set -e.
tessera_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSERA_BUILD_DIR:-$tessera_root/build}
# Warnings are errors here as in CI, so that a build that passes locally passes there.
werror=ON

# The cross-built libjpeg-turbo and giflib (built once into a cache): sets deps_prefix.
build_deps() {
  deps_prefix=$("$tessera_root/scripts/build-deps.sh")
}

build_native() {
  cmake -S "$tessera_root" -B "$build_dir/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTESSERA_SANITIZE=ON -DTESSERA_WERROR=$werror >/dev/null || return
  cmake --build "$build_dir/native" --parallel "$(nproc)"
}

build_windows() {
  [ -n "${deps_prefix:-}" ] || build_deps || return
  cmake -S "$tessera_root" -B "$build_dir/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$tessera_root/cmake/mingw-w64.cmake" \
    -DTESSERA_DEPS_PREFIX="$deps_prefix" -DTESSERA_WERROR=$werror >/dev/null || return
  cmake --build "$build_dir/win" --parallel "$(nproc)"
}
