#!/usr/bin/env bash
# Runs both programs' --help and --version with an empty environment: no display, no platform plugin
# chosen, as over ssh or in a packager's check. Only the sanitizer's settings are passed on.
# usage: check_cli_without_display.sh CLIENT DEMO_SERVICE VERSION
set -euo pipefail
client=$1 demo=$2 version=$3
fail() { echo "FAIL: $*"; exit 1; }
bare() {
  local keep=()
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!v:-}" ] && keep+=("$v=${!v}")
  done
  env -i "${keep[@]}" "$@"
}

out=$(bare "$client" --version 2>&1) || fail "kalvento --version exits $?: $out"
[ "$out" = "Kalvento $version" ] || fail "kalvento --version says: $out"

out=$(bare "$client" --help 2>&1) || fail "kalvento --help exits $?: $out"
for text in "Usage: " "Kalvento SMS gateway client" "--service-url <url>" "--version" "--help"; do
  grep -qF -- "$text" <<<"$out" || fail "kalvento --help lacks '$text': $out"
done
grep -qiE "qt\.qpa|platform plugin|connect to display" <<<"$out" && fail "kalvento --help tried a display: $out"

out=$(bare "$demo" --help 2>&1) || fail "kalvento-demo-service --help exits $?: $out"
grep -qF -- "--port <port>" <<<"$out" || fail "kalvento-demo-service --help lacks --port: $out"
echo "--help and --version answer without a display"
