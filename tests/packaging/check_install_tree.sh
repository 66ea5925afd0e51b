#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what desktops read from it: the launcher, the
# AppStream file, the icons, and that the installed client starts.
# usage: check_install_tree.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for component in client demo; do
  cmake --install "$build" --prefix "$prefix" --component "$component" >/dev/null
done

app=app.kalvento.Client
desktop=$prefix/share/applications/$app.desktop
metainfo=$prefix/share/metainfo/$app.metainfo.xml
[ -x "$prefix/bin/kalvento" ] || fail "bin/kalvento missing"
[ -x "$prefix/bin/kalvento-demo-service" ] || fail "bin/kalvento-demo-service missing"
[ -x "$prefix/libexec/kalvento/kalvento-xls-reader" ] || fail "the demo service's XLS reader is missing"
desktop-file-validate "$desktop" || fail "desktop file invalid"
grep -qx "Icon=$app" "$desktop" || fail "desktop file names another icon"
grep -qx "Exec=kalvento" "$desktop" || fail "desktop file starts another program"
appstreamcli validate --no-net "$metainfo" || fail "metainfo invalid"
appstreamcli validate-tree --no-net "$prefix" || fail "install tree invalid"
for tag in summary description release content_rating; do
  grep -q "<$tag" "$metainfo" || fail "metainfo lacks <$tag>"
done
# Screenshots are published on the web site over https.
screenshots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$screenshots" ] || fail "metainfo lists no screenshots"
for url in $screenshots; do
  case "$url" in https://*/screenshots/*.png) ;; *) fail "screenshot not an https address: $url" ;; esac
done

icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/$app.svg" ] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256 512; do
  png=$icons/${size}x${size}/apps/$app.png
  [ -s "$png" ] || fail "$size px icon missing"
  file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size: $(file -b "$png")"
done

version=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/kalvento" --version) || fail "installed client does not start"
echo "$version" | grep -q "^Kalvento [0-9]" || fail "unexpected version line: $version"
echo "install tree ok: $version"
