#!/usr/bin/env bash
# setup_test.sh SETUP: a user who is neither root nor has sudo is told what is missing and what to run as root.
set -euo pipefail
setup=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$setup" "$folder/setup"

# What the script needs, and no sudo.
mkdir "$folder/bin"
for tool in bash dpkg-query apt-get; do ln -s "$(command -v "$tool")" "$folder/bin/$tool"; done
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)

status=0
"${as_user[@]}" env -i PATH="$folder/bin" "$folder/setup" orvane-no-such-package >"$folder/out" 2>&1 || status=$?
out=$(<"$folder/out")
fail() {
    echo "$1; the status was $status and it printed:"
    echo "$out"
    exit 1
}
[[ $status == 1 ]] || fail "Expected status 1"
[[ $out != *"not found"* ]] || fail "Expected no missing command"
grep -q "^These packages are missing: .*orvane-no-such-package" <<<"$out" || fail "Expected the missing packages"
grep -q "As root, run:" <<<"$out" || fail "Expected what to run as root"
grep -q "^    apt-get update && apt-get install --no-install-recommends .*orvane-no-such-package$" <<<"$out" ||
    fail "Expected the command that installs them"
