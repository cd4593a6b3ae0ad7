#!/bin/bash
# The shipped exe has no trace of the action log: not its variable's name, in
# either byte form, nor its default file name.
set -euo pipefail
exe=$1
for name in ORVALIS_ACTION_LOG actions.log; do
    wide=$(printf '%s' "$name" | sed 's/./&\x00/g' | od -An -tx1 | tr -d ' \n')
    if grep -qa "$name" "$exe" || od -An -tx1 -v "$exe" | tr -d ' \n' | grep -q "$wide"; then
        echo "FAIL: $exe contains $name" >&2
        exit 1
    fi
    echo "ok: no $name in $(basename "$exe")"
done
