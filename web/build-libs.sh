#!/usr/bin/env bash
# Builds SDL2, FreeType, SDL2_ttf, SDL2_image and Box2D for WebAssembly from Debian's source
# packages into a cache outside the clone, once per machine and compiler:
#   web/build-libs.sh [CACHE]    prints the install prefix on its last line
# Whatever version the archive has today is taken; a finished library is not built again.
set -euo pipefail
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/kilat-web}
emver=$(emcc -dumpversion)
root=$cache/emscripten-$emver
prefix=$root/prefix
src=$root/src
mkdir -p "$prefix" "$src"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
jobs=${JOBS:-$(nproc)}

# apt-get source needs a deb-src entry beside the binary ones, with the same addresses.
ensure_sources() {
  if apt-get source --print-uris -q libsdl2 > /dev/null 2>&1; then return; fi
  local list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "build-libs: no $list to copy a deb-src entry from" >&2; exit 1; }
  sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee /etc/apt/sources.list.d/kilat-deb-src.sources > /dev/null
  $sudo apt-get update -q
}

# Unpacks the current source of a package into $src/<package>/ and prints that folder.
fetch() {
  local package=$1 dir=$src/$1
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -q --download-only "$package" > /dev/null 2>&1 &&
      local orig && orig=$(ls ./*.orig.tar.* | grep -v -e '\.asc$' -e '-ft2' | head -1) &&
      mkdir tree && tar -xf "$orig" -C tree --strip-components=1)
    touch "$dir/.unpacked"
  fi
  echo "$dir/tree"
}

# Configures, builds and installs one CMake project into the prefix unless it is there already.
build() {
  local name=$1 tree=$2
  shift 2
  [ -f "$prefix/.$name" ] && return
  echo "build-libs: $name" >&2
  rm -rf "$root/build-$name"
  emcmake cmake -S "$tree" -B "$root/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$root/build-$name.log" 2>&1 ||
    { tail -30 "$root/build-$name.log" >&2; exit 1; }
  cmake --build "$root/build-$name" -j "$jobs" >> "$root/build-$name.log" 2>&1 &&
    cmake --install "$root/build-$name" >> "$root/build-$name.log" 2>&1 ||
    { tail -30 "$root/build-$name.log" >&2; exit 1; }
  touch "$prefix/.$name"
}

ensure_sources
build sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build freetype "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build sdl2_image "$(fetch libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
build box2d "$(fetch box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
echo "$prefix"
