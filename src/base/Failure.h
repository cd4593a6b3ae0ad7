#pragma once

#include <exception>
#include <string>

// A failure to show the user: the error box of the application carries its text.
class Failure : public std::exception {
public:
    explicit Failure(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return "Orvalis failure"; }

private:
    std::wstring message_;
};
