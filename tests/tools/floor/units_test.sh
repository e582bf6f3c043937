#!/usr/bin/env bash
# orvane-floor splits its units into twelve armies: what it cannot split, or is no number, is refused with a message,
# and a count it takes prints one frame's median milliseconds.
# Usage: units_test.sh ORVANE-FLOOR
set -uo pipefail
floor=$1 failed=0
for units in word 0 11 -5 20001; do
    said=$("$floor" "$units" 2>&1)
    code=$?
    if ((code == 0 || code >= 128)) || [[ $said != *UNITS* ]]; then
        echo "orvane-floor $units: exit $code, said: $said" && failed=1
    fi
done
said=$("$floor" 180 2>&1) || { echo "orvane-floor 180 failed: $said" && failed=1; }
[[ $said =~ ^[0-9]+\.[0-9]+$ ]] || { echo "orvane-floor 180 said: $said" && failed=1; }
exit $failed
