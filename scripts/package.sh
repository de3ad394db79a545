#!/usr/bin/env bash
# Builds the Windows programs' release configuration in a build tree of its own and writes
# the portable release to dist/tessera-VERSION-win64.zip (VERSION from CMakeLists.txt).
# Usage: scripts/package.sh   (TESSERA_BUILD_DIR moves the build trees, as for test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
source "$root/scripts/build.sh"
build_deps
release=$build_dir/release
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DTESSERA_DEPS_PREFIX="$deps_prefix" -DTESSERA_WERROR="$werror" >/dev/null
cmake --build "$release" --target tessera_zip --parallel "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$release/CMakeCache.txt")
zip=tessera-$version-win64.zip
mkdir -p "$root/dist"
cp "$release/$zip" "$root/dist/$zip"
echo "package: dist/$zip, $(stat -c %s "$root/dist/$zip") bytes:"
(cd "$root/dist" && cmake -E tar tvf "$zip")
