#!/usr/bin/env bash
# Cross-builds the third-party libraries (libjpeg-turbo, giflib, zlib, libspng, libwebp)
# for MinGW-w64 as static libraries from Debian's source packages (with Debian's patches
# applied), once, into a cache that survives clean clones. Prints the install prefix on
# stdout.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
jpeg_version=1:2.1.5-2
gif_version=5.2.1-2.5+deb12u1
zlib_version=1:1.2.13.dfsg-1
spng_version=0.7.3-3
webp_version=1.2.4-0.2+deb12u1
cache=${TESSERA_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera}
prefix=$cache/mingw-jpeg-${jpeg_version#1:}-gif-$gif_version-zlib-${zlib_version#1:}-spng-$spng_version-webp-$webp_version
mingw=x86_64-w64-mingw32

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
staging=$work/prefix
cd "$work"

sources=("libjpeg-turbo=$jpeg_version" "giflib=$gif_version" "zlib=$zlib_version"
         "libspng=$spng_version" "libwebp=$webp_version")
echo "deps: fetching the Debian sources of libjpeg-turbo, giflib, zlib, libspng and libwebp" >&2
apt-get source --download-only -qq "${sources[@]}" >/dev/null 2>&1 \
  || apt-get source --download-only "${sources[@]}" >&2
for dsc in *.dsc; do dpkg-source -x "$dsc" >/dev/null; done

echo "deps: building libjpeg-turbo" >&2
cmake -S libjpeg-turbo-2.1.5 -B jpeg-build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF \
  >jpeg-configure.log 2>&1 || { cat jpeg-configure.log >&2; exit 1; }
cmake --build jpeg-build --target jpeg-static >jpeg-build.log 2>&1 || { tail -40 jpeg-build.log >&2; exit 1; }
mkdir -p "$staging/lib" "$staging/include"
cp jpeg-build/libjpeg.a "$staging/lib/"
cp libjpeg-turbo-2.1.5/jpeglib.h libjpeg-turbo-2.1.5/jmorecfg.h libjpeg-turbo-2.1.5/jerror.h \
   jpeg-build/jconfig.h "$staging/include/"

echo "deps: building giflib" >&2
make -C giflib-5.2.1 libgif.a CC=$mingw-gcc-posix AR=$mingw-ar \
  CFLAGS="-std=gnu99 -O2 -Wall" >gif-build.log 2>&1 || { tail -40 gif-build.log >&2; exit 1; }
cp giflib-5.2.1/libgif.a "$staging/lib/"
cp giflib-5.2.1/gif_lib.h "$staging/include/"

# zlib and libspng are a handful of C files each: compiled directly, without their build
# systems (Debian's zlib source has no Windows makefile). libspng's filters use SSE2,
# which every x86-64 processor has.
echo "deps: building zlib and libspng" >&2
compile_static() { # LIBRARY FLAGS... -- SOURCES...
  local library=$1 flags=() objects=() source
  shift
  while [ "$1" != -- ]; do flags+=("$1"); shift; done
  shift
  for source in "$@"; do
    $mingw-gcc-posix -O3 -Wall "${flags[@]}" -c "$source" -o "$source.o" || return
    objects+=("$source.o")
  done
  $mingw-ar rcs "$staging/lib/$library" "${objects[@]}"
}
zlib=zlib-1.2.13.dfsg
compile_static libz.a -- $zlib/{adler32,compress,crc32,deflate,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c \
  >zlib-build.log 2>&1 || { tail -40 zlib-build.log >&2; exit 1; }
cp $zlib/zlib.h $zlib/zconf.h "$staging/include/"
compile_static libspng.a -DSPNG_STATIC -I"$staging/include" -- libspng-0.7.3/spng/spng.c \
  >spng-build.log 2>&1 || { tail -40 spng-build.log >&2; exit 1; }
cp libspng-0.7.3/spng/spng.h "$staging/include/"

# libwebp picks its SIMD code at run time from what the processor has.
echo "deps: building libwebp" >&2
webp_off=()
for tool in ANIM_UTILS CWEBP DWEBP GIF2WEBP IMG2WEBP VWEBP WEBPINFO LIBWEBPMUX WEBPMUX EXTRAS; do
  webp_off+=("-DWEBP_BUILD_$tool=OFF")
done
cmake -S libwebp-1.2.4 -B webp-build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging" -DBUILD_SHARED_LIBS=OFF \
  "${webp_off[@]}" >webp-configure.log 2>&1 || { cat webp-configure.log >&2; exit 1; }
cmake --build webp-build --target webp webpdemux >webp-build.log 2>&1 || { tail -40 webp-build.log >&2; exit 1; }
mkdir -p "$staging/include/webp"
cp webp-build/libwebp.a webp-build/libwebpdemux.a "$staging/lib/"
cp libwebp-1.2.4/src/webp/{decode,demux,mux_types,types}.h "$staging/include/webp/"

touch "$staging/.complete"
mkdir -p "$(dirname "$prefix")"
rm -rf "$prefix"
mv "$staging" "$prefix"
echo "$prefix"
