# Sourced: whether this machine runs 32-bit x86 code, which Wine needs for the 32-bit
# exe. Some kernels are built without it ("Exec format error"), so it is tried on the
# smallest program there is: a static i386 ELF that only exits with 0.
runs_32_bit_code() {
    local work status=0
    work=$(mktemp -d)
    printf '%s\n' '.globl _start' '_start:' 'movl $1, %eax' 'xorl %ebx, %ebx' 'int $0x80' \
        >"$work/exit.s"
    if as --32 -o "$work/exit.o" "$work/exit.s" && ld -m elf_i386 -static -o "$work/exit" "$work/exit.o"; then
        "$work/exit" 2>/dev/null || status=$?
    else
        status=1
    fi
    rm -rf "$work"
    return $status
}

# Whether the 32-bit exe and its tests can run here: 32-bit code and Wine's 32-bit half.
runs_32_bit_wine() {
    runs_32_bit_code &&
        dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'
}
