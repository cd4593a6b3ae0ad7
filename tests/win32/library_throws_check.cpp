// The standard library's errors, raised through the program's own helpers
// (src/win32/LibraryThrows.cpp), still unwind to a catch of std::exception, as the
// application's dispatch has it, with their text. A program of its own, without
// GoogleTest, whose streams would bring the library's own helpers in beside them.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace {

template <class Fault> const char* TextOf(Fault fault, char (&text)[128]) {
    try {
        fault();
    } catch (const std::exception& failure) {
        std::snprintf(text, sizeof text, "%s", failure.what());
        return text;
    }
    return "nothing thrown";
}

int failures = 0;

void Expect(bool met, const char* what, const char* text) {
    if (!met) {
        std::printf("FAILED: %s (what() was \"%s\")\n", what, text);
        ++failures;
    }
}

} // namespace

int wmain() {
    char text[128];
    TextOf([] { (void)std::wstring(L"ab").at(5); }, text);
    Expect(std::strncmp(text, "basic_string::at", 16) == 0, "an index past a string's end", text);
    TextOf([] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, text);
    Expect(std::strcmp(text, "vector::reserve") == 0, "a vector grown past its largest", text);
    TextOf(
        [] {
            std::unique_lock<std::mutex> noMutex;
            noMutex.lock();
        },
        text);
    Expect(std::strcmp(text, std::strerror(EPERM)) == 0, "a lock without a mutex", text);
    std::printf("%d passed, %d failed\n", 3 - failures, failures);
    return failures == 0 ? 0 : 1;
}
