#!/bin/bash
# What an XP SP3 loader asks of the 32-bit exe, checked without running it (these
# machines run no 32-bit code): a PE32 whose headers ask for Windows 5.1 or lower, and
# no import that XP lacks. The imports are checked against the functions the mingw-w64
# headers declare for Windows 10 but not for XP, and against the DLLs XP ships.
# The headers declare a few newer functions without a guard; those pass unseen.
set -euo pipefail
exe=$1
objdump=$2
compiler=$3

headers=$(mktemp)
trap 'rm -f "$headers" "$headers".*' EXIT
"$objdump" -p "$exe" >"$headers"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

grep -qE '^Magic[[:space:]]+010b' "$headers" || fail "not a PE32"
for field in OSystem Subsystem; do
    major=$(awk -v f="Major${field}Version" '$1 == f { print $2 }' "$headers")
    minor=$(awk -v f="Minor${field}Version" '$1 == f { print $2 }' "$headers")
    if ((major * 100 + minor > 501)); then
        fail "$field version $major.$minor is newer than XP's 5.1"
    fi
    echo "ok: $field version $major.$minor"
done

# Import lines: "DLL Name: X", then one "<hint rva> <hint> <name>" line per function.
awk '/DLL Name:/ { dll = $3; next }
     dll != "" && NF == 0 { dll = "" }
     dll != "" && $1 ~ /^[0-9a-f]+$/ && NF == 3 { print dll, $3 }' "$headers" >"$headers.imports"
[[ -s $headers.imports ]] || fail "no imports read"

xp_dlls=(advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
    oleacc.dll oleaut32.dll powrprof.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll
    version.dll winmm.dll wtsapi32.dll)
for dll in $(cut -d' ' -f1 "$headers.imports" | sort -u); do
    [[ " ${xp_dlls[*]} " == *" ${dll,,} "* ]] || fail "imports $dll, which XP does not ship"
done

# Every function the headers declare, for XP and for Windows 10: the difference is
# what XP lacks.
printf '#include <%s>\n' windows.h commctrl.h shellapi.h shlobj.h wtsapi32.h powrprof.h \
    >"$headers.c"
declared() {
    "$compiler" -x c -fsyntax-only -D_WIN32_WINNT="$1" -DUNICODE -aux-info "$headers.$1" \
        "$headers.c"
    # "/* where */ extern TYPE Name (PARAMETERS); /* old style */": the name before "(".
    sed -E 's@^/\*[^*]*\*/ *@@; s@ */\*.*\*/ *$@@; s/\(\*[A-Za-z0-9_ ]*\)//g' "$headers.$1" |
        grep -oE '[A-Za-z_][A-Za-z0-9_]* \(' | sed 's/ ($//' | sort -u
}
comm -13 <(declared 0x0501) <(declared 0x0A00) >"$headers.newer"
echo "ok: $(wc -l <"$headers.newer") functions declared only for Vista and later"
while read -r dll function; do
    if grep -qxF "$function" "$headers.newer"; then
        fail "imports $function from $dll, which XP lacks"
    fi
done <"$headers.imports"
echo "ok: $(wc -l <"$headers.imports") imports checked"

# XP's msvcrt.dll has none of the checked "_s" functions, which came with Vista's.
if grep -E '^msvcrt\.dll [A-Za-z0-9_]+_s$' "$headers.imports"; then
    fail "imports a checked C runtime function, which XP's msvcrt.dll lacks"
fi
((failures == 0))
