/*
 * Builds `powercfg` commands as data and runs nothing. Each starts from one option, and a name or
 * GUID is added only after its text passes a check. A text that fails gives no command, so callers
 * must test the result before running it.
 */
#include "plans/PowercfgCommands.h"

#include "plans/SchemeLines.h"

namespace plans {

namespace powercfg {

namespace {

const wchar_t* const Tool = L"powercfg.exe";

sys::ConsoleCommand Command(std::wstring option) {
    return {Tool, {{std::move(option), false}}};
}

std::optional<sys::ConsoleCommand> WithName(std::wstring option, const std::wstring& name) {
    if (!IsQuotableName(name)) {
        return std::nullopt;
    }
    sys::ConsoleCommand command = Command(std::move(option));
    // The true flag asks for quotes: a name may hold spaces and would otherwise split into several
    // arguments.
    command.Arguments.push_back({name, true});
    return command;
}

std::optional<sys::ConsoleCommand> WithGuid(std::wstring option, const std::wstring& guid) {
    if (!IsGuidShaped(guid)) {
        return std::nullopt;
    }
    sys::ConsoleCommand command = Command(std::move(option));
    // The first 36 characters are the GUID itself, which leaves off the space stored after it.
    command.Arguments.push_back({guid.substr(0, 36), false});
    return command;
}

} // namespace

sys::ConsoleCommand List() {
    return Command(L"-list");
}

sys::ConsoleCommand QueryActive() {
    return Command(L"/query");
}

std::optional<sys::ConsoleCommand> QueryByName(const std::wstring& name) {
    return WithName(L"/query", name);
}

std::optional<sys::ConsoleCommand> QueryByGuid(const std::wstring& guid) {
    return WithGuid(L"/query", guid);
}

std::optional<sys::ConsoleCommand> SetActiveByName(const std::wstring& name) {
    return WithName(L"-SETACTIVE", name);
}

std::optional<sys::ConsoleCommand> SetActiveByGuid(const std::wstring& guid) {
    return WithGuid(L"/SETACTIVE", guid);
}

} // namespace powercfg

} // namespace plans
