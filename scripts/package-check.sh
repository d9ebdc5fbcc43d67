#!/usr/bin/env bash
# The check of the Debian package: builds it (make package), unpacks it with
# dpkg-deb -x into a scratch folder (no root needed), checks what it holds, its
# dependencies, its desktop entry and manual pages, then runs each program's
# --help from the unpacked tree, without a display, in an empty folder that
# must stay empty. Every failure is reported, then exit non-zero.
# Environment: BUILD (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}

make -s package BUILD="$build"
bash scripts/install-deps.sh groff-base desktop-file-utils

# The newest, should a build folder hold packages of older versions too.
deb=$(ls -t "$build"/kemx_*.deb | head -n 1)
echo "== Checking $deb"

failures=()
fail() {
  failures+=("$1")
  echo "FAILED: $1" >&2
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"

for path in usr/bin/kemx usr/bin/kemx-dump usr/bin/kmxtz32 usr/share/applications/kemx.desktop \
  usr/share/man/man1/kemx.1.gz usr/share/man/man1/kemx-dump.1.gz usr/share/man/man1/kmxtz32.1.gz; do
  [ -e "$root/$path" ] || fail "the package lacks /$path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
done

desktop=$root/usr/share/applications/kemx.desktop
if [ -e "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "kemx.desktop does not validate"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon.*" >/dev/null ||
    fail "no icon $icon under /usr/share/icons/hicolor"
fi

for page in "$root"/usr/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# No display: the usage must not need one, and asking for it changes no file.
for program in kemx kemx-dump kmxtz32; do
  folder=$scratch/run-$program
  mkdir "$folder"
  status=0
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root/usr/bin/$program" --help >"$scratch/$program.out" 2>"$scratch/$program.err") || status=$?
  [ "$status" -eq 0 ] || fail "$program --help exited with $status: $(head -c 300 "$scratch/$program.err")"
  head -n 1 "$scratch/$program.out" | grep -q "^usage: $program " || fail "$program --help printed no usage on stdout"
  [ -z "$(ls -A "$folder")" ] || fail "$program --help wrote $(ls -A "$folder")"
done

if [ ${#failures[@]} -gt 0 ]; then
  echo "== package check FAILED: ${#failures[@]} problem(s)" >&2
  exit 1
fi
echo "== package check passed: $deb"
