#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "system/CommandLineQuoting.h"
#include "system/ConsoleRunner.h"

namespace sys {

// Answers commands with captured output, keyed by the command as typed
// ("powercfg.exe -list"); a command with no answer prints nothing. Records
// every command run.
class FakeConsoleRunner : public ConsoleRunner {
public:
    std::wstring RunCommandCapture(const ConsoleCommand& command, std::stop_token) override {
        Commands.push_back(command);
        if (WhileRunning) {
            WhileRunning(command);
        }
        const auto found = Outputs.find(CommandText(command));
        return found == Outputs.end() ? std::wstring() : found->second;
    }

    // The commands run so far, as typed.
    std::vector<std::wstring> CommandTexts() const {
        std::vector<std::wstring> texts;
        for (const ConsoleCommand& command : Commands) {
            texts.push_back(CommandText(command));
        }
        return texts;
    }

    std::map<std::wstring, std::wstring> Outputs;
    // Called with each command as it runs, on the thread that runs it.
    std::function<void(const ConsoleCommand&)> WhileRunning;
    std::vector<ConsoleCommand> Commands;
};

} // namespace sys
