#!/usr/bin/env bash
# Builds both Debian packages from the build tree into a temporary folder and checks what a Debian
# packager checks: lintian without errors or warnings, a machine-readable copyright file that covers
# the fonts built into the client, a reproducible changelog.Debian.gz, description lines within 80
# columns, a manual page naming every option, stripped programs, and a demo service that pulls in
# nothing of the GUI stack.
# usage: check_debian_packages.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
client_deb=$(echo "$work"/out/kalvento_*.deb)
demo_deb=$(echo "$work"/out/kalvento-demo-service_*.deb)
[ -f "$client_deb" ] && [ -f "$demo_deb" ] || fail "cpack made: $(ls "$work/out")"

# The options a program's --help lists, one a line ("--port", "-h" ...); run with no display, only the
# sanitizer's settings passed on.
options_of() {
  local keep=() help
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!v:-}" ] && keep+=("$v=${!v}")
  done
  help=$(env -i "${keep[@]}" "$1" --help) || fail "$1 --help failed"
  grep -oE '^ +(-[a-z], )?--[a-z0-9-]+' <<<"$help" | grep -oE -- '--?[a-z0-9-]+'
}

check_package() {
  local deb=$1 package=$2 program=$3
  local root=$work/$package
  dpkg-deb -x "$deb" "$root"
  local doc=$root/usr/share/doc/$package

  local copyright=$doc/copyright
  [ -f "$copyright" ] || fail "$package: no usr/share/doc/$package/copyright"
  head -n1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$package: copyright is not machine-readable (DEP-5)"
  grep -q '^Files: \*$' "$copyright" || fail "$package: copyright does not cover the project's files"

  local changelog=$doc/changelog.Debian.gz
  [ -f "$changelog" ] || fail "$package: no changelog.Debian.gz"
  # gzip -n: no file name (flag bit 3) and no time stamp (bytes 4-7) in the header.
  local header
  header=$(od -An -tu1 -N8 "$changelog" | tr -s ' ')
  read -r id1 id2 _ flags t1 t2 t3 t4 <<<"$header"
  [ "$id1 $id2" = "31 139" ] || fail "$package: changelog.Debian.gz is not gzip"
  (( (flags & 8) == 0 )) || fail "$package: changelog.Debian.gz keeps a file name (not gzip -n)"
  [ "$t1$t2$t3$t4" = "0000" ] || fail "$package: changelog.Debian.gz keeps a time stamp (not gzip -n)"
  local version
  version=$(dpkg-deb -f "$deb" Version)
  zcat "$changelog" | head -n1 | grep -qF "($version)" || fail "$package: changelog is not of version $version"

  dpkg-deb -f "$deb" Description | awk -v p="$package" \
    'length($0) > 80 { print "FAIL: " p ": description line over 80 columns: " $0; bad = 1 } END { exit bad }'

  local manual=$root/usr/share/man/man1/$program.1.gz
  [ -f "$manual" ] || fail "$package: no manual page of $program"
  local text
  text=$(zcat "$manual" | sed 's/\\-/-/g')
  local options
  options=$(options_of "$root/usr/bin/$program")
  [ "$(wc -l <<<"$options")" -ge 4 ] || fail "$program --help lists too few options: $options"
  for option in $options; do
    grep -qF -- "$option" <<<"$text" || fail "$package: the manual page of $program lacks $option"
  done

  file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "$package: $program is not stripped"

  # Errors and warnings fail; informational tags are listed.
  lintian --fail-on error,warning --info "$deb" || fail "$package: lintian reports errors or warnings"
}

check_package "$client_deb" kalvento kalvento
check_package "$demo_deb" kalvento-demo-service kalvento-demo-service

# The fonts built into the client, as named in its build, are each covered.
copyright=$work/kalvento/usr/share/doc/kalvento/copyright
fonts=$(grep -oE '[A-Za-z0-9_-]+\.ttf' "$source/src/core/CMakeLists.txt" | sort -u)
[ -n "$fonts" ] || fail "no embedded fonts found in src/core/CMakeLists.txt"
for font in $fonts; do
  grep -qE "^(Files: | )[^ ]*/$font\$" "$copyright" || fail "copyright does not cover $font"
done
[ "$(grep -c '^License: Apache-2.0$' "$copyright")" -ge 3 ] || fail "the fonts' Apache-2.0 licence is missing"

# A server: neither its package nor its programs pull in the GUI stack.
gui='libqt6gui|libgl1|libgl\.|libglx|libgldispatch|libopengl|libegl|libx11|libxcb|libxkbcommon|libfontconfig|libfreetype'
depends=$(dpkg-deb -f "$demo_deb" Depends)
if grep -qiE "$gui|fonts-" <<<"$depends"; then fail "the demo service depends on the GUI stack: $depends"; fi
for binary in usr/bin/kalvento-demo-service usr/libexec/kalvento/kalvento-xls-reader; do
  libraries=$(ldd "$work/kalvento-demo-service/$binary") || fail "ldd $binary failed"
  grep -q 'libQt6Core' <<<"$libraries" || fail "ldd $binary lists no Qt: $libraries"
  if grep -qiE "$gui" <<<"$libraries"; then fail "$binary loads the GUI stack: $libraries"; fi
done
echo "packages ok: $(basename "$client_deb") $(basename "$demo_deb")"
