#pragma once

#include <optional>
#include <string>

#include "system/ConsoleRunner.h"

namespace plans {

// The `powercfg` commands of the Active Plan page. `powercfg.exe` is run from the system
// folder by its full path, without the command interpreter. A scheme name is
// passed between double quotes and only when it holds none itself; a GUID text
// only when it has the form of a GUID (it is passed without the space the
// `GuidText` field ends with, which the interpreter dropped before).
namespace powercfg {

sys::ConsoleCommand List();                                                   // -list
sys::ConsoleCommand QueryActive();                                            // /query
std::optional<sys::ConsoleCommand> QueryByName(const std::wstring& name);     // /query "name"
std::optional<sys::ConsoleCommand> QueryByGuid(const std::wstring& guid);     // /query GUID
std::optional<sys::ConsoleCommand> SetActiveByName(const std::wstring& name); // -SETACTIVE "name"
std::optional<sys::ConsoleCommand> SetActiveByGuid(const std::wstring& guid); // /SETACTIVE GUID

} // namespace powercfg

} // namespace plans
