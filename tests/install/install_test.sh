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
# The checks by other programs are part of the test (./test installs them):
# a missing one fails, instead of its checks going unmade.
have() {  # have PROGRAM
  command -v "$1" >/dev/null && return 0
  echo "FAILED: $1 is not installed, so its checks were not made"
  failures=$((failures + 1))
  return 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.example.Parlavo
for f in bin/parlavo bin/parlavo-translate bin/parlavo-launcher share/parlavo/index share/parlavo/phrases \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg share/doc/parlavo/copyright \
         share/doc/parlavo/changelog.Debian.gz; do
  check "installed $f" test -s "$prefix/$f"
done
for size in 16 24 32 48 64 128 256; do
  check "installed the ${size}-pixel icon" test -s "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
done
for page in parlavo parlavo-translate parlavo-launcher; do
  check "the manual page of $page" sh -c "gzip -dc '$prefix/share/man/man1/$page.1.gz' | grep -q '^.SH NAME'"
done
if have man; then
  check "man parlavo-translate" sh -c "MANPATH='$prefix/share/man' man parlavo-translate 2>/dev/null | grep -q -- '--version'"
fi
check "the batch command says its version" test "$("$prefix/bin/parlavo-translate" --version)" = "parlavo-translate 1.0.0"
check "the launcher is executable" test -x "$prefix/bin/parlavo-launcher"
check "the default dictionary is not writable but by root" test "$(stat -c %a "$prefix/share/parlavo/index")" = 644
check "the desktop entry names the launcher" grep -qx "Exec=parlavo-launcher" "$prefix/share/applications/$app.desktop"
if have desktop-file-validate; then
  check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$app.desktop"
fi
if have appstream-util; then
  check "appstream-util validate-relax" appstream-util validate-relax --nonet "$prefix/share/metainfo/$app.metainfo.xml"
fi

# The batch command, from a folder without an index, falls back to the
# user's copy and then to the installed default, and says which.
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
export HOME=$work/home XDG_DATA_HOME=
stats=$(printf 'hola' | "$prefix/bin/parlavo-translate" --stats 2>&1 >/dev/null)
check "the batch command uses the installed default" grep -q "^Dictionary: .*/share/parlavo/index$" <<<"$stats"
check "and the installed phrases" grep -q "^Phrases: .*/share/parlavo/phrases$" <<<"$stats"
out=$(printf 'Por favor, sin embargo\n' | "$prefix/bin/parlavo-translate")
check "the installed phrases are taken whole" test "$out" = "Please however"
mkdir -p "$HOME/.local/share/parlavo"
printf 'hi:hola\r\n' >"$HOME/.local/share/parlavo/index"
out=$(printf 'hola' | "$prefix/bin/parlavo-translate" --stats 2>"$work/stats")
check "the batch command prefers the user's copy" grep -q "^Dictionary: $HOME/.local/share/parlavo/index$" "$work/stats"
check "the user's copy translates" test "$out" = "hi"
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

# A newer default dictionary replaces the user's copy only while the user has
# not changed it; a changed copy is kept, and --stats says so once.
upgrade=$work/upgrade
mkdir -p "$upgrade/bin" "$upgrade/share/parlavo"
cp "$prefix/bin/parlavo-launcher" "$prefix/bin/parlavo-translate" "$upgrade/bin/"
printf '#!/bin/sh\nexit 0\n' >"$upgrade/bin/parlavo"
chmod +x "$upgrade/bin/parlavo"
printf 'old:viejo\r\n' >"$upgrade/share/parlavo/index"
export XDG_DATA_HOME=$work/upgrade-data
"$upgrade/bin/parlavo-launcher"
check "the first launch copies the default" test "$(cat "$XDG_DATA_HOME/parlavo/index")" = "$(printf 'old:viejo\r\n')"
printf 'new:nuevo\r\n' >"$upgrade/share/parlavo/index"
"$upgrade/bin/parlavo-launcher"
check "a newer default replaces an unchanged copy" test "$(cat "$XDG_DATA_HOME/parlavo/index")" = "$(printf 'new:nuevo\r\n')"
printf 'mine:mio\r\n' >"$XDG_DATA_HOME/parlavo/index"
printf 'newer:mas nuevo\r\n' >"$upgrade/share/parlavo/index"
"$upgrade/bin/parlavo-launcher"
check "a newer default keeps a changed copy" test "$(cat "$XDG_DATA_HOME/parlavo/index")" = "$(printf 'mine:mio\r\n')"
notes=$(cd "$work/elsewhere" && printf 'mio' | "$upgrade/bin/parlavo-translate" --stats 2>&1 >/dev/null)
check "--stats says the copy was kept" grep -q "^Note: A newer default dictionary was not copied" <<<"$notes"
notes=$(cd "$work/elsewhere" && printf 'mio' | "$upgrade/bin/parlavo-translate" --stats 2>&1 >/dev/null)
check "--stats says it once" test "$(grep -c '^Note:' <<<"$notes")" = 0
"$upgrade/bin/parlavo-launcher"
check "the kept copy stays on later launches" test "$(cat "$XDG_DATA_HOME/parlavo/index")" = "$(printf 'mine:mio\r\n')"

# The launcher's failures are shown by the program (here a stand-in that
# records what it was asked to show), leave nothing behind and end with 1.
fake=$work/fake
mkdir -p "$fake/bin" "$fake/share/parlavo" "$fake/tools"
cp "$prefix/bin/parlavo-launcher" "$fake/bin/"
cp "$prefix/share/parlavo/index" "$fake/share/parlavo/index"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >"%s/shown"\n' "$work" >"$fake/bin/parlavo"
printf '#!/bin/sh\n: >"$2"; chmod 444 "$2"\necho "cp: error writing %s: No space left on device" "$2" >&2\nexit 1\n' \
  >"$fake/tools/cp"
chmod +x "$fake/bin/parlavo" "$fake/tools/cp"
touch "$work/a-file"
launch_fails() {  # launch_fails DESCRIPTION EXPECTED-TEXT ENV-ASSIGNMENTS...
  local what=$1 expected=$2
  shift 2
  rm -f "$work/shown"
  local status=0
  env "$@" "$fake/bin/parlavo-launcher" 2>/dev/null || status=$?
  check "$what: status 1" test "$status" -eq 1
  check "$what: shown" grep -q -- "^--error .*$expected" "$work/shown"
}
launch_fails "no HOME" "HOME is not set" -u HOME XDG_DATA_HOME=
launch_fails "data folder under a file" "data folder $work/a-file/sub/parlavo: Not a directory" XDG_DATA_HOME="$work/a-file/sub"
launch_fails "disk full at the first copy" "No space left on device" XDG_DATA_HOME="$work/full" PATH="$fake/tools:$PATH"
check "no temporary file is left behind" test -z "$(ls -A "$work/full/parlavo")"
launch_fails "a relative HOME" "HOME is not an absolute path (rel)" HOME=rel XDG_DATA_HOME=
rm "$fake/share/parlavo/index"
launch_fails "no installed default" "default dictionary .*/index is missing" XDG_DATA_HOME="$work/no-default"
errors=$(env XDG_DATA_HOME="$work/no-default" "$fake/bin/parlavo-launcher" 2>&1 >/dev/null) || true
check "no installed default: one message, no shell errors" test "$(wc -l <<<"$errors")" = 1

# The Debian packages: the program, and the library as Debian splits it.
cd "$build"
cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/parlavo_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for f in ./usr/bin/parlavo ./usr/bin/parlavo-launcher ./usr/bin/parlavo-translate ./usr/share/parlavo/index \
         ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
         ./usr/share/icons/hicolor/64x64/apps/$app.png; do
  check "the package holds $f" grep -qx "$f" "$work/contents"
done
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
declare -A holds=(
  [libparlavo2]="./usr/lib/$multiarch/libparlavo.so.2 ./usr/lib/$multiarch/libparlavo.so.2.0.0"
  [libparlavo-dev]="./usr/include/parlavo/parlavo.h ./usr/lib/$multiarch/libparlavo.so
    ./usr/lib/$multiarch/cmake/Parlavo/ParlavoConfig.cmake ./usr/lib/$multiarch/pkgconfig/parlavo.pc"
  [python3-parlavo]="./usr/lib/python3/dist-packages/parlavo.cpython-$(python3 -c 'import sys; print("%d%d" % sys.version_info[:2])')-$multiarch.so"
)
for package in "${!holds[@]}"; do
  file=$(ls "$work"/package/"${package}"_*.deb)
  for f in ${holds[$package]}; do
    check "$package holds $f" sh -c "dpkg-deb -c '$file' | awk '{print \$6}' | grep -qx '$f'"
  done
  check "$package carries its copyright" sh -c "dpkg-deb -c '$file' | grep -q './usr/share/doc/$package/copyright'"
done
library_deb=$(ls "$work"/package/libparlavo2_*.deb)
check "libparlavo2's shlibs names its SONAME" \
  test "$(dpkg-deb -I "$library_deb" shlibs)" = "libparlavo 2 libparlavo2 (>= $(dpkg-deb -f "$library_deb" Version))"
check "libparlavo2 leaves ldconfig to its trigger" test "$(dpkg-deb -I "$library_deb" triggers)" = "activate-noawait ldconfig"
check "libparlavo2 has no maintainer scripts" sh -c "! dpkg-deb -I '$library_deb' | grep -qE ' (postinst|postrm)\$'"
check "python3-parlavo depends on libparlavo2 and python3" \
  grep -q "libparlavo2 (= .*python3 (>= 3" <<<"$(dpkg-deb -f "$(ls "$work"/package/python3-parlavo_*.deb)" Depends)"
if have lintian; then
  for file in "$work"/package/*.deb; do
    lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$file" >"$work/lintian" 2>&1
    status=$?
    grep -v "root privileges" "$work/lintian" || true
    check "lintian finds no error in $(basename "$file")" test "$status" -eq 0
    check "lintian gives no warning on $(basename "$file")" sh -c "! grep -q '^W:' '$work/lintian'"
  done
fi
depends=$(dpkg-deb -f "$deb" Depends)
check "the package depends on Debian's Qt and C++ libraries" grep -q "libqt6widgets6.*libstdc++6\|libstdc++6.*libqt6widgets6" <<<"$depends"
echo "package: $(basename "$deb"), depends: $depends"

# A program of one's own and a Python program, against the library's
# packages unpacked: the example found by CMake and by pkg-config, the
# module imported from where python3-parlavo puts it.
root=$work/root
for file in "$work"/package/libparlavo2_*.deb "$work"/package/libparlavo-dev_*.deb "$work"/package/python3-parlavo_*.deb; do
  dpkg-deb -x "$file" "$root"
done
export LD_LIBRARY_PATH=$root/usr/lib/$multiarch
printf 'hello:hola\r\nworld:mundo\r\n' >"$work/index"
source_dir=$(dirname "$(dirname "$(dirname "$(realpath "$0")")")")
cmake -S "$source_dir/examples" -B "$work/example" -DCMAKE_PREFIX_PATH="$root/usr" >"$work/example.log" 2>&1 &&
  cmake --build "$work/example" >>"$work/example.log" 2>&1
check "the example builds with find_package(Parlavo)" test -x "$work/example/translate-text" ||
  cat "$work/example.log"
check "the example translates" test "$("$work/example/translate-text" "$work/index" Hola, mundo. 2>/dev/null)" = "Hello world"
check "the example links the packaged library" sh -c "ldd '$work/example/translate-text' | grep -q '$root/usr/lib/$multiarch/libparlavo.so.2'"
flags=$(PKG_CONFIG_PATH=$root/usr/lib/$multiarch/pkgconfig pkg-config --cflags --libs parlavo)
c++ -std=c++17 "$source_dir/examples/translate_text.cpp" $flags -o "$work/by-pkg-config"
check "the example builds with pkg-config" test "$("$work/by-pkg-config" "$work/index" hola 2>/dev/null)" = "hello"
check "pkg-config gives the version" test "$(PKG_CONFIG_PATH=$root/usr/lib/$multiarch/pkgconfig pkg-config --modversion parlavo)" = 1.0.0
check "the module comes from the package" test "$(cd "$work" && PYTHONPATH=$root/usr/lib/python3/dist-packages \
  python3 -c 'import parlavo; print(parlavo.__file__)')" = "$root/usr/lib/python3/dist-packages/$(basename "${holds[python3-parlavo]}")"
(cd "$work" && PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 "$source_dir/tests/python/test_parlavo.py" \
  >"$work/python.log" 2>&1)
check "the packaged module passes the module's tests" test $? -eq 0 || cat "$work/python.log"
unset LD_LIBRARY_PATH

echo "$failures failed"
[ "$failures" -eq 0 ]
