// The C++ runtime's default terminate handler prints the uncaught exception's demangled
// type to the standard error stream, which a windowed program does not have, and links
// in a whole demangler for it. The program's own handler skips the printing and ends
// the program as that one then does.

#include <cstdlib>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx
