#!/usr/bin/env bash
# build_test.sh BUILD: an unknown preset is told the presets there are, and a machine without the tools what to run.
set -euo pipefail
build=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# expect STATUS TEXT COMMAND...: the command fails with that status, saying that, and nothing of cmake's own.
expect() {
    local status=0 out
    out=$("${@:3}" 2>&1) || status=$?
    if [[ $status != "$1" || $out != *"$2"* || $out == *CMake* ]]; then
        echo "Expected status $1 and '$2'; '${*:3}' gave $status and printed:"
        echo "$out"
        exit 1
    fi
}

expect 2 "There is no preset 'bogus'. The presets are: release dev checked fuzz" "$build" bogus

# What the script needs to get that far, and no cmake.
mkdir "$folder/bin"
for tool in bash env sed dirname; do ln -s "$(command -v "$tool")" "$folder/bin/$tool"; done
expect 1 "cmake is not installed: run scripts/setup first" env -i PATH="$folder/bin" "$build"
expect 1 "cmake is not installed: run scripts/setup --tests first" env -i PATH="$folder/bin" "$build" checked
