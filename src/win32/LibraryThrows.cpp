// The C++ runtime raises its own errors (a string grown too long, an index out of range, a
// thread the system would not start) through these helpers. Its versions throw
// std::length_error, std::system_error and their kin, whose message strings link in both of
// its std::string implementations, over 60 KB of the exe. The program catches such errors
// only as std::exception and shows what(), so the program's own helpers throw one small
// std::exception with the same text. The set is the whole of the runtime's: should it ever
// need another, its own object comes in and the link fails on a duplicate definition.

#include <cstring>
#include <exception>
#include <new>
#include <typeinfo>

namespace {

class LibraryError : public std::exception {
public:
    explicit LibraryError(const char* text) {
        std::strncpy(text_, text ? text : "", sizeof text_ - 1);
        text_[sizeof text_ - 1] = '\0';
    }
    const char* what() const noexcept override { return text_; }

private:
    char text_[128];
};

} // namespace

namespace std {

void __throw_bad_exception() {
    throw bad_exception();
}
void __throw_bad_alloc() {
    throw bad_alloc();
}
void __throw_bad_array_new_length() {
    throw bad_array_new_length();
}
void __throw_bad_cast() {
    throw bad_cast();
}
void __throw_bad_typeid() {
    throw bad_typeid();
}
void __throw_logic_error(const char* text) {
    throw LibraryError(text);
}
void __throw_domain_error(const char* text) {
    throw LibraryError(text);
}
void __throw_invalid_argument(const char* text) {
    throw LibraryError(text);
}
void __throw_length_error(const char* text) {
    throw LibraryError(text);
}
void __throw_out_of_range(const char* text) {
    throw LibraryError(text);
}
// The message's numbers are left out: formatting them would bring in the printf engine.
void __throw_out_of_range_fmt(const char* format, ...) {
    throw LibraryError(format);
}
void __throw_runtime_error(const char* text) {
    throw LibraryError(text);
}
void __throw_range_error(const char* text) {
    throw LibraryError(text);
}
void __throw_overflow_error(const char* text) {
    throw LibraryError(text);
}
void __throw_underflow_error(const char* text) {
    throw LibraryError(text);
}
// A thread, mutex or semaphore call that failed: the system's text for its error number,
// as std::system_error's what() gives it.
void __throw_system_error(int error) {
    throw LibraryError(std::strerror(error));
}

} // namespace std
