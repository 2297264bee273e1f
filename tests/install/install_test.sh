#!/usr/bin/env bash
# Installs into a temporary prefix, checks the installed tree, runs the
# installed batch command and launcher, and builds the Debian package.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.example.Parlavo
for f in bin/parlavo bin/parlavo-translate bin/parlavo-launcher share/parlavo/index \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/32x32/apps/$app.png share/icons/hicolor/64x64/apps/$app.png; do
  check "installed $f" test -s "$prefix/$f"
done
check "the launcher is executable" test -x "$prefix/bin/parlavo-launcher"
check "the default dictionary is read-only" test "$(stat -c %a "$prefix/share/parlavo/index")" = 444
check "the desktop entry names the launcher" grep -qx "Exec=parlavo-launcher" "$prefix/share/applications/$app.desktop"
if command -v desktop-file-validate >/dev/null; then
  check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$app.desktop"
fi
if command -v appstream-util >/dev/null; then
  check "appstream-util validate-relax" appstream-util validate-relax --nonet "$prefix/share/metainfo/$app.metainfo.xml"
fi

# The batch command, from a folder without an index, falls back to the
# user's copy and then to the installed default, and says which.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
export HOME=$work/home XDG_DATA_HOME=
stats=$(printf 'hola' | "$prefix/bin/parlavo-translate" --stats 2>&1 >/dev/null)
check "the batch command uses the installed default" grep -q "^Dictionary: .*/share/parlavo/index$" <<<"$stats"
mkdir -p "$HOME/.local/share/parlavo"
printf 'hi:hola\r\n' >"$HOME/.local/share/parlavo/index"
out=$(printf 'hola' | "$prefix/bin/parlavo-translate" --stats 2>"$work/stats")
check "the batch command prefers the user's copy" grep -q "^Dictionary: $HOME/.local/share/parlavo/index$" "$work/stats"
check "the user's copy translates" test "$out" = "hi   "
rm -r "$HOME/.local/share/parlavo"

# The launcher copies the default into the user's data folder once and starts
# the program there. (The program, without a display, is stopped after a moment.)
export XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen
timeout 3 "$prefix/bin/parlavo-launcher" >/dev/null 2>&1 || true
check "the launcher made the user's dictionary" cmp -s "$prefix/share/parlavo/index" "$XDG_DATA_HOME/parlavo/index"
check "the user's dictionary is writable" test -w "$XDG_DATA_HOME/parlavo/index"
printf 'mine:mio\r\n' >"$XDG_DATA_HOME/parlavo/index"
timeout 3 "$prefix/bin/parlavo-launcher" >/dev/null 2>&1 || true
check "the launcher keeps the user's dictionary" test "$(cat "$XDG_DATA_HOME/parlavo/index")" = "$(printf 'mine:mio\r\n')"

# The Debian package.
cd "$build"
cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/parlavo_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for f in ./usr/bin/parlavo ./usr/bin/parlavo-launcher ./usr/bin/parlavo-translate ./usr/share/parlavo/index \
         ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
         ./usr/share/icons/hicolor/64x64/apps/$app.png; do
  check "the package holds $f" grep -qx "$f" "$work/contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
check "the package depends on Debian's Qt and C++ libraries" grep -q "libqt6widgets6.*libstdc++6\|libstdc++6.*libqt6widgets6" <<<"$depends"
echo "package: $(basename "$deb"), depends: $depends"

echo "$failures failed"
[ "$failures" -eq 0 ]
