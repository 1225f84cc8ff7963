#!/usr/bin/env bash
# Builds the Debian package from a copy of the tree in build-deb/ (dpkg-buildpackage writes its
# results beside the source folder, so the copy keeps them inside ours), then checks it:
# lintian must report no errors, and the desktop entry and metainfo must validate.
# The test suite is not part of the package build (nocheck): `make test` runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-deb
version=$(dpkg-parsechangelog -S Version)
src="$out/kilat-$version"
rm -rf "$out"
mkdir -p "$src"
tar --exclude='./build*' --exclude='./.git' --exclude='./obj-*' -cf - . | tar -xf - -C "$src"
(cd "$src" && DEB_BUILD_OPTIONS="nocheck parallel=${JOBS:-$(nproc)}" DEB_BUILD_PROFILES=nocheck \
  dpkg-buildpackage -b -us -uc > ../dpkg-buildpackage.log 2>&1) ||
  { tail -60 "$out/dpkg-buildpackage.log"; exit 1; }
deb="$out/kilat_${version}_$(dpkg --print-architecture).deb"
echo "deb: $deb"

# The installed files as the package holds them.
root="$out/contents"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml

lintian --info --display-info --pedantic "$deb" > "$out/lintian.log" 2>&1 || true
cat "$out/lintian.log"
if grep -q '^E: ' "$out/lintian.log"; then
  echo "deb: lintian reports errors"
  exit 1
fi
echo "deb: lintian reports no errors ($(grep -c '^W: ' "$out/lintian.log" || true) warnings)"
