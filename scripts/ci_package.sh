#!/usr/bin/env bash
# CI's package check: builds the Debian package, installs it on this machine, runs the installed
# game (its version, a headless run and a windowed one under Xvfb, each with a HOME of its own),
# checks that the save lands in that HOME's data folder and nowhere else, removes the package and
# checks that nothing of it is left. The package, and any package its installation pulled in,
# is removed again however the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
# Waits for another apt or dpkg to finish rather than failing on its lock.
APT=(apt-get -y -q -o DPkg::Lock::Timeout=300)
JOBS=${JOBS:-$(nproc)}

make deb JOBS="$JOBS"
version=$(dpkg-parsechangelog -S Version)
deb="$PWD/build-deb/kilat_${version}_$(dpkg --print-architecture).deb"
game=/usr/games/kilat

fail() {
  echo "ci-package: $*" >&2
  exit 1
}
if dpkg -s kilat > /dev/null 2>&1; then fail "kilat is installed already; remove it first"; fi
work=$(mktemp -d)
pulled="$work/pulled-in"
cleanup() {
  local status=$?
  if dpkg -s kilat > /dev/null 2>&1; then
    $SUDO "${APT[@]}" purge kilat > /dev/null || status=1
  fi
  if [ -s "$pulled" ]; then
    # What the installation pulled in goes too, so the machine is as it was.
    # shellcheck disable=SC2046
    $SUDO "${APT[@]}" purge $(cat "$pulled") > /dev/null || status=1
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
# The packages that apt is about to add besides the game (new ones, not upgrades), from its plan.
"${APT[@]}" -s install "$deb" | awk '/^Inst / && $2 != "kilat" && $3 !~ /^\[/ { print $2 }' > "$pulled"
DEBIAN_FRONTEND=noninteractive $SUDO "${APT[@]}" install "$deb" > "$work/apt.log" ||
  { cat "$work/apt.log"; fail "the package does not install"; }
dpkg -L kilat | sort > "$work/files"
[ -x "$game" ] || fail "$game is missing"
# It needs nothing from the tree it was built in.
! grep -q "$PWD" "$game" || fail "$game names the build tree $PWD"

shown=$("$game" --version)
[ "$shown" = "kilat $version" ] || fail "kilat --version says \"$shown\", the package is $version"
echo "ci-package: installed $shown"

# Each run starts in an empty folder with an empty HOME and no data folder of its own, so that
# any file it writes shows.
fresh_home() {
  rm -rf "${work:?}/home" "${work:?}/cwd" "${work:?}/tmp"
  mkdir -p "$work/home" "$work/cwd" "$work/tmp"
}
in_sandbox() {
  (cd "$work/cwd" && env -u XDG_DATA_HOME -u KILAT_PREFS HOME="$work/home" TMPDIR="$work/tmp" \
    SDL_AUDIODRIVER=dummy "$@")
}
files_of() { (cd "$1" && find . -mindepth 1 \( -type f -o -type l \) | sort); }
touch "$work/marker"

# A headless run draws its menu with the system's fonts, keeps its store in a temporary folder
# and leaves nothing behind.
fresh_home
in_sandbox "$game" --headless --frames 300 --dump "$work/headless.json" \
  --screenshot "$work/headless.png" > "$work/headless.log" 2>&1 ||
  { cat "$work/headless.log"; fail "the headless run failed"; }
for f in headless.json headless.png; do
  [ -s "$work/$f" ] || fail "the headless run wrote no $f"
done
for d in home cwd tmp; do
  [ -z "$(files_of "$work/$d")" ] || fail "the headless run left files in its $d: $(files_of "$work/$d")"
done

# A windowed run saves in the player's data folder, and only there.
fresh_home
in_sandbox xvfb-run -a "$game" --frames 120 > "$work/windowed.log" 2>&1 ||
  { cat "$work/windowed.log"; fail "the windowed run failed"; }
save="$work/home/.local/share/kilat/prefs.dat"
[ -s "$save" ] || fail "no save at ~/.local/share/kilat/prefs.dat; HOME holds: $(files_of "$work/home")"
stray=$(files_of "$work/home" | grep -v '^\./\.local/share/kilat/' || true)
[ -z "$stray" ] || fail "the game wrote outside its data folder in HOME: $stray"
[ -z "$(files_of "$work/cwd")" ] || fail "the game wrote into its working folder"
beside=$(find /usr/games /usr/share/games -newer "$work/marker" 2> /dev/null || true)
[ -z "$beside" ] || fail "the game wrote beside itself: $beside"
in_sandbox "$game" --headless --frames 1 --prefs "$save" --dump "$work/saved.json" > /dev/null 2>&1
grep -q '"stat_music"' "$work/saved.json" || fail "the save does not hold the main menu's settings"
echo "ci-package: the save is $(files_of "$work/home/.local/share/kilat" | tr '\n' ' ')"

# Removal takes every file of the package and leaves the player's data alone.
$SUDO "${APT[@]}" purge kilat > /dev/null
left=$(while read -r f; do [ -d "$f" ] || [ ! -e "$f" ] || echo "$f"; done < "$work/files")
[ -z "$left" ] || fail "files left after removal: $left"
gone=$(grep kilat "$work/files" | while read -r f; do [ ! -d "$f" ] || echo "$f"; done)
[ -z "$gone" ] || fail "folders left after removal: $gone"
[ -s "$save" ] || fail "removing the package took the player's save"
echo "ci-package: installed, played, saved under HOME only, removed cleanly"
